// The web search's results: a strip of thumbnails that scrolls sideways, each with its picture's size below it.
#pragma once

#include "engine/widgets/scrollView.h"
#include "library/ui.h"
#include "ws/imageSearch.h"

namespace vindolo {

/// Where the strip glides when a drag is let go at a speed in units per 50 ms: back to the end that it was pulled past,
/// or on at four times its speed as far as its ends allow, or nowhere when it was let go slowly. `end` is the far end's
/// offset, at most 0.
struct StripGlide {
    double offset;
    Millis time;
    bool operator==(const StripGlide &) const = default;
};
std::optional<StripGlide> stripGlideAfter(double offset, double velocity, double end);

class ImageViewer : public ScrollView {
public:
    /// Items whose thumbnail does not open are left out.
    ImageViewer(Group &parent, Ui &ui, const QRectF &area, const ws::ImageSearch::Items &items);

    /// A choice disables the strip; this allows another.
    void enable();

    Signal<const ws::ImageSearchItem &> chosen;

private:
    void choose(Image &thumbnail, const ws::ImageSearchItem &item);
    void letGo();

    Ui &m_ui;
    Image *m_choice = nullptr;
    Handle m_sampler;
    double m_sampled = 0;
    double m_velocity = 0;
};

} // namespace vindolo
