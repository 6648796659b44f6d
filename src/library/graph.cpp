/*
 * Computes the share of started sessions that answered each question, and draws such shares as
 * bars that grow one after another. The constructor lays out frame and axis texts, then gives each
 * bar an equal pitch and a number below. The base line is y = 0 and up is negative, so a full bar
 * ends at -m_height. The bar count decides the gaps, whether values appear and which numbers are
 * drawn.
 */
#include "library/graph.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr double sideMargins = 100;
constexpr double fullHeight = 200;
constexpr double lowHeight = 130;
constexpr double footHeight = 40; // below the base line, for the numbers
constexpr double axisTextGap = 25;
constexpr QColor ink = grey(0.4);
constexpr TextStyle axisStyle{.font = Font::Bold, .size = 30, .color = ink};
constexpr int mostBarsWithValues = 15;
constexpr int mostBarsAllNumbered = 19;
constexpr int smallestShownValue = 15; // a lower bar has no room for its value
constexpr auto barStagger = 100ms;
} // namespace

std::vector<double> completionShares(const QuizStatistics &statistics)
{
    const double started = statistics.totalSessionsCount;
    std::vector<double> shares;
    for (const QuestionStatistics &question : statistics.statsByQuestion) {
        double answered = 0;
        for (const InputCount &each : question.inputCounts)
            answered += each.count;
        // 30 answers in 40 sessions give 0.75. Counts adding up to 45 are capped at 1, and no
        // sessions give 0 instead of a division by zero.
        shares.push_back(started > 0 ? std::min(answered, started) / started : 0);
    }
    return shares;
}

// The gap shrinks as bars are added: 15 bars give 7 and 37 give 3. From 38 on it would round to 2
// or less, so the bars touch.
int barGap(int barCount)
{
    const int gap = int(std::lround(10 - barCount / 5.0));
    return gap < 3 ? 0 : gap;
}

Graph::Graph(Group &parent, const std::vector<double> &shares, const GraphStyle &style)
    : Group(parent), m_count(int(shares.size())), m_height(style.low ? lowHeight : fullHeight)
{
    const double width = device().width() - sideMargins;
    const double gap = barGap(m_count);
    // Half a gap wider on each side, which leaves one whole gap between the outer bars and the
    // frame's edge.
    const QRectF frame(-gap / 2, -m_height, width + gap, m_height + footHeight);
    add<Rect>({}, frame, white);
    add<Text>({.x = frame.right(), .y = frame.bottom() + axisTextGap, .anchor = Anchor::right}, style.xAxis, axisStyle);
    add<Text>({.x = frame.left(), .y = frame.top() - axisTextGap, .anchor = Anchor::left}, style.yAxis, axisStyle);

    for (int index = 0; index < m_count; ++index) {
        const double pitch = width / m_count;
        const double x = (index + 0.5) * pitch;
        const double share = shares[std::size_t(index)];
        // Written as share > 0 so that NaN ends up as 0 as well as a negative share.
        addBar(index + 1, x, pitch - gap, share > 0 ? std::min(share, 1.0) : 0, style.color);
        addNumber(index + 1, x);
    }
}

void Graph::addBar(int number, double x, double width, double share, const QColor &color)
{
    auto &bar = add<Rect>({.x = x, .anchor = Anchor::bottom}, width, 0, color);
    bar.setName(QString("bar %1").arg(number));
    const double height = share * m_height;
    const long value = std::lround(share * 100);

    Action showValue;
    // The rounded value is compared: 14.6% becomes 15 and is shown, 14.4% is not.
    if (m_count <= mostBarsWithValues && value >= smallestShownValue) {
        // Sits 16 below the top of the grown bar: half of a 200 high graph gives y = -84. It stays
        // transparent until the bar's animation ends.
        auto &label = add<Text>({.x = x, .y = 16 - height, .alpha = 0}, QString::number(value),
                                TextStyle{.size = 24, .maxWidth = width});
        showValue = [&label] { label.fadeTo(1, 100ms); };
    }
    bar.animate({.height = height, .time = 500ms, .delay = number * barStagger, .easing = Easing::OutQuad}, showValue);
}

void Graph::addNumber(int number, double x)
{
    const bool isCrowded = m_count > mostBarsAllNumbered;
    // With 20 bars or more only 1, 5, 10 and so on are numbered.
    if (isCrowded && number != 1 && number % 5 != 0)
        return;
    // One of the last two numbers, such as 20 of 20, ends at its bar's centre to keep away from
    // the right edge.
    const QPointF anchor = isCrowded && number > m_count - 2 ? Anchor::right : Anchor::center;
    // Up to 19 bars the size falls by one per bar, from 34 to 16; the sparser numbers of a crowded
    // graph have room for 25.
    add<Text>({.x = x, .y = footHeight / 2, .anchor = anchor}, QString::number(number),
              TextStyle{.size = isCrowded ? 25.0 : 35.0 - m_count, .color = ink});
}

} // namespace vindolo
