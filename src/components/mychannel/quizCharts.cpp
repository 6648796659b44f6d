/*
 * Lays out a title, the completion figures with a pie, and two graphs on one page group. The
 * vertical positions are fixed sets chosen by levelsOn from the screen and the kind of user, while
 * pagePlace scales or shifts the page as a whole. The correctness graph pairs questions and
 * entries by index, so the statistics must be in the quiz's order.
 */
#include "components/mychannel/quizCharts.h"

#include "components/mychannel/statsRules.h"
#include "library/graph.h"
#include "library/pie.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QColor ink = grey(0.4);
constexpr QColor rightAnswers = rgb(0.47, 0.82, 0.16);
constexpr double margin = 50;
constexpr double plateLeft = 45;
constexpr double plateHeight = 50;
constexpr double titleY = 210;
constexpr int titleLimit = 44;

/// The completion block's heading, and the base lines of the two graphs.
struct Levels {
    double heading;
    double completion;
    double correctness;
    bool lowGraphs = false;
};

// On a compact phone only the school user matters: their heading moves from 310 to 410 and the
// graphs get low to fit. On larger screens only the class buttons matter, and they push the
// heading down by the same 100.
Levels levelsOn(const Device &device, const ChartsLayout &layout)
{
    const bool isCompact = !device.isTablet() && device.height() <= Device::designHeight;
    if (isCompact)
        return layout.isSchoolUser ? Levels{410, 740, 990, true} : Levels{310, 700, 1005};
    return layout.hasClassButtons ? Levels{410, 820, 1170} : Levels{310, 730, 1090};
}

// All content is placed in the page's own coordinates, so a tablet's scale of 0.8 shrinks text,
// plates and graphs alike.
Placement pagePlace(const Device &device)
{
    if (device.isTablet())
        return {.x = 90, .y = 50, .scale = 0.8};
    return {.y = device.height() > Device::designHeight ? 15.0 : 0.0};
}
} // namespace

QuizCharts::QuizCharts(Group &parent, Ui &ui, const QString &title, const Quiz &quiz, const QuizStatistics &statistics,
                       const ChartsLayout &layout)
    : Group(parent), m_page(add<Group>(pagePlace(device())))
{
    const Levels levels = levelsOn(device(), layout);
    addTitle(title);
    addCompletion(ui, statistics, levels.heading);
    m_page.add<Graph>({.x = margin, .y = levels.completion}, completionShares(statistics),
                      GraphStyle{palette::link, "Question #", "Completion %", levels.lowGraphs});
    m_page.add<Graph>({.x = margin, .y = levels.correctness}, stats::computeCorrectness(quiz, statistics),
                      GraphStyle{rightAnswers, "Question #", "Correct answers %", levels.lowGraphs});
}

void QuizCharts::addTitle(const QString &title)
{
    const double width = device().width();
    // The plate is added before the text so that it lies beneath it. On a device 750 wide it spans
    // 660, from 45 to 705.
    m_page.add<Rect>({.x = width / 2, .y = titleY}, width - 2 * plateLeft, plateHeight);
    m_page.add<Text>({.x = margin, .y = titleY, .anchor = Anchor::left}, utils::cutText(title, titleLimit),
                     TextStyle{.font = Font::Bold, .size = 35, .color = ink, .maxWidth = width - 2 * margin});
}

void QuizCharts::addCompletion(Ui &ui, const QuizStatistics &statistics, double y)
{
    const int started = statistics.totalSessionsCount;
    const int completed = statistics.closedSessionsCount;
    // Returns the text because the heading's measured width decides the size of its plate.
    const auto addLine = [&](double x, double below, const QString &text, Font font) -> Text & {
        return m_page.add<Text>({.x = x, .y = y + below, .anchor = Anchor::left}, text,
                                TextStyle{.font = font, .size = 34, .color = ink});
    };

    const Text &heading = addLine(plateLeft + 6, 0, "Completion Rate", Font::Bold);
    // The heading starts 6 right of the plate's edge, so 12 extra leaves 6 on both sides. The
    // plate comes second, as it needs that width, and so must go to the back.
    m_page.add<Rect>({.x = plateLeft, .y = y, .anchor = Anchor::left}, heading.width() + 12, plateHeight).toBack();
    addLine(plateLeft, 58, QString("Sessions started: %1").arg(started), Font::Regular);
    addLine(plateLeft, 110, QString("Sessions completed: %1").arg(completed), Font::Regular);
    // With 30 of 40 runs completed the wedge is 270 degrees. No runs started gives 0 instead of a
    // division by zero, and matched statistics never have more completed than started, which keeps
    // it within a full circle.
    m_page
        .add<Pie>({.x = device().width() - 135, .y = y + 55}, ui,
                  PieStyle{.radius = 90, .wedge = palette::link, .center = palette::backdrop})
        .start(started > 0 ? 360.0 * completed / started : 0);
}

} // namespace vindolo
