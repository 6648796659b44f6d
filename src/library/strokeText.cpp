/*
 * Fakes an outline by stacking shifted copies of the text behind one unshifted copy, and rewrites
 * them together when the text changes.
 */
#include "library/strokeText.h"

namespace vindolo {

StrokeText::StrokeText(Group &parent, const QString &text, TextStyle style, const QColor &outline, int width)
    : Group(parent)
{
    Text &fill = add<Text>({}, text, style);
    m_copies.push_back(&fill);
    style.color = outline;
    // A width of 2 gives a 5 by 5 grid less its centre: 24 copies besides the fill.
    for (int x = -width; x <= width; ++x) {
        for (int y = -width; y <= width; ++y) {
            if (x != 0 || y != 0)
                m_copies.push_back(&add<Text>({.x = double(x), .y = double(y)}, text, style));
        }
    }
    fill.toFront();
}

void StrokeText::update(const QString &text)
{
    for (Text *copy : m_copies)
        copy->setText(text);
}

} // namespace vindolo
