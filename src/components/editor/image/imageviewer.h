// The web search's results: a strip of thumbnails that scrolls sideways, each with its picture's size below it.
#pragma once

#include "engine/widgets/scrollView.h"
#include "library/ui.h"
#include "ws/imageSearch.h"

namespace vindolo {

class ImageViewer : public ScrollView {
public:
    /// Sampled every 50 ms: let go faster than 5 units a sample, it glides on by four samples of its speed.
    static constexpr FlingStyle fling{.sample = 50ms, .slowest = 5, .reach = 4, .glideTime = 400ms, .snapTime = 500ms};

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
