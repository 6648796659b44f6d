/*
 * Runs a loop in which two things overlap: the answered question falls away while the media of the
 * next one download. prefetch() and fall() both end in advance(), which shows the question once
 * neither is pending. pick() reports an answer and starts both, or takes the last question through
 * fallLast() and finish() to the results. Delayed steps and downloads hang on m_steps, so
 * releasing it stops the run wherever it stands.
 */
#include "scenes/taker.h"

#include "components/shared/tabletInset.h"
#include "components/stylesheets.h"
#include "components/taker/countdown.h"
#include "components/taker/media.h"
#include "components/taker/questionView.h"
#include "components/taker/runHeader.h"
#include "components/taker/scenery.h"
#include "data/models.h"
#include "library/storage.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
// How long the user waits before the indicator shows.
constexpr auto firstMediaPatience = 2000ms;
constexpr auto laterMediaPatience = 1000ms;
constexpr auto closePatience = 1500ms;

constexpr auto failureAlertDelay = 500ms;
constexpr auto fallSoundDelay = 400ms;
constexpr auto fallTime = 1100ms;
constexpr auto lastFallTime = 600ms;
constexpr auto resultsDelay = 100ms;
} // namespace

// Members are initialised in the order of their declarations in the class, which must therefore
// stay as it is: m_length reads m_quiz, and m_header needs m_content, m_quiz and m_style.
TakerScene::TakerScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_quiz(app.storage.currentQuizData.value_or(Quiz())),
      m_style(app.stylesheets.taker()),
      m_report(app.ws, app.storage.currentQuizSession.value_or(models::newSession())),
      m_length(taker::runLength(m_quiz)),
      m_content(add<Group>(tabletInset(device(), 0.08))),
      m_header(m_content.add<RunHeader>({}, ui, m_quiz, m_style))
{
    taker::addGradient(*this, ui, m_style, ui.device.width());
    // The title page names the countdown's file only when it has fetched one for this quiz. Another quiz may have
    // left a file of that name in the temporary folder.
    const auto &countdown = m_quiz.activeCountdownImageCanvas;
    // A missing preview or an empty filename leaves m_countdown empty, and advance() then goes
    // straight to the first question.
    const bool isFetched = countdown && !countdown->previews.empty() && !countdown->previews.front().filename.isEmpty();
    if (const Picture picture = isFetched ? ui.pictures().file(taker::pictureFile(countdown)) : Picture())
        m_countdown = m_content.add<Countdown>({}, ui, picture);
}

void TakerScene::willShow()
{
    if (const auto *given = params<ReturnTo>())
        m_backTarget = given->previousScene.value_or(m_backTarget);
    taker::showFrame(app.gui);
}

void TakerScene::didShow()
{
    onButton(bar::back, [this] { goBack(); });
    ui.extension.block(false);
    // A run of length 0 has to end before prefetch(), because question() would ask for an element
    // that may not exist.
    if (m_length == 0)
        return ui.dialogs.alert("alert_notice", "alert_invalid_quiz", whileShown(), [this] { goBack(); });

    // The order must be settled before prefetch(), which already takes the media of the question
    // at position 0.
    if (m_quiz.questionOrder == Ordering::Random)
        utils::shuffle(m_quiz.questions, clock());
    showIndicatorAfter(firstMediaPatience);
    prefetch();
}

void TakerScene::willHide()
{
    m_steps.release();
    hideIndicator();
    m_header.stopClock();
    if (m_view)
        m_view->silence();
    m_report.abort();
}

void TakerScene::didHide()
{
    // The position and the quiz copy are set up only at construction, so a used scene can't play
    // again and is dropped.
    ui.extension.removeScenes({Screen::Taker});
}

void TakerScene::prefetch()
{
    m_isDownloading = true;
    app.ws.download.batch(taker::mediaOf(question(), m_position), inTemporary({}), m_steps, [this](bool arrived) {
        // On failure m_isDownloading stays set, so a fall that ends during the delay can't show a
        // question whose media are missing.
        if (!arrived)
            return later(failureAlertDelay, [this] { mediaFailed(); });
        m_isDownloading = false;
        advance();
    });
}

void TakerScene::mediaFailed()
{
    // A download that fails at once gets here after 500 ms, while a fall alone takes 1100 ms.
    // Releasing the steps drops that fall, so it can't call advance() behind the alert.
    m_steps.release();
    hideIndicator();
    ui.dialogs.alert("alert_notice", "alert_unknown_error_try_again", whileShown(), [this] { goBack(); });
}

/// The next question needs both its media and a clear screen; whichever comes last shows it.
void TakerScene::advance()
{
    // If the media arrive first, this returns and fall() calls again at its end. If the fall ends
    // first, the indicator is due after another 1000 ms and prefetch() calls again.
    if (m_isFalling)
        return;
    if (m_isDownloading)
        return showIndicatorAfter(laterMediaPatience);

    // This also cancels an indicator that is still waiting, which would otherwise appear over the
    // question.
    hideIndicator();
    if (m_position == 0 && m_countdown)
        m_countdown->start(m_steps, [this] { showQuestion(); });
    else
        showQuestion();
}

void TakerScene::showQuestion()
{
    if (m_view)
        m_view->remove();
    // The shuffle changes m_quiz itself and comes before the view is built, because pick() uses
    // the slot as an index into the same answers.
    if (m_quiz.shuffleAnswers == Ordering::Random)
        utils::shuffle(question().answers, clock());
    m_view = m_content.add<QuestionView>({}, ui, question(), m_position, m_style);
    m_view->picked.connect(m_steps, [this](int slot) { pick(slot); });
    m_header.show(m_position, m_length);
}

void TakerScene::pick(int slot)
{
    const bool isLast = m_position + 1 == m_length;
    const taker::Outcome outcome = taker::outcomeOf(m_quiz, m_view->answers(), slot, isLast);
    m_view->showOutcome(slot, outcome, m_steps);

    // A slot past the end means that no answer was chosen: with 4 answers, slot 4 gives null,
    // which marks nothing but is still reported.
    Answer *answer = slot < std::ssize(m_view->answers()) ? &question().answers[std::size_t(slot)] : nullptr;
    if (answer && !m_quiz.poll && !outcome.isRight)
        answer->wrong = true;
    m_report.input(question(), answer, outcome.isRight, m_header.stopClock());

    if (isLast)
        return later(outcome.pause, [this] { fallLast(); });
    // Everything about the answered question must be done by now, since question() moves on with
    // the position. Both changes come before prefetch(), which reads the new position and whose
    // callback may reach advance(); without m_isFalling the next question would replace the
    // outcome too early.
    ++m_position;
    m_isFalling = true;
    later(outcome.pause, [this] { fall(); });
    prefetch();
}

void TakerScene::fall()
{
    if (clock().random(0, 1) == 1)
        m_view->raisePicture();
    taker::scatter(m_header);
    taker::scatter(*m_view);
    later(fallSoundDelay, [this] { ui.sfx.play(Sound::slide); });
    later(fallTime, [this] {
        m_header.setAlpha(0);
        // Cleared before the call, as advance() would otherwise return and, with the media already
        // there, nothing would call it again.
        m_isFalling = false;
        advance();
    });
}

void TakerScene::fallLast()
{
    ui.sfx.play(Sound::slide);
    taker::scatter(m_header);
    taker::scatter(*m_view);
    later(lastFallTime, [this] { finish(); });
}

void TakerScene::finish()
{
    app.gui.hideButtonBar();
    ui.extension.block(true);
    showIndicatorAfter(closePatience);
    m_report.close(m_header.total(), m_quiz.resultValues, m_steps,
                   [this](const SessionResult &result, const std::optional<UnsettledClose> &failed) {
                       hideIndicator();
                       // A failed close doesn't hold the user back: the results open behind the
                       // alert, and the final screen receives the unsettled close.
                       if (failed)
                           ui.dialogs.alert("alert_error", "alert_network_error");
                       later(resultsDelay, [this, result, failed] { showResults(result, failed); });
                   });
}

void TakerScene::showResults(const SessionResult &result, const std::optional<UnsettledClose> &unsettled)
{
    app.storage.currentQuizData = m_quiz;
    app.storage.currentQuizId = m_quiz.id;
    app.storage.currentQuizSessionData = result;
    ui.extension.removeScenes({Screen::FinalScreen});
    ui.extension.gotoScene(
        Screen::FinalScreen,
        {Effect::SlideUp, 600ms, FinalScreenParams{.previousScene = m_backTarget, .unsettled = unsettled}});
}

void TakerScene::showIndicatorAfter(Millis delay)
{
    // At most one timer is pending, so a new call restarts the wait.
    m_indicatorTimer.cancel();
    m_indicatorTimer = clock().after(delay, m_steps, [this] { ui.extension.setActivityIndicator(true, {.dim = 0}); });
}

void TakerScene::hideIndicator()
{
    m_indicatorTimer.cancel();
    if (ui.extension.showsActivity())
        ui.extension.setActivityIndicator(false);
}

void TakerScene::later(Millis delay, Action action)
{
    clock().after(delay, m_steps, std::move(action));
}

void TakerScene::goBack()
{
    ui.extension.gotoScene(m_backTarget, slideRight());
}

} // namespace vindolo
