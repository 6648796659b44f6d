/*
 * Puts one of two native players into m_player once the scene is shown, and slides it aside for
 * the side menu. followMenu() and the video's handlers share m_isMenuOpen, so that a video which
 * becomes ready behind an open menu doesn't start. The end of the video leads through finish() to
 * the next scene, while the page stays until the user leaves.
 */
#include "scenes/tutorial.h"

#include "engine/native/videoView.h"
#include "engine/native/webView.h"
#include "library/googleAnalytics.h"

namespace vindolo {

namespace {
// A player's size is the content area less its margins: an area of 1024 by 768 leaves 626 by 428
// for the page and 794 by 493 for the video.
constexpr QSizeF pageMargins{398, 340};
constexpr double pageDrop = 50;
constexpr QSizeF videoMargins{230, 275};
constexpr double videoDrop = 82;
constexpr auto startDelay = 200ms;
constexpr auto fadeInTime = 400ms;
// While the side menu is open the player stands aside, by the content width over this.
constexpr PerDevice menuShift{.phone = 1.3, .tablet = 1.8};
constexpr auto menuSlideTime = 600ms;
constexpr auto leaveSlideTime = 100ms;
} // namespace

TutorialScene::TutorialScene(Group &parent, Context &context) : AppScene(parent, context)
{
    addBackdrop();
}

void TutorialScene::willShow()
{
    app.gui.hideButtonBar();
    app.gui.setHeadline(ui.text("tutorial"));
    app.analytics.track("Tutorial Video Started");
}

void TutorialScene::didShow()
{
    ui.extension.removeScenes({Screen::New});
    m_isMenuOpen = false;
    onMenu([this](const MenuEvent &event) { followMenu(event); });
    if (device().isMobile())
        clock().after(startDelay, whileShown(), [this] { showVideo(); });
    else
        showPage();
}

void TutorialScene::willHide()
{
    // There is no player yet if the user leaves during the start delay.
    if (m_player)
        m_player->remove();
}

void TutorialScene::followMenu(const MenuEvent &event)
{
    if (event.kind != MenuEvent::Kind::WillShow && event.kind != MenuEvent::Kind::WillHide)
        return;
    // A menu that closes because another scene was chosen still counts as open, so the video stays
    // paused while it slides out. The flag is set even without a player, for the menu may open
    // during the start delay.
    m_isMenuOpen = event.kind == MenuEvent::Kind::WillShow || event.sceneWillChange;
    if (auto *video = dynamic_cast<VideoView *>(m_player.get()))
        m_isMenuOpen ? video->pause() : video->play();
    if (!m_player)
        return;

    // With a width of 1024 on a tablet, an opening menu moves the player 1024 / 1.8, about 569,
    // off centre. A change of scene moves it by the full 1024 within 100 ms, and a plain close
    // brings it back to the centre.
    const double centre = device().centerX();
    Motion slide{.x = centre, .time = menuSlideTime, .easing = Easing::OutExpo};
    if (event.kind == MenuEvent::Kind::WillShow)
        slide.x = centre + device().width() / device().pick(menuShift);
    else if (event.sceneWillChange)
        slide = {.x = centre + device().width(), .time = leaveSlideTime};
    // Only the slide is replaced: a fade that is under way still ends as it would.
    std::exchange(m_slide, m_player->animate(slide)).cancel();
}

void TutorialScene::showPage()
{
    const QSizeF size = device().contentArea().size() - pageMargins;
    auto &page = add<WebView>({.x = device().centerX(), .y = device().centerY() + pageDrop, .alpha = 0},
                              ui.engine.outside, size.width(), size.height());
    m_player = page;
    page.setName("tutorial player");
    page.animate({.alpha = 1, .time = fadeInTime, .delay = startDelay});
    page.requestFile(ui.engine.files.locate(inResources("tutorial_desktop.html")));
}

void TutorialScene::showVideo()
{
    const QSizeF size = device().contentArea().size() - videoMargins;
    auto &video = add<VideoView>({.x = device().centerX(), .y = device().centerY() + videoDrop, .alpha = 0},
                                 ui.engine.outside, size.width(), size.height());
    m_player = video;
    video.setName("tutorial player");
    video.ready.connect(video, [this, &video] {
        video.fadeTo(1, fadeInTime, [this, &video] {
            // If the menu opened during the fade, playback is left to followMenu(), which starts
            // it when the menu closes.
            if (!m_isMenuOpen)
                video.play();
        });
    });
    video.ended.connect(
        video, [this, &video] { video.animate({.alpha = 0, .time = 300ms, .delay = 300ms}, [this] { finish(); }); });
    // Loading comes last, so that both handlers are connected before the video can report
    // anything.
    video.load(ui.engine.files.locate(inResources("tutorial.m4v")));
}

void TutorialScene::finish()
{
    m_player->remove();
    app.analytics.track("Tutorial Video Ended");
    // The wait is tied to the showing: a user who leaves within these 500 ms isn't pulled to the
    // new scene.
    clock().after(500ms, whileShown(),
                  [this] { ui.extension.gotoScene(Screen::New, slideLeft(NewParams{.load = true}, 550ms)); });
}

} // namespace vindolo
