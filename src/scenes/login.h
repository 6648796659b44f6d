// The sign-in screen. Every sign-out ends here too.
#pragma once

#include "components/login/signInEvent.h"
#include "scenes/appScene.h"

namespace vindolo {

class SignupForm;
class SsoRow;

class LoginScene : public AppScene {
public:
    LoginScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void addRule(double y, const QString &text, double size);
    Text &addLink(double y, const QString &key, const TextStyle &style, const QString &path);
    void setEnabled(bool enabled);
    void handle(const SignInEvent &event);
    void signIn(const SignInEvent &event);
    void track(const SignInEvent &event);
    // Runs from a timer after a sign-out and at the start of a sign-in, in both cases before a new
    // user is stored.
    void signOutCleanup();

    Group &m_page;
    Group &m_panel;
    // This and the two pointers below are set in the constructor's body, once the panel's
    // background is in place, and are not null afterwards.
    SignupForm *m_form = nullptr;
    SsoRow *m_providers = nullptr;
    Text *m_forgot = nullptr;
    // The delayed cleanup of a sign-out; signOutCleanup cancels it on entry.
    Handle m_cleanup;
};

} // namespace vindolo
