/*
 * Fetches a group's scores for one quiz whenever the scene is about to show, and lays them out as
 * a scrolling table. willShow empties the report and sends the request; build then adds the
 * heading, the column heads and a row per score. The subject is copied from the scene's parameters
 * into m_subject, which also supplies the heading and the parameters for the way back.
 */
#include "scenes/classStats.h"

#include "components/mychannel/percentBar.h"
#include "components/mychannel/statsRules.h"
#include "components/quizOpener.h"
#include "engine/widgets/scrollView.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr double headingY = 225;
constexpr double headingLeft = 45;
constexpr double headingRight = 755;
constexpr double headingHeight = 50;
constexpr double headingPadding = 7;
constexpr PerDevice headingSize{.phone = 35, .tablet = 31.5};
constexpr double columnHeadsY = 305;
constexpr double listTop = 330;
constexpr double firstRowY = 40;
constexpr double rowPitch = 67;
constexpr QColor ink = grey(0.2);
constexpr auto barStagger = 200ms;
constexpr double endRoom = 600; // below the last pupil

constexpr double nameLeft = 50;
constexpr double triesHeadRight = 436;
constexpr double timeHeadCentre = 486;
constexpr double timeRight = 518;
constexpr double barLeft = 540;
constexpr double barWidth = 210;
constexpr double triesRight = barLeft - 100;
// The time head stands between the tries head and the bar; a long word is made smaller rather than touch them.
constexpr double timeHeadRoom = 2 * (std::min(timeHeadCentre - triesHeadRight, barLeft - timeHeadCentre) - 6);

// The key is looked up as interface text, the anchor says which point of the word stands at x, and
// room is the greatest width it may take.
struct ColumnHead {
    const char *key;
    double x;
    QPointF anchor;
    double room;
};
constexpr std::array columnHeads{ColumnHead{"name", nameLeft, Anchor::left, 200},
                                 ColumnHead{"tries", triesHeadRight, Anchor::right, 130},
                                 ColumnHead{"time", timeHeadCentre, Anchor::center, timeHeadRoom},
                                 ColumnHead{"answers", barLeft, Anchor::left, 170}};
} // namespace

ClassStatsScene::ClassStatsScene(Group &parent, Context &context)
    : AppScene(parent, context), m_report(add<Group>({.x = device().offsetX()}))
{
    addBackdrop();
}

void ClassStatsScene::willShow()
{
    const auto *subject = params<ClassStatsParams>();
    // Without parameters nothing is fetched, and the previous subject and report stay as they
    // were.
    if (!subject)
        return;
    m_subject = *subject;
    // Emptied before the request, so rows of an earlier subject never stand under the new one. If
    // the request fails, the report stays empty.
    m_report.clear();
    ui.extension.setActivityIndicator(true);
    app.ws.sessions.getSessionScores(m_subject.id, m_subject.group, whileShown(),
                                     [this](const std::optional<ClassScores> &scores) {
                                         // Comes before the check of the result, so that a failed
                                         // request ends the indicator too.
                                         ui.extension.setActivityIndicator(false);
                                         if (scores)
                                             build(*scores);
                                     });
}

void ClassStatsScene::didShow()
{
    app.gui.setHeadline(ui.text("quiz_stats"));
    app.gui.setButtonLabels(bar::back);
    app.gui.showButtonBar();
    onButton(bar::back, [this] {
        ui.extension.gotoScene(Screen::QuizStats, slideRight(QuizStatsParams{m_subject.id, m_subject.title, true}));
    });
}

void ClassStatsScene::willHide()
{
    // Hiding may cut off the request's callback, which would otherwise take the indicator down.
    ui.extension.setActivityIndicator(false);
}

void ClassStatsScene::build(const ClassScores &scores)
{
    addHeading();
    addColumnHeads();
    auto &list = m_report.add<ScrollView>({}, QRectF(0, listTop, Device::designWidth, device().height() - listTop),
                                          ScrollStyle{.friction = 0.9, .maxVelocity = 10, .endPadding = endRoom});
    int index = 0;
    for (const ClassScore &score : scores.page)
        addRow(list.content(), score, index++);
}

void ClassStatsScene::addHeading()
{
    const auto at = [](double x) { return Placement{.x = x, .y = headingY, .anchor = Anchor::left}; };
    TextStyle style{.font = Font::Bold, .size = device().pick(headingSize)};

    m_report.add<Rect>(at(headingLeft), headingRight - headingLeft, headingHeight);
    // Added before the name so that it lies behind it, with no width yet, because the width
    // depends on the name as drawn.
    auto &box = m_report.add<Rect>(at(headingLeft), 0, headingHeight, palette::link);
    const auto &name =
        m_report.add<Text>(at(headingLeft + headingPadding), utils::cutText(m_subject.groupName, 10), style);
    box.setSize(name.width() + 2 * headingPadding, headingHeight);

    // A name 100 wide gives a box of 114, so the title starts at 45 + 114 + 8 = 167 and may take
    // 755 - 7 - 167 = 581.
    const double titleLeft = headingLeft + box.width() + 8;
    style.color = grey(0.4);
    style.maxWidth = headingRight - headingPadding - titleLeft;
    m_report.add<Text>(at(titleLeft), utils::cutText(m_subject.title, 38), style);
}

void ClassStatsScene::addColumnHeads()
{
    for (const ColumnHead &head : columnHeads)
        m_report.add<Text>({.x = head.x, .y = columnHeadsY, .anchor = head.anchor}, ui.text(head.key),
                           TextStyle{.size = 30, .color = ink, .maxWidth = head.room});
    m_report.add<Text>({.x = barLeft + barWidth + 3, .y = columnHeadsY, .anchor = Anchor::right}, "%",
                       TextStyle{.size = 30, .color = ink});
}

void ClassStatsScene::addRow(Group &list, const ClassScore &score, int index)
{
    // The index counts from 0, so the third row lies at 40 + 2 * 67 = 174 within the list.
    auto &row = list.add<Group>({.y = firstRowY + index * rowPitch});
    row.add<Text>({.x = nameLeft, .anchor = Anchor::left}, utils::cutText(score.user.displayName, 22),
                  TextStyle{.size = 28, .color = ink, .maxWidth = 285});
    row.add<Text>({.x = triesRight, .anchor = Anchor::right}, QString::number(score.totalSessions),
                  TextStyle{.size = 28, .color = ink, .maxWidth = 48});
    row.add<Text>({.x = timeRight, .anchor = Anchor::right}, stats::runTime(score.time),
                  TextStyle{.size = 28, .color = palette::link, .maxWidth = 110});

    auto &bar = row.add<PercentBar>({.x = barLeft + barWidth / 2}, barWidth, 36);
    bar.setName("answers of " + score.user.displayName);
    const int right = stats::wholePercent(score.shownRate());
    // The bars start one after another: the first after 200 ms, the fifth after 1000 ms. The
    // second share is the rest up to 100, so rounding leaves no gap, as with 67 and 33.
    bar.after((index + 1) * barStagger, [&bar, right] { bar.start(right, 100 - right); });
    // The score is captured by value, because the scores passed to build need not exist any more
    // when the bar is pressed.
    bar.onPress({.pressed = [&bar] { bar.setAlpha(0.5); },
                 .released =
                     [this, &bar, score] {
                         bar.setAlpha(1);
                         app.opener.openSessionResult(score.quizId, score.id, Screen::ClassStats);
                     },
                 .cancelled = [&bar] { bar.setAlpha(1); }});
}

} // namespace vindolo
