// The web search for photos. It alternates between its field and the strip of results.
#pragma once

#include "components/editor/image/cover.h"
#include "components/editor/image/imageviewer.h"

namespace vindolo {

class WebSearch : public SourceCover {
public:
    WebSearch(Group &parent, Ui &ui, QSizeF size);

    void close() override;

    Signal<const Picture &> delivered;

protected:
    void retire() override;

private:
    void submit() override;
    void showResults(const ws::ImageSearch::Items &items);
    void hideResults();
    void download(const ws::ImageSearchItem &item);
    void fail(const QString &messageKey);
    void setBusy(bool busy);
    void abandon();

    ws::ImageSearch m_client;
    Ref<ImageViewer> m_strip;
    double m_buttonY;
    bool m_isBusy = false;
};

} // namespace vindolo
