// The four provider buttons, and the web sign-in behind them.
#pragma once

#include "components/login/signInEvent.h"
#include "library/ui.h"

namespace vindolo {

class Fb;
namespace ws {
class Connect;
}

/// What an address means to the web sign-in.
struct SignOnStep {
    enum class Kind { Continue, Returning, Denied, Token };

    Kind kind = Kind::Continue;
    QString token; ///< may be empty, when the address names a token without giving one
};
SignOnStep signOnStepAt(const QString &address, const QString &webSite, const QString &accountSite);

class SsoRow : public Group {
public:
    SsoRow(Group &parent, Ui &ui, ws::Connect &connect, Fb &fb);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Closes a web sign-in that is still open, without a result.
    void destroy();
    /// Makes the next web sign-in forget the provider's account.
    static void signOut(Ui &ui) { ui.engine.outside.deleteCookies(); }

    Signal<const SignInEvent &> event;

private:
    struct Provider;

    void start(const Provider &provider, Image &button);
    void openWebSignIn(const Provider &provider);
    void addCloseBar(Group &page);
    void closePage(Action then);
    void finish(const QString &service, const std::optional<User> &user);
    void end(const SignInEvent &result);

    Ui &m_ui;
    ws::Connect &m_connect;
    Fb &m_fb;
    bool m_enabled = true;
    Ref<Group> m_page;
    Owner m_attempt;
};

} // namespace vindolo
