/*
 * Builds a grid of numbered colour swatches and a marker for the chosen one. A press moves the
 * marker and then emits the colour and number, while mark() called from outside only moves the
 * marker.
 */
#include "components/editor/shared/swatches.h"

#include "data/colors.h"

namespace vindolo {

namespace {
// The order fixes the swatch numbers, so moving an entry changes what a stored number means. The
// last two are placeholders for setStyleColors().
constexpr std::array colors{white,
                            rgb(0.933, 0.067, 0.6),
                            rgb(0.4, 0.2, 0.8),
                            rgb(0.133, 0.333, 0.867),
                            rgb(0.133, 0.733, 0.867),
                            rgb(0.067, 0.6, 0.133),
                            rgb(0.533, 0.867, 0.067),
                            rgb(1, 0.933, 0),
                            rgb(0.933, 0.467, 0.067),
                            rgb(0.867, 0.133, 0.133),
                            black,
                            grey(0.4),
                            black,
                            black};
constexpr int columns = 7;
constexpr double pitch = 108;
constexpr double side = 100;
constexpr double cornerRadius = 12;
constexpr QColor rimColor = grey(0, 0.14); // sets the light swatches off from the sheet
} // namespace

QColor storedColor(const QString &text)
{
    // Passing through 8-bit channels, 0.933 becomes 238 of 255. Transparency is dropped.
    return QColor::fromRgb(stringToRgb(text).rgb());
}

Swatches::Swatches(Group &parent, Ui &ui) : Group(parent)
{
    for (int index = 0; index < int(colors.size()); ++index) {
        // Columns run from -3 to 3 around the middle. Index 9 has column 2 and row 1, and so lies
        // at x = -108, y = 162.
        const int column = index % columns - columns / 2;
        const int row = index / columns;
        auto &swatch =
            add<Rect>({.x = pitch * column, .y = pitch * (row + 0.5)}, side, side, colors.at(index), cornerRadius);
        swatch.setStroke(rimColor, 2);
        // As large as the pitch, so the gaps of 8 between swatches respond too.
        swatch.setHitArea(pitch, pitch);
        swatch.setName("toggle" + QString::number(index + 1));
        swatch.onPress({.pressed = [this, &swatch, number = index + 1] {
            mark(number);
            // The fill is read at the press, so a style colour set later is the one reported.
            chosen.emit(swatch.fill(), number);
        }});
        m_swatches.push_back(&swatch);
    }
    m_marker = &add<Image>({.visible = false}, ui.frame("colorPicker_1"));
}

void Swatches::setStyleColors(const QColor &first, const QColor &second)
{
    // The last but one, number 13; the next line fills number 14.
    m_swatches.rbegin()[1]->setFill(QColor::fromRgb(first.rgb()));
    m_swatches.back()->setFill(QColor::fromRgb(second.rgb()));
}

std::optional<QColor> Swatches::color(int number) const
{
    if (number < 1 || number > int(m_swatches.size()))
        return std::nullopt;
    return m_swatches[number - 1]->fill();
}

void Swatches::mark(int number)
{
    // The position is looked up only for a valid number, since the index below is unchecked.
    m_marker->setVisible(color(number).has_value());
    if (m_marker->isVisible())
        m_marker->setPosition(m_swatches[number - 1]->position());
}

} // namespace vindolo
