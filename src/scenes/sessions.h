// The user's finished runs, newest first, under their totals. The list is kept until another quiz has been played.
#pragma once

#include "components/history/runRow.h"
#include "components/history/totals.h"
#include "engine/widgets/scrollView.h"
#include "scenes/appScene.h"

namespace vindolo {

class SessionsScene : public AppScene {
public:
    SessionsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void loadFirstPage();
    void loadNextPage();
    void buildList();
    void addRows(const std::vector<HistoryEntry> &entries);
    void countUpAll();

    Group &m_page;
    TotalsHeader &m_header;
    Ref<ScrollView> m_list; // none until a first page has arrived
    std::vector<RunRow *> m_rows;
    int m_offset = 0;
    int m_totalCount = 0;
    bool m_isLoading = false;
};

} // namespace vindolo
