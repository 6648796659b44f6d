// A horizontal slider from 0 to 100, drawn from sprite-sheet frames.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace vindolo {

struct SliderStyle {
    double width = 400;
    Picture left;
    Picture middle;
    Picture right;
    Picture fill;
    Picture handle;
    QSizeF frameSize{20, 40};
    QSizeF handleSize{92, 92};
};

class Slider : public Group {
public:
    Slider(Group &parent, const SliderStyle &style, double value = 50);

    double value() const { return m_value; }
    /// Reports nothing.
    void setValue(double value);
    /// Moves with the value; what is added to it moves along.
    Group &handle() const { return *m_handle; }

    QRectF localBounds() const override { return Node::localBounds(); } // NOLINT(bugprone-parent-virtual-call)

    /// A touch has begun, moved or ended; the value is up to date.
    Signal<Phase> touched;

private:
    bool slide(const Touch &touch);

    double m_travel;
    double m_value = 0;
    double m_grip = 0;
    Image *m_fill = nullptr;
    Group *m_handle = nullptr;
};

} // namespace vindolo
