#include "scenes/takerTitle.h"

#include "components/stylesheets.h"
#include "components/taker/media.h"
#include "components/taker/scenery.h"
#include "components/taker/titleCard.h"
#include "library/googleAnalytics.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

namespace {
/// A link may open a quiz on top of any screen, but the way back leads only to these. Most others work on the current
/// quiz, which the link has replaced: the wizard would go on with somebody else's.
constexpr std::array waysBack{Screen::Library, Screen::MyChannel,     Screen::Notifications, Screen::Sessions,
                              Screen::Friends, Screen::FriendProfile, Screen::Profile};
} // namespace

TakerTitleScene::TakerTitleScene(Group &parent, Context &context) : AppScene(parent, context)
{
    const StyleSheet &style = app.stylesheets.taker();
    // Only the design area is dressed in the quiz's colours; a wider screen keeps its grey beside it.
    taker::addGradient(*this, ui, style, Device::designWidth);
    addBackdrop();
    add<TitleCard>({}, ui, app.storage.currentQuizData.value_or(Quiz()), style).started.connect(*this, [this] {
        start();
    });
}

Screen TakerTitleScene::findBackTarget() const
{
    const std::optional<Screen> former = ui.extension.formerScreen();
    if (const auto *given = params<ReturnTo>(); given && former == Screen::Play)
        return given->previousScene.value_or(Screen::Library);
    return std::ranges::count(waysBack, former) > 0 ? *former : Screen::Library;
}

void TakerTitleScene::willShow()
{
    m_backTarget = findBackTarget();
    m_isCountdownReady = false;
    taker::showFrame(app.gui);
    onButton(bar::back, [this] { ui.extension.gotoScene(m_backTarget, slideRight()); });
}

void TakerTitleScene::didShow()
{
    taker::Media media;
    if (app.storage.currentQuizData) {
        auto &countdown = app.storage.currentQuizData->activeCountdownImageCanvas;
        if (countdown && !countdown->previews.empty() && countdown->previews.front().width > 0)
            taker::addPicture(media, countdown);
    }
    ui.extension.block(false);
    // After a failure the player finds no picture, and starts without a countdown.
    app.ws.download.batch(media, inTemporary({}), whileShown(), [this](bool) {
        m_isCountdownReady = true;
        if (m_isStartPending)
            openPlayer();
    });
}

void TakerTitleScene::willHide()
{
    if (std::exchange(m_isStartPending, false))
        ui.extension.setActivityIndicator(false);
}

void TakerTitleScene::start()
{
    if (!isCurrent())
        return;
    ui.tts.speak(ui.text("start_quiz"));
    app.analytics.track("Started Quiz");
    if (m_isCountdownReady)
        return openPlayer();
    m_isStartPending = true;
    ui.extension.setActivityIndicator(true);
}

void TakerTitleScene::openPlayer()
{
    ui.extension.gotoScene(Screen::Taker, slideLeft(ReturnTo{m_backTarget}));
}

} // namespace vindolo
