// The library's list of quizzes: its first page, further pages as the user scrolls, and pull to refresh.
#pragma once

#include "components/shared/cardList.h"
#include "ws/library.h"

namespace vindolo {

namespace ws {
class Client;
}

/// Removes the entries that are not yet, or no longer, published, and lowers the total by as many.
void dropUnpublished(QuizIndexPage &reply, qint64 nowSeconds);

class LibraryFeed : public Group {
public:
    /// `top` is where the list begins; `replyDelay` holds a first page back.
    LibraryFeed(Group &parent, Ui &ui, ws::Client &client, double top, Millis replyDelay);

    /// Asks for the first page, in place of whatever is being loaded.
    void load(ws::LibraryQuery query);
    bool isLoading() const { return m_isLoading; }
    bool hasList() const { return m_list != nullptr; }
    void hideEmptyText() { m_emptyText.fadeTo(0, 150ms); }

    Signal<> loaded;     ///< the first page has been handled, also after a failure
    Signal<> refreshDue; ///< the owner answers with `load`; the old list stays until the new one is there
    Signal<const QuizSummary &, CardButton> cardEvent;

private:
    void setLoading(bool loading);
    void showFirstPage(std::optional<QuizIndexPage> reply);
    void addCards(const QuizIndexPage &reply);
    void loadAvatar(HeldCard &held);
    void loadNextPage();
    void refresh();

    Ui &m_ui;
    ws::Client &m_client;
    double m_top;
    Millis m_replyDelay;
    Text &m_emptyText;
    Ref<CardList> m_list;
    ws::LibraryQuery m_query;
    int m_totalCount = 0;
    bool m_isLoading = false;
    bool m_isRefreshing = false;
    std::optional<Millis> m_lastRefresh;
    Owner m_load;
};

} // namespace vindolo
