/*
 * Slides a panel in and out beside a dimmed stage and turns a chosen entry into a change of scene.
 * A choice passes through choose(), which may refuse it or ask first, then go(), which closes the
 * panel and waits, then navigate(), which switches the scene or opens the forum site. m_isOpen
 * tells whether the panel is out, m_isLeaving blocks further choices between go() and navigate(),
 * and m_moves owns the timers and animations that opening and closing must be able to cancel in
 * each other.
 */
#include "components/menu.h"

#include "components/menuPanel.h"
#include "engine/net/address.h"

namespace vindolo {

namespace {
constexpr double dockedX = -600;
constexpr auto slideTime = 600ms;
constexpr auto dimTime = 200ms;
// Counted from the choice. The panel starts to close at 200 ms, or at once for Screen::New, and
// slides for 600 ms, so the scene changes while it is still on its way out.
constexpr auto navigationDelay = 500ms;
constexpr auto sceneSlideTime = 550ms;
constexpr PerDevice buttonScale{.phone = 1, .tablet = 0.8};
constexpr PerDevice badgeScale{.phone = 0.8, .tablet = 0.65};
} // namespace

Menu::Menu(Group &parent, Ui &ui, Storage &storage, AvatarMaker makeAvatar)
    : Group(parent),
      m_ui(ui),
      m_storage(storage),
      m_makeAvatar(std::move(makeAvatar)),
      m_dimmer(add<Rect>({.alpha = 0}, device().contentArea(), black))
{
    // Only the beginning of a touch counts, so the rest of the same touch does not call hide()
    // again.
    m_dimmer.onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began && m_isOpen)
            hide();
        return true;
    });
    m_dimmer.setSwallowsTouches(true);

    m_panel = &add<MenuPanel>({}, ui);
    m_panel->setX(device().isDesktop() ? dockedX : -m_panel->span());
    m_panel->setForumVisible(storage.data.isTeacher); // the docked panel is in sight before it is first shown
    // The panel asks this at the press and again at the release.
    m_panel->isResponsive = [this] {
        return !m_isLeaving && (!device().isDesktop() || m_ui.extension.canChangeScene());
    };
    m_panel->chosen.connect(*this, [this](const MenuEntry &entry) { choose(entry); });
    // The docked panel is always in sight, so it follows the scenes by itself.
    ui.engine.scenes.willShow.connect(*this, [this](const QString &name) { m_panel->setActive(screenNamed(name)); });

    buildButton();
    // Only shows the stored count; setBadge() would also play the sound and bounce.
    showBadge(storage.data.badgeCount);
    storage.notifications.badgeChanged.connect(*this, [this](int count) { setBadge(count); });
}

void Menu::buildButton()
{
    auto &corner = add<Group>({.x = device().width() - 71, .y = 85, .visible = !device().isDesktop()});
    m_button = &corner.add<Image>({.scale = device().pick(buttonScale)}, m_ui.frame("menu_button"), 102, 102);
    m_button->setHitArea(130, 130);
    m_button->onPress(
        {.pressed = [this] { m_ui.sfx.play(Sound::button3); }, .released = [this] { m_isOpen ? hide() : show(); }});

    // A sibling of the button, so it does not turn with it, but its offset has to follow the
    // button's scale: 32 and -30 on a phone become 25.6 and -24 on a tablet.
    m_badge = &corner.add<Group>(
        {.x = 32 * m_button->xScale(), .y = -30 * m_button->xScale(), .scale = device().pick(badgeScale)});
    m_badge->add<Rect>({}, 66, 60, palette::badge, 18); // on the button's corner, so that the button can still be told
    m_badgeCount = &m_badge->add<Text>({}, "0", TextStyle{.size = 40});
}

void Menu::show()
{
    // A header that is already filled is kept, so a change of user has to go through setAvatar()
    // or removeAvatar().
    if (!m_panel->hasUser())
        setAvatar();
    m_panel->setForumVisible(m_storage.data.isTeacher);
    m_panel->setActive(m_ui.extension.currentScreen());
    input().dismissKeyboard();
    // m_isOpen therefore stays false on the desktop, and neither the dimmer nor go() calls hide()
    // there.
    if (device().isDesktop())
        return;

    m_isOpen = true;
    event.emit({MenuEvent::Kind::WillShow});
    m_ui.extension.block(false);
    // Drops what an unfinished hide() still has pending; its timers would otherwise bring back the
    // badge and clear the dimmer over an open panel.
    m_moves.release();
    m_badge->animate({.alpha = 0, .time = 50ms, .owner = &m_moves});
    m_button->animate({.rotation = 45, .time = slideTime, .easing = Easing::OutExpo, .owner = &m_moves},
                      [this] { m_ui.extension.block(false); });
    m_ui.tts.speak("menu");
    raiseDimmer(true);
    m_panel->animate({.x = 0, .time = slideTime, .easing = Easing::OutExpo, .owner = &m_moves});
}

void Menu::hide(bool sceneWillChange)
{
    if (device().isDesktop())
        return;
    m_isOpen = false;
    event.emit({MenuEvent::Kind::WillHide, sceneWillChange});
    m_ui.extension.block(false);
    m_moves.release();
    clock().after(900ms, m_moves, [this] { m_badge->setAlpha(1); });
    m_button->animate({.rotation = 0, .time = slideTime, .easing = Easing::OutExpo, .owner = &m_moves},
                      [this, sceneWillChange] {
                          // When go() closes the panel this runs at 800 ms, or at 600 ms for
                          // Screen::New, after navigate() has started the change at 500 ms, so it
                          // must leave the block alone.
                          if (!sceneWillChange)
                              m_ui.extension.block(false);
                      });
    clock().after(300ms, m_moves, [this] { raiseDimmer(false); });
    m_panel->animate({.x = -m_panel->span(), .time = slideTime, .easing = Easing::OutExpo, .owner = &m_moves});
}

void Menu::raiseDimmer(bool raised)
{
    // The fade does not belong to m_moves, so releasing that does not end it; the opposite fade
    // has to be stopped here.
    m_dimmer.stopAnimations();
    m_dimmer.fadeTo(raised ? 0.5 : 0, dimTime);
}

void Menu::choose(const MenuEntry &entry)
{
    // The forum entry has no screen and so never counts as the one already shown.
    if (entry.screen && entry.screen == m_ui.extension.currentScreen())
        return hide();
    m_ui.extension.block(false);
    if (m_storage.user().isGuest && entry.requiresSignUp) {
        after(300ms, [this] { showSignUpAlert(); });
        // The press has already marked the entry that is refused here, so the mark goes back.
        m_panel->setActive(m_ui.extension.currentScreen());
        return hide();
    }

    // The forum keeps the screen, and with it any work in hand. While the user is asked, the docked panel marks the
    // screen that she is on: "no" stays there, and "yes" marks the new one as it shows.
    if (entry.screen && m_ui.unsaved.isUnsaved()) {
        m_panel->setActive(m_ui.extension.currentScreen());
        hide();
        // The entry is an element of the panel's static table, so the reference outlives the
        // question and the delays in go().
        return m_ui.unsaved.askBeforeLeaving(guard([this, &entry] { go(entry); }));
    }
    go(entry);
}

void Menu::go(const MenuEntry &entry)
{
    m_isLeaving = true;
    const bool changesScene = entry.screen.has_value();
    if (entry.screen == Screen::New)
        m_ui.extension.removeScenes({Screen::New});
    after(entry.screen == Screen::New ? 0ms : 200ms, [this, changesScene] {
        if (m_isOpen) // not when it has closed to ask first
            hide(changesScene);
    });
    after(device().isDesktop() ? 0ms : navigationDelay, [this, &entry] {
        // Only a web view on the desktop's Play screen needs the fade; the change then follows 100
        // ms later, when the view is transparent.
        if (!device().isDesktop() || !webView || m_ui.extension.currentScreen() != Screen::Play)
            return navigate(entry);
        webView->fadeTo(0, 100ms);
        after(100ms, [this, &entry] { navigate(entry); });
    });
}

void Menu::navigate(const MenuEntry &entry)
{
    // Cleared before the forum's early return, so that the entries answer again on both ways out.
    m_isLeaving = false;
    if (!entry.screen) { // the screen stays, and with it the quiz that it may be working on
        m_panel->setActive(m_ui.extension.currentScreen());
        const QString path =
            withQuery("discourse_sso/sign_in_and_redirect_back", {{"authentication_token", m_storage.user().token}});
        return m_ui.openSite("teacherForum", path, m_ui.text(entry.key));
    }
    m_storage.currentQuizData.reset();
    m_storage.currentQuizId.clear();
    m_ui.extension.previousScene.reset();
    // The two parameter types differ, and the conditional needs a common one, hence std::any on
    // both sides.
    const std::any params = entry.screen == Screen::New ? std::any(NewParams{.load = true}) : std::any(FromMenu());
    m_ui.extension.gotoScene(*entry.screen, slideRight(params, sceneSlideTime));
}

void Menu::showBadge(int count)
{
    // A negative count becomes 0 and hides the badge; one above the limit shows as the limit.
    const int shown = std::clamp(count, 0, Notifications::largestBadge);
    m_panel->setCount(shown);
    m_badgeCount->setText(QString::number(shown));
    m_badge->setVisible(shown != 0);
}

void Menu::setBadge(int count)
{
    // The store and the application's icon get the count as it came; only the badges on the stage
    // are clamped.
    m_storage.data.badgeCount = count;
    showBadge(count);
    if (device().isMobile())
        m_ui.engine.outside.setBadge(count);
    if (count == 0)
        return;

    const double rest = device().pick(badgeScale);
    after(300ms, [this] { m_ui.sfx.play(Sound::bip); });
    m_badge->setScale(0.2);
    // On a phone the badge grows from 0.2 to 1.3, holds for 300 ms and settles at 0.8.
    m_badge->animate({.scale = rest + 0.5, .time = 500ms, .easing = Easing::OutBounce},
                     [this, rest] { m_badge->animate({.scale = rest, .time = 100ms, .delay = 300ms}); });
}

int Menu::getBadgeCount() const
{
    // Read back from the label, so this is the clamped count, which can differ from the stored
    // one.
    return m_badgeCount->text().toInt();
}

void Menu::setAvatar()
{
    // Removing first lets this be called again for another user without stacking two headers.
    m_panel->removeUser();
    m_panel->setUser(m_storage.user(), m_makeAvatar(m_panel->header()));
}

void Menu::removeAvatar()
{
    m_panel->removeUser();
}

void Menu::setLanguage()
{
    m_panel->setLanguage();
}

void Menu::showSignUpAlert()
{
    m_ui.dialogs.confirm("create_account", "please_sign_up", {"later", "sign_up"}, *this, [this] {
        const LoginParams params{.fromSignUpAlert = true};
        m_ui.extension.gotoScene(Screen::Login,
                                 device().isDesktop() ? SceneChange{.params = params} : slideLeft(params));
    });
}

} // namespace vindolo
