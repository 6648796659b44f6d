/*
 * Signs the user in through an outside provider, by one of two routes. Facebook on a mobile device
 * goes through Fb; the rest open the account site in a web view, whose addresses are judged one by
 * one until a short-lived token turns up, which the web service exchanges for a user. Once Started
 * has been emitted, results pass through end(), which stops the button's pulse and the watchdog by
 * releasing m_attempt.
 */
#include "components/login/sso.h"

#include "components/login/fb.h"
#include "components/login/signup.h"
#include "engine/native/webView.h"
#include "engine/net/address.h"
#include "ws/connect.h"

namespace vindolo {

// `id` picks the icon and is the service name reported in events; `segment` goes into the account
// site's path. They differ for Google: "google" and "google_oauth2".
struct SsoRow::Provider {
    const char *id;
    const char *segment;
};

namespace {
constexpr double buttonPitch = 130;
constexpr double buttonScale = 0.9;
constexpr auto pulsePeriod = 800ms;
constexpr auto watchdogTime = 8000ms;
constexpr auto fadeTime = 100ms;

double barHeightOn(const Device &device)
{
    return device.isDesktop() ? 60 : 80;
}
} // namespace

// The order decides: a refusal comes before a token, and a token before a mere return to the web
// site. A token may stand in the fragment, so '#' is turned into a query separator first:
// "/done#short_lived_token=abc" becomes "/done?short_lived_token=abc", and after an existing '?'
// it becomes '&'.
SignOnStep signOnStepAt(const QString &address, const QString &webSite, const QString &accountSite)
{
    using enum SignOnStep::Kind;
    if (address.contains("denied="))
        return {Denied};
    // Any page could put the words into its address; only our own two sites are believed.
    if (address.contains("short_lived_token") && (isSameHost(address, webSite) || isSameHost(address, accountSite)))
        return {Token,
                queryValue(QString(address).replace('#', address.contains('?') ? '&' : '?'), "short_lived_token")};
    return {isSameHost(address, webSite) ? Returning : Continue};
}

SsoRow::SsoRow(Group &parent, Ui &ui, ws::Connect &connect, Fb &fb)
    : Group(parent), m_ui(ui), m_connect(connect), m_fb(fb)
{
    // Static, because the press handlers keep references to these entries long after the
    // constructor has returned.
    static constexpr std::array providers{Provider{"facebook", "facebook"}, Provider{"twitter", "twitter"},
                                          Provider{"google", "google_oauth2"}, Provider{"unilogin", "unilogin"}};
    // Centres four buttons on the origin: -195, -65, 65 and 195.
    double x = -1.5 * buttonPitch;
    for (const Provider &provider : providers) {
        auto &button = add<Image>({.x = std::exchange(x, x + buttonPitch), .scale = buttonScale},
                                  ui.asset(QString("share/") + provider.id), 128, 128);
        button.setName(provider.id);
        button.onPress({.pressed =
                            [this, &button] {
                                // Without a connection the button gives no sign of being pressed,
                                // but its release still reaches start(), which explains the
                                // reason.
                                if (!m_enabled || !m_ui.reachability.hasConnection)
                                    return;
                                button.setAlpha(0.7);
                                m_ui.sfx.play(Sound::button2);
                            },
                        .released =
                            [this, &provider, &button] {
                                button.setAlpha(1);
                                if (m_enabled)
                                    start(provider, button);
                            },
                        .cancelled = [&button] { button.setAlpha(1); }});
    }
}

void SsoRow::start(const Provider &provider, Image &button)
{
    if (!requireConnection(m_ui))
        return event.emit({SignInEvent::Kind::Failed});
    // On a desktop Facebook takes the web route like the others.
    const bool usesBridge = provider.id == QLatin1String(provider::facebook) && device().isMobile();
    // This leaves before Started is emitted, so no closing event is owed to the screen.
    if (m_ui.engine.settings.value(usesBridge ? "socialNetwork" : "accountSite").isEmpty())
        return m_ui.alertNotSupported(provider.id);

    // One pulse is 400 ms up to full scale and 400 ms back to 0.9.
    clock().every(pulsePeriod, m_attempt, [&button] {
        button.animate({.scale = buttonScale + 0.1, .time = pulsePeriod / 2},
                       [&button] { button.animate({.scale = buttonScale, .time = pulsePeriod / 2}); });
    });
    event.emit({SignInEvent::Kind::Started});
    m_ui.tts.speak(provider.id + (' ' + m_ui.text("sign_in")));
    if (!usesBridge)
        return openWebSignIn(provider);

    // The watchdog does not call the sign-in off, so a late success still counts. It waits while the network's own
    // page is on screen: the user is then busy signing in.
    clock().every(watchdogTime, m_attempt, [this] {
        // The check comes round again: if the network's page is open at 8 s and gone by 16 s, the
        // error is reported at 16 s. end() then releases m_attempt, and this timer with it.
        if (stage().system().childCount() == 0)
            end({SignInEvent::Kind::Error});
    });
    // Owned by the row rather than by m_attempt, since the watchdog's end() releases the latter.
    m_fb.signIn(*this, [this](const std::optional<User> &user) { finish(provider::facebook, user); });
}

void SsoRow::openWebSignIn(const Provider &provider)
{
    const QString webSite = m_ui.engine.settings.value("webSite");
    const QString accountSite = m_ui.engine.settings.value("accountSite");
    const QRectF area = device().visibleArea().adjusted(0, barHeightOn(device()), 0, 0);

    // Transparent until the first page has loaded, so the user does not look at an empty view.
    Group &page = m_ui.extension.frontLayer().add<Group>({.alpha = 0});
    m_page = page;
    addCloseBar(page);
    auto &view = page.add<WebView>({.x = area.center().x(), .y = area.center().y()}, m_ui.engine.outside, area.width(),
                                   area.height());
    view.loaded.connect(page, [&page](const QString &) { page.fadeTo(1, fadeTime); });
    view.failed.connect(page, [this](const QString &) { closePage([this] { end({SignInEvent::Kind::Error}); }); });
    view.allows = [=, this, &page, service = QString(provider.id)](const QString &address) {
        const SignOnStep step = signOnStepAt(address, webSite, accountSite);
        switch (step.kind) {
        // The page is hidden but the address may still load, so that a token in a following
        // address is seen.
        case SignOnStep::Kind::Returning: page.fadeTo(0, fadeTime); return true;
        case SignOnStep::Kind::Continue: return true;
        case SignOnStep::Kind::Denied: closePage([this] { end({SignInEvent::Kind::Failed}); }); break;
        case SignOnStep::Kind::Token:
            // The exchange waits until the page has faded out. An empty token skips it and ends as
            // an Error.
            closePage([this, service, token = step.token] {
                if (token.isEmpty())
                    return finish(service, std::nullopt);
                m_connect.exchangeShortLivedToken(
                    token, *this, [this, service](const std::optional<User> &user) { finish(service, user); });
            });
        }
        return false;
    };
    // The account site's setting has to end in a slash, as the path is simply appended. The
    // redirect leads to the web site, whose host signOnStepAt() recognises.
    view.request(withQuery(accountSite + "users/auth/" + provider.segment,
                           {{"create_own_channel", "1"}, {"vd_redirect_uri", webSite}}));
}

void SsoRow::addCloseBar(Group &page)
{
    QRectF strip = device().visibleArea();
    strip.setHeight(barHeightOn(device()));
    page.add<Rect>({}, strip, grey(0.2)).setSwallowsTouches(true);
    auto &close =
        page.add<Button>({.x = strip.right() - 70, .y = strip.center().y()}, "X",
                         ButtonStyle{.width = 140, .height = strip.height(), .label = {.size = strip.height() * 0.7}});
    close.pressed.connect(page, [this] { m_ui.sfx.play(Sound::button2); });
    close.released.connect(page, [this] { closePage([this] { end({SignInEvent::Kind::Failed}); }); });
}

void SsoRow::closePage(Action then)
{
    // Emptying m_page first lets just one caller close the page. A second one, say a load failure
    // during the fade after "X", returns here and its `then` is dropped, so one page does not
    // report two results.
    Group *page = std::exchange(m_page, {});
    if (!page)
        return;
    page->stopAnimations();
    page->fadeTo(0, fadeTime, [page, then = guard(std::move(then))]() mutable {
        page->remove();
        then();
    });
}

void SsoRow::destroy()
{
    // No event is emitted here, unlike in end().
    m_attempt.release();
    if (m_page)
        m_page->remove();
}

void SsoRow::finish(const QString &service, const std::optional<User> &user)
{
    end(user ? SignInEvent{SignInEvent::Kind::Succeeded, SignInWay::Sso, *user, service}
             : SignInEvent{SignInEvent::Kind::Error});
}

void SsoRow::end(const SignInEvent &result)
{
    // Released before the event goes out: a listener that starts a new attempt at once would
    // otherwise lose its timers.
    m_attempt.release();
    event.emit(result);
}

} // namespace vindolo
