// A light sheet that slides up from the bottom edge over a dimmed screen. It lies in stage coordinates, behind the
// button bar, and no touch gets past it while it is open or moving.
#pragma once

#include "library/ui.h"

namespace vindolo {

class BottomSheet : public Group {
public:
    /// `height` is how far the sheet's top edge stands above the bottom of the screen when it is open.
    BottomSheet(Group &parent, Ui &ui, double height, double dimAlpha = 0.5);

    /// What the sheet carries. Its origin is the sheet's top-left corner, so x counts as on the stage.
    Group &content() const { return m_content; }
    /// From the start of opening until the start of closing.
    bool isOpen() const { return m_isOpen; }
    /// Takes effect at the next opening.
    void setOpenHeight(double height) { m_height = height; }

    /// Calls back when the sheet has arrived; does nothing to an open one.
    void open(Action arrived = {});
    /// Calls back when the sheet has gone, at once when it was not open.
    void close(Action gone = {}, Millis delay = 0ms);

    /// A touch has begun on the dim, or on the sheet beside its controls. The sheet does not close by itself.
    Signal<> dimTouched;
    Signal<> sheetTouched;
    /// The sheet starts to open, or to close.
    Signal<bool> moving;

private:
    void slide(const Motion &motion, double dimAlpha, Action done);

    Rect &m_dim;
    Group &m_content;
    double m_height;
    double m_dimAlpha;
    bool m_isOpen = false;
    Handle m_slide;
};

} // namespace vindolo
