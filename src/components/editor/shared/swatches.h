// The palette of texts and icons: twelve fixed colours and two from the style sheet, in two rows.
#pragma once

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "library/ui.h"

namespace vindolo {

/// A stored colour text, to the nearest of 256 steps, so that loading and saving it any number of times keeps it.
QColor storedColor(const QString &text);

/// Its origin is the middle of its top edge. Swatches are numbered from 1, as texts store them.
class Swatches : public Group {
public:
    Swatches(Group &parent, Ui &ui);

    void setStyleColors(const QColor &first, const QColor &second);
    /// Nothing for a number that is no swatch.
    std::optional<QColor> color(int number) const;
    /// Moves the marker, or takes it away for a number that is no swatch. Reports nothing.
    void mark(int number);

    /// On the press, with the swatch's colour and number.
    Signal<const QColor &, int> chosen;

private:
    std::vector<Rect *> m_swatches;
    Image *m_marker = nullptr;
};

} // namespace vindolo
