/*
 * Shows one page of the web site and turns the links it follows into actions of the application.
 * willShow() settles the address and the way back, didShow() loads it, and the view stays
 * transparent until the page has loaded. Addresses that the page wants to open pass through
 * judge(), which carries out messages and links and lets the view proceed just for those of kind
 * Load. An empty m_address means that the page already in the view is shown again.
 */
#include "scenes/play.h"

#include "components/menu.h"
#include "components/quizOpener.h"
#include "components/stylesheets.h"
#include "components/taker/scenery.h"

namespace vindolo {

namespace {
constexpr auto defaultPackageId = "org.vindolo.app";
constexpr double headerRetreat = 200;
constexpr auto headerTime = 200ms;
constexpr auto indicatorDelay = 500ms;
constexpr auto departureDelay = 200ms;
// A page that has loaded gets a moment to lay itself out.
constexpr auto indicatorLinger = 900ms;
constexpr auto revealDelay = 1000ms;
constexpr auto leavingFade = 100ms;
} // namespace

PlayScene::PlayScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_webView(add<WebView>({.x = device().centerX(), .anchor = Anchor::top, .alpha = 0}, ui.engine.outside,
                             device().width(), device().height() - buttonBarHeight))
{
    addBackdrop();
    m_webView.setName("web page");
    // The scene is checked first, so a page that goes on working in a hidden view can neither
    // navigate nor set off any action through judge().
    m_webView.allows = [this](const QString &address) { return isCurrent() && judge(address); };
    app.menu.webView = m_webView;
}

WebSite PlayScene::site() const
{
    const Settings &settings = ui.engine.settings;
    const QString packageId = settings.value("packageId");
    return {settings.value("webSite"), settings.value("socialStaticHost"),
            packageId.isEmpty() ? defaultPackageId : packageId};
}

void PlayScene::willShow()
{
    const auto *given = params<PlayParams>();
    // On the way back from the share panel the address is left empty, although parameters may be
    // given, so the page is not loaded again.
    m_address = given && ui.extension.formerScreen() != Screen::Share ? given->url : QString();
    // Without a new target the former one stays, so a detour through another scene does not lose
    // the way back.
    if (given && given->previousScene)
        m_backTarget = given->previousScene;
    chooseHeadlineAndAddress();

    m_webView.stopAnimations();
    // didHide() left the view transparent. A kept page has to be made visible here, as no loading
    // will reveal it; a new one waits for reveal().
    m_webView.setAlpha(m_address.isEmpty() ? 1 : 0);
    if (!m_address.isEmpty()) {
        m_indicatorTimer = clock().after(indicatorDelay, whileShown(),
                                         [this] { ui.extension.setActivityIndicator(true, {.dim = 0}); });
    }
}

// Picks the headline by the way back first and by the former scene second, and completes an
// address that is given below the share address.
void PlayScene::chooseHeadlineAndAddress()
{
    const std::optional<Screen> former = ui.extension.formerScreen();
    if (m_playerBackground)
        m_playerBackground->remove();

    if (m_backTarget == Screen::Notifications) {
        app.gui.setHeadline(ui.text("notifications"));
    } else if (m_backTarget == Screen::Sessions) {
        app.gui.setHeadline(ui.text("quiz_library"));
    } else if (former == Screen::Taker) {
        app.gui.setHeadline("Vindolo");
        m_playerBackground = add<Group>();
        taker::addGradient(*m_playerBackground, ui, app.stylesheets.taker(), ui.device.width());
        // The background has just been added on top and would cover the page.
        m_webView.toFront();
    } else if (former == Screen::ClassStats) {
        app.gui.setHeadline(ui.text("quiz_stats"));
    } else {
        app.gui.setHeadline(ui.text("quiz_library"));
        app.storage.updateSessionIndex = true;
        return; // the address is a full one
    }
    // An empty address must stay empty: with the prefix it would count as a page to load, and the
    // kept page would be lost.
    if (!m_address.isEmpty())
        m_address.prepend(app.storage.shareUrl());
}

void PlayScene::didShow()
{
    // The handle is kept so that willHide() can stop a slide still under way before it moves the
    // header back.
    m_headerSlide = app.gui.top().animate({.y = -headerRetreat, .time = headerTime});
    app.menu.setVisible(device().isDesktop());
    app.gui.setButtonLabels(bar::back);
    app.gui.showButtonBar();
    onButton(bar::back, [this] { goBack(); });

    m_webView.loaded.connect(whileShown(), [this](const QString &) { reveal(); });
    m_webView.failed.connect(whileShown(), [this](const QString &) {
        endWait();
        ui.dialogs.alert("alert_error", "alert_network_error");
    });
    if (m_address.isEmpty())
        ui.extension.block(false);
    else
        load();
}

void PlayScene::willHide()
{
    endWait();
    input().dismissKeyboard();
    m_headerSlide.cancel();
    app.gui.top().animate({.y = 0, .time = headerTime});
    app.menu.setVisible(true);
}

void PlayScene::didHide()
{
    m_webView.stop();
    m_webView.setAlpha(0);
}

// The address goes through the same test as the page's links, since it may itself stand for a
// channel, a quiz or another target that the application handles. Just the kind Load reaches the
// web view.
void PlayScene::load()
{
    const QString address = introduced(m_address, site(), app.storage.user().token,
                                       app.storage.data.settings.voiceOver == Toggle::On, app.storage.version());
    const WebLink link = linkFor(address, site());
    if (link.kind == WebLink::Kind::Load)
        return m_webView.request(address);
    endWait();
    follow(link, m_address); // the system's browser does not get the token
}

/// Answers whether the page may go there.
bool PlayScene::judge(const QString &address)
{
    // A message is obeyed and the address is still judged as a link. follow() does nothing for
    // Load and Ignore, so it can be called for every kind.
    if (const auto message = messageIn(address, site()))
        obey(*message);
    const WebLink link = linkFor(address, site());
    follow(link, address);
    return link.kind == WebLink::Kind::Load;
}

// Speaking comes first. Any other message leads to the share panel, which needs a current quiz;
// without one nothing happens.
void PlayScene::obey(const WebPageMessage &message)
{
    if (message.speak)
        ui.tts.speak(*message.speak);
    else if (app.storage.currentQuizData)
        leaveFor(Screen::Share, slideLeft(ShareParams{ShareParams::From::Play, message.battleId}));
}

void PlayScene::follow(const WebLink &link, const QString &address)
{
    const auto departTo = [this](Screen screen, const std::any &params) {
        // A later link replaces a departure still waiting: of two within 200 ms, the second
        // decides where to go.
        m_departure.cancel();
        m_departure = clock().after(departureDelay, whileShown(),
                                    [this, screen, params] { leaveFor(screen, slideRight(params)); });
    };
    switch (link.kind) {
    case WebLink::Kind::Load:
    case WebLink::Kind::Ignore: break;
    case WebLink::Kind::Browser: ui.engine.outside.openAddress(address); break;
    case WebLink::Kind::Channel: departTo(Screen::MyChannel, {}); break;
    case WebLink::Kind::Library:
        departTo(Screen::Library, link.subject.isEmpty() ? std::any() : LibraryParams{.userQuery = link.subject});
        break;
    case WebLink::Kind::Quiz:
        // The page fades while the quiz is being opened and returns if that fails. The way back is
        // handed on with the request.
        m_webView.fadeTo(0, 100ms);
        app.opener.open({.from = Opening::From::WebPage,
                         .quizId = link.subject,
                         .previousScene = m_backTarget,
                         .failed = whileShown().guard([this] { m_webView.fadeTo(1, 200ms); })});
        break;
    }
}

// Counted from the end of loading, the indicator goes at 900 ms and the page starts to appear at
// 1000 ms, so the two do not overlap.
void PlayScene::reveal()
{
    m_webView.animate({.alpha = 1, .time = 200ms, .delay = revealDelay, .owner = &whileShown()});
    clock().after(indicatorLinger, whileShown(), [this] { endWait(); });
}

void PlayScene::endWait()
{
    // The timer goes first, or the indicator could still come up after the wait has ended.
    // Repeated calls do no harm, as when a failed page is left.
    m_indicatorTimer.cancel();
    if (ui.extension.showsActivity())
        ui.extension.setActivityIndicator(false);
}

void PlayScene::goBack()
{
    m_webView.stop();
    // Without a target the way leads to the library as well, but with Back as its parameter; a
    // library named as the target gets none.
    leaveFor(m_backTarget.value_or(Screen::Library), slideRight(m_backTarget == Screen::Library ? std::any() : Back{}));
}

/// On the desktop the page fades out before the scene changes.
void PlayScene::leaveFor(Screen screen, const SceneChange &change)
{
    if (!device().isDesktop())
        return ui.extension.gotoScene(screen, change);
    // A reveal still waiting for its delay would bring the page back during the fade. The guard
    // ties the scene change to this visit, in case the scene is left some other way meanwhile.
    m_webView.stopAnimations();
    m_webView.fadeTo(0, leavingFade,
                     whileShown().guard([this, screen, change] { ui.extension.gotoScene(screen, change); }));
}

} // namespace vindolo
