/*
 * Charts how a quiz has been taken, narrowed by an interval and, for some teachers, by a class.
 * Opening the scene and confirming a picker both lead to fetch, whose reply show turns into charts
 * and keeps in m_statistics for the questions scene. The pickers are sheets over the charts:
 * openSheet leaves just the done button, applyChoice takes the choice over, and closeSheets brings
 * the usual labels back.
 */
#include "scenes/quizStats.h"

#include "components/mychannel/quizCharts.h"
#include "components/mychannel/statsBackdrop.h"
#include "components/mychannel/statsRules.h"
#include "library/googleAnalytics.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr auto indicatorDelay = 300ms;
constexpr auto fadeTime = 150ms;
constexpr PerDevice buttonWidth{.phone = 345, .tablet = 390};
constexpr PerDevice buttonScale{.phone = 1, .tablet = 0.8};
// Measured from the screen's centre to a button's centre. On phones two buttons 345 wide stand 365
// apart, a gap of 20; on tablets 390 shrinks to 312 at 338 apart, a gap of 26.
constexpr PerDevice buttonFromCenter{.phone = 182.5, .tablet = 169};
constexpr PerDevice buttonY{.phone = 310, .tablet = 295};
} // namespace

QuizStatsScene::QuizStatsScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_charts(add<Group>({.alpha = 0})),
      m_classButtons(add<Group>({.alpha = 0})),
      m_intervalSheet(add<IntervalSheet>({}, ui, app.gui))
{
    addStatsBackdrop(*this);
    if (const User &user = app.storage.user(); user.usesSchoolLogin() && user.teacherRole())
        addClassControls();
}

void QuizStatsScene::addClassControls()
{
    m_classSheet = &add<ClassSheet>({}, ui, app.gui);
    // Asked for once, when the scene is built, and bound to the scene rather than to one showing.
    app.ws.channel.getGroups(*this, [this](const std::optional<std::vector<ClassGroup>> &classes) {
        if (classes)
            m_classSheet->setClasses(*classes);
    });

    m_classButton = &addClassButton("class", -1);
    m_classButton->released.connect(*this, [this] {
        // Until a list with classes has arrived, a press has no effect beyond its sound.
        if (m_classSheet->hasClasses())
            openSheet(*m_classSheet);
    });
    m_reportButton = &addClassButton("show_report", 1);
    m_reportButton->released.connect(*this, [this] {
        ui.extension.gotoScene(Screen::ClassStats,
                               slideLeft(ClassStatsParams{m_quiz.quizId, m_quiz.quizTitle, m_class.id, m_class.title}));
    });
    // The report needs a class id, and none has been chosen yet.
    enableReport(false);
}

Button &QuizStatsScene::addClassButton(const QString &key, int side)
{
    auto &button = m_classButtons.add<Button>({.x = device().centerX() + side * device().pick(buttonFromCenter),
                                               .y = device().pick(buttonY),
                                               .scale = device().pick(buttonScale)},
                                              ui.text(key),
                                              ButtonStyle{.width = device().pick(buttonWidth),
                                                          .height = 70,
                                                          .cornerRadius = 10,
                                                          .fill = grey(0.2),
                                                          .label = {.size = 34}});
    button.pressed.connect(*this, [this] { ui.sfx.play(Sound::button2); });
    return button;
}

// Needs m_reportButton, which is null without the class controls, so callers must have made sure
// of them.
void QuizStatsScene::enableReport(bool enabled)
{
    m_reportButton->setEnabled(enabled);
    m_reportButton->box().setAlpha(enabled ? 1 : 0.5);
}

void QuizStatsScene::willShow()
{
    const Quiz &current = app.storage.currentQuizData.value_or(Quiz());
    const auto *given = params<QuizStatsParams>();
    m_quiz = given ? *given : QuizStatsParams{current.id, current.title};
    app.gui.setHeadline(ui.text("quiz_stats"));
    // On a return with figures still held, the charts stay as they are and no request goes out.
    if (m_quiz.back && m_statistics)
        return;

    m_statistics.reset();
    m_charts.clear();
    fetch();
    // A reply within 300 ms shows no indicator at all.
    clock().after(indicatorDelay, whileShown(), [this] {
        if (!m_statistics)
            ui.extension.setActivityIndicator(true, {.text = ui.text("please_wait")});
    });
}

void QuizStatsScene::didShow()
{
    // Also sets this scene's button labels, so it is needed even when no sheet is open.
    closeSheets();
    app.gui.showButtonBar();
    onButton(bar::back, [this] { leave(); });
    onButton(bar::interval, [this] { openSheet(m_intervalSheet); });
    onButton(bar::done, [this] { applyChoice(); });
    onButton(bar::questions, [this] {
        if (m_statistics)
            ui.extension.gotoScene(Screen::QuestionStats, slideLeft(*m_statistics));
    });
    onMenu([this](const MenuEvent &event) {
        if (event.kind == MenuEvent::Kind::WillShow)
            closeSheets();
    });
    app.analytics.track("Showed Quiz Statistics");
}

void QuizStatsScene::willHide()
{
    ui.extension.setActivityIndicator(false);
}

void QuizStatsScene::openSheet(PickerSheet &sheet)
{
    app.gui.setButtonLabels(bar::none, bar::none, bar::done);
    sheet.open();
}

void QuizStatsScene::closeSheets()
{
    app.gui.setButtonLabels(bar::back, bar::interval, bar::questions);
    m_intervalSheet.close();
    if (m_classSheet)
        m_classSheet->close();
}

void QuizStatsScene::applyChoice()
{
    // The class sheet is looked at first, and done does nothing when neither sheet is open. A
    // class without an id stands for all classes and leaves the report disabled. A new interval
    // isn't stored here, because fetch reads it from its sheet.
    if (m_classSheet && m_classSheet->isOpen()) {
        m_class = m_classSheet->getClass();
        m_classButton->setLabel(m_class.title);
        enableReport(!m_class.id.isEmpty());
    } else if (!m_intervalSheet.isOpen()) {
        return;
    }
    closeSheets();
    // Shown without the delay used in willShow: the old figures and charts stay in place until the
    // reply, so nothing else would tell that work is going on.
    ui.extension.setActivityIndicator(true, {.text = QString()});
    fetch();
}

void QuizStatsScene::fetch()
{
    const auto [from, to] = m_intervalSheet.getStamps();
    // Drops the request before, so that a slow reply to an older choice can't replace the newer
    // one.
    m_fetching.release();
    app.ws.stats.getQuiz({m_quiz.quizId, from, to, m_class.id}, m_fetching,
                         [this](const std::optional<QuizStatistics> &reply) {
                             if (reply)
                                 show(*reply);
                             // willHide doesn't release m_fetching, so a reply may come after the
                             // user has moved on. Its figures are kept, but the indicator and the
                             // way out belong to whichever scene is current by then.
                             if (!isCurrent())
                                 return;
                             ui.extension.setActivityIndicator(false);
                             if (!reply)
                                 leave();
                         });
}

void QuizStatsScene::show(const QuizStatistics &reply)
{
    const Quiz &quiz = app.storage.currentQuizData.value_or(Quiz());
    m_statistics = stats::matchedTo(quiz, reply);
    // This only ever disables. After a reply without sessions, the report is enabled again by
    // choosing a class in applyChoice.
    if (m_reportButton && reply.totalSessionsCount < 1)
        enableReport(false);

    m_charts.clear();
    m_charts.add<QuizCharts>(
        {}, ui, m_quiz.quizTitle, quiz, *m_statistics,
        ChartsLayout{.isSchoolUser = app.storage.user().usesSchoolLogin(), .hasClassButtons = m_classSheet != nullptr});
    m_charts.fadeTo(1, fadeTime);
    m_classButtons.fadeTo(1, fadeTime);
}

void QuizStatsScene::leave()
{
    ui.extension.gotoScene(Screen::MyChannel, slideRight());
}

} // namespace vindolo
