/*
 * Shows the results of a finished run as a scrolling column of parts and prepares a battle that
 * others can join. The scene copies the quiz and the result when it is made, and builds its parts
 * at the first showing, once the back target is known. It survives visits to the forms that it
 * opens: hiding cancels the parts' requests and showing resumes them. A run whose close failed is
 * kept in m_unsettled, and its battle is created when the user presses Battle instead of at once.
 */
#include "scenes/finalScreen.h"

#include "components/finalscreen/answers.h"
#include "components/finalscreen/evaluation.h"
#include "components/finalscreen/feedback.h"
#include "components/finalscreen/prize.h"
#include "components/finalscreen/rate.h"
#include "components/finalscreen/rules.h"
#include "components/menu.h"
#include "components/stylesheets.h"
#include "library/googleAnalytics.h"
#include "library/mouseScrollView.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr double listTop = 160;
constexpr double partGap = 50;
constexpr PerDevice friction{.phone = 0.95, .tablet = 0.93};
constexpr auto startDelay = 200ms;
/// From these the results are only looked at.
constexpr std::array withoutBattleButton{Screen::ClassStats, Screen::Sessions, Screen::MyChannel};
} // namespace

// These are copies, so later changes to the storage do not reach the results shown here. A missing
// quiz or result is replaced by an empty one.
FinalScreenScene::FinalScreenScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_results{.quiz = app.storage.currentQuizData.value_or(Quiz()),
                .result = app.storage.currentQuizSessionData.value_or(SessionResult()),
                .style = app.stylesheets.taker(),
                .viewerId = app.storage.user().id}
{
    app.analytics.track("Finished Quiz");
    addBackdrop(m_results.style.color(StyleColor::BackgroundTop));
}

FinalScreenParams FinalScreenScene::given() const
{
    const auto *given = params<FinalScreenParams>();
    return given ? *given : FinalScreenParams();
}

// Call this after m_backTarget has been set, because the preview flag depends on it, and just
// once, because it appends to m_parts.
void FinalScreenScene::buildParts()
{
    using namespace finalscreen;
    // A link may start a real run from the channel too, whose rating and prize entry must go out.
    m_results.isPreview = m_backTarget == Screen::MyChannel && m_results.result.isPreview;

    auto &list = add<ScrollView>({}, QRectF(0, listTop, device().width(), device().height() - listTop),
                                 ScrollStyle{.friction = device().pick(friction), .maxVelocity = 7});
    mouseScrollView::add(list);
    Group &page = list.content();

    m_parts.push_back(&page.add<Evaluation>({}, ui, m_results));
    // The prize is dereferenced below, so isCompetitionOn() must not be true for a quiz without
    // one. m_prize stays null when no competition is on.
    if (isCompetitionOn(m_results.quiz, clock().epochSeconds())) {
        m_prize = &page.add<PrizePart>({}, ui, m_results, *m_results.quiz.prize, app.ws.download);
        m_parts.push_back(m_prize);
    }
    m_parts.push_back(&page.add<Rate>({}, ui, m_results, app.ws, app.analytics));
    m_parts.push_back(&page.add<AnswersReview>({}, ui, m_results));
    m_parts.push_back(&page.add<FeedbackPart>({}, ui, m_results));

    // Each part starts one gap below the end of the part before. Two parts of heights 300 and 200
    // would stand at 50 and 400 and leave y at 650. The button bar's height is added so that the
    // last part can be scrolled clear of it.
    double y = partGap;
    for (Part *part : m_parts) {
        part->setPosition(device().centerX(), y);
        y += part->height() + partGap;
    }
    list.setScrollHeight(y + buttonBarHeight);
}

/// A run whose close has failed was scored on the device, and nobody can play against it until the close is settled.
bool FinalScreenScene::canBattle() const
{
    // An unsettled run counts although it may have no id yet, so that the Battle button is there
    // to start settling it.
    return m_results.result.isPreview || !m_results.result.id.isEmpty() || m_unsettled;
}

void FinalScreenScene::willShow()
{
    app.gui.setHeadline("Vindolo");
    // A return through returnToResults() skips this block, so the form just left does not become
    // the back target and the unsettled run is not overwritten.
    if (!given().ignorePreviousScene) {
        app.gui.hideButtonBar();
        // A scene named in the parameters wins, then a target remembered from before, and last the
        // scene that the user came from.
        if (given().previousScene)
            m_backTarget = given().previousScene;
        else if (!m_backTarget)
            m_backTarget = ui.extension.formerScreen();
        m_unsettled = given().unsettled;
    }
    if (m_parts.empty())
        buildParts();
    if (given().enteredCompetition && m_prize)
        m_prize->disable();
    std::ranges::for_each(m_parts, &finalscreen::Part::resumeRequests);

    // An unset back target equals none of the listed screens, so the button is then offered.
    const bool offersBattle = canBattle() && std::ranges::count(withoutBattleButton, m_backTarget) == 0;
    app.gui.setButtonLabels(bar::back, offersBattle ? bar::battle : bar::none, bar::share);
}

void FinalScreenScene::didShow()
{
    onButton([this](const QString &button) { press(button); });
    app.gui.showButtonBar();
    // A settled run gets its battle now, so that the code can be at hand when Battle is pressed. A
    // return from a form does not ask for another one.
    if (!given().ignorePreviousScene && canBattle() && !m_unsettled)
        createBattle({});
    clock().after(startDelay, whileShown(), [this] { startParts(); });
    ui.extension.block(false);
}

void FinalScreenScene::willHide()
{
    std::ranges::for_each(m_parts, &finalscreen::Part::cancelRequests);
}

void FinalScreenScene::startParts()
{
    // The parts start once in the scene's life. If the user leaves within the 200 ms before this
    // call, the flag is still false and the next showing starts them.
    if (!std::exchange(m_hasStarted, true))
        std::ranges::for_each(m_parts, &finalscreen::Part::start);
}

void FinalScreenScene::createBattle(const Action &made)
{
    // The request is tied to the scene, so its answer counts even while a form covers the results.
    // The action given is told after a failure too, and callers have to look at m_battleCode to
    // learn how it went.
    app.ws.battles.create({.quizId = m_results.quiz.id, .quizSessionId = m_results.result.id}, *this,
                          [this, made](const std::optional<SharingWave> &battle) {
                              if (battle)
                                  m_battleCode = battle->referenceCode;
                              ws::tell(made);
                          });
}

/// The close is sent again, which gives the result that the web service has for the run, or closes it now. The
/// battle follows that, and the user waits for both, since she has asked for it. Until there is a battle, each press
/// of Battle tries the rest of the way again.
void FinalScreenScene::settleAndBattle()
{
    ui.extension.setActivityIndicator(true);
    app.ws.startAction(*this);
    const auto battle = [this] {
        // If no battle came back, m_unsettled is kept, so the next press of Battle leads here
        // again.
        createBattle([this] {
            ui.extension.setActivityIndicator(false);
            if (m_battleCode.isEmpty())
                return;
            m_unsettled.reset();
            share(m_battleCode);
        });
    };
    // The id is already known if an earlier press settled the close but failed to create the
    // battle. The close is then not sent a second time.
    if (!m_results.result.id.isEmpty())
        return battle();
    app.ws.sessions.close(m_unsettled->session, m_unsettled->lostInputs, *this,
                          [this, battle](std::optional<SessionResult> result) {
                              if (!result || result->id.isEmpty()) {
                                  ui.extension.setActivityIndicator(false);
                                  return ui.dialogs.alert("alert_error", "alert_network_error");
                              }
                              // Just the id is taken over, into the stored result as well, and the
                              // score on the screen stays as it is. It must be set before battle()
                              // runs, since createBattle() sends it.
                              m_results.result.id = result->id;
                              if (app.storage.currentQuizSessionData)
                                  app.storage.currentQuizSessionData->id = result->id;
                              battle();
                          });
}

void FinalScreenScene::press(const QString &button)
{
    // The order matters from here on: a guest is asked to sign up before an unsettled run is
    // considered, and the plain share of a battle code comes last.
    if (button == bar::back)
        ui.extension.gotoScene(m_backTarget.value_or(Screen::Library), slideRight(Back{}));
    else if (button == bar::share)
        share({});
    else if (button == bar::battle && app.storage.user().isGuest)
        app.menu.showSignUpAlert();
    else if (button == bar::battle && m_unsettled)
        settleAndBattle();
    else if (button == bar::battle)
        share(m_battleCode);
}

void FinalScreenScene::share(const QString &battle)
{
    ui.extension.gotoScene(Screen::Share, slideLeft(ShareParams{ShareParams::From::FinalScreen, battle}));
}

void returnToResults(Extension &extension, bool enteredCompetition)
{
    // This flag tells willShow() and didShow() that the user is coming back to the same results,
    // not arriving with a new run.
    extension.gotoScene(Screen::FinalScreen, slideRight(FinalScreenParams{.ignorePreviousScene = true,
                                                                          .enteredCompetition = enteredCompetition}));
}

} // namespace vindolo
