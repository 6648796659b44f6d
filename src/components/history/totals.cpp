/*
 * Lays out two bands of three cells each, the counts above the averages. The constructor draws the
 * bands once; `show` can be called again at any time and rebuilds only the cells, which have a
 * group of their own for that purpose.
 */
#include "components/history/totals.h"

namespace vindolo {

namespace {
constexpr double countsY = 220;
constexpr double averagesY = 335;
constexpr double bandHeight = 120;
constexpr double columnPitch = 285;
constexpr double cellWidth = 210;
constexpr Placement onTablet{.x = 45, .y = 10, .scale = 0.9};
constexpr PerDevice labelY{.phone = -25, .tablet = -20};
constexpr PerDevice valueY{.phone = 17, .tablet = 22};
constexpr PerDevice labelSize{.phone = 30, .tablet = 25};
constexpr PerDevice valueSize{.phone = 37, .tablet = 32};
} // namespace

TotalsHeader::TotalsHeader(Group &parent, Ui &ui)
    : Group(parent),
      m_ui(ui),
      m_bands(add<Group>(device().isTablet() ? onTablet : Placement{})),
      m_cells(m_bands.add<Group>())
{
    // Divided by the group's scale, so that the bands are as wide as the stage after scaling: 900
    // / 0.9 = 1000, which is drawn as 900.
    const double width = device().width() / m_bands.xScale();
    // The lower band comes first, so that the upper one's shadow falls on it.
    for (const auto &[y, color] : {std::pair(averagesY, grey(0.85)), std::pair(countsY, grey(0.9))}) {
        m_bands.add<Rect>({.x = device().centerX(), .y = y}, width, bandHeight, color).setSwallowsTouches(true);
        ui.addShadow(m_bands, y + bandHeight / 2).setSize(width, 20);
    }
    // `m_cells` was created before the bands, which would otherwise cover the texts.
    m_cells.toFront();
}

void TotalsHeader::show(const std::optional<SessionTotals> &totals)
{
    m_cells.clear();
    addCell(countsY, 0, "quizzes", "#");
    // Missing totals give an empty text, which `addCell` shows as "--"; a count of zero still
    // appears as "0".
    addCell(countsY, 1, "started", totals ? QString::number(totals->openSessionsCount) : QString());
    addCell(countsY, 2, "completed", totals ? QString::number(totals->closedSessionsCount) : QString());
    addCell(averagesY, 0, "average", "#");
    addCell(averagesY, 1, "time", totals ? totals->averageSessionTime : QString());
    addCell(averagesY, 2, "correctness", totals ? totals->averageCorrectnessRate : QString());
}

void TotalsHeader::addCell(double bandY, int column, const QString &key, const QString &value)
{
    // Columns 0, 1 and 2 lie at -285, 0 and +285 from the centre. With cells 210 wide, 75 remain
    // free between neighbours.
    const double x = device().centerX() + (column - 1) * columnPitch;
    m_cells.add<Text>(
        {.x = x, .y = bandY + device().pick(labelY)}, m_ui.text(key),
        TextStyle{.font = Font::Light, .size = device().pick(labelSize), .color = grey(0.3), .maxWidth = cellWidth});
    m_cells.add<Text>({.x = x, .y = bandY + device().pick(valueY)}, value.isEmpty() ? "--" : value,
                      TextStyle{.size = device().pick(valueSize), .color = grey(0.3), .maxWidth = cellWidth});
}

} // namespace vindolo
