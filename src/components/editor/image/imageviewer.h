// The web search's results: a strip of thumbnails that scrolls sideways, each with its picture's size below it.
#pragma once

#include "engine/widgets/scrollView.h"
#include "library/ui.h"
#include "ws/imageSearch.h"

namespace vindolo {

class ImageViewer : public ScrollView {
public:
    /// Items whose thumbnail does not open are left out.
    ImageViewer(Group &parent, Ui &ui, const QRectF &area, const ws::ImageSearch::Items &items);

    /// A choice disables the strip; this allows another.
    void enable();

    Signal<const ws::ImageSearchItem &> chosen;

private:
    void choose(Image &thumbnail, const ws::ImageSearchItem &item);

    Ui &m_ui;
    Image *m_choice = nullptr;
};

} // namespace vindolo
