/*
 * Checks a change of login data, sends it and leaves once the user has seen the confirmation.
 * submit gets a verdict on the typed text, send makes the request, and confirm shows the success
 * and starts the way out. m_isSending is set before the request and makes the button listener
 * ignore presses; it is cleared on failure only, because success ends in leaving.
 */
#include "scenes/changeLogin.h"

#include "components/profile/rules.h"
#include "components/shared/tabletInset.h"
#include "library/storage.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
// These values are the row numbers given to the form, so their order must match the rows listed in
// the constructor.
enum Row { Email, OldPassword, NewPassword, Confirmation };

constexpr FormStyle formStyle{.top = 270,
                              .pitch = 185,
                              .labelSize = 37,
                              .labelInset = 20,
                              .boxOffset = 85,
                              .boxHeight = 90,
                              .cornerRadius = 15,
                              .fadeLine = 110};
constexpr auto leaveDelay = 500ms;
constexpr auto fieldFade = 100ms;
constexpr auto firstFadeDelay = 550ms; // once the screen has slid up
constexpr auto menuFadeDelay = 100ms;
constexpr auto hideFadeDelay = 100ms; // once the screen has started to slide down
} // namespace

ChangeLoginScene::ChangeLoginScene(Group &parent, Context &context) : AppScene(parent, context)
{
    const QString optional = ui.text("optional");
    const std::vector<FormRow> rows{
        {.label = ui.text("email"), .text = app.storage.user().email},
        {.label = ui.text("old_password"), .isSecure = true},
        {.label = ui.text("new_password"), .placeholder = optional, .isSecure = true},
        {.label = ui.text("confirm_new_password"), .placeholder = optional, .isSecure = true},
    };
    m_form = &add<Group>(tabletInset(device())).add<ScrollingForm>({}, ui, rows, formStyle);
    // The backdrop is added after the form but moves itself to the back, so it does not cover the
    // fields.
    m_form->endTypingOn(addBackdrop());
}

void ChangeLoginScene::willShow()
{
    app.gui.setHeadline(ui.text("change_login"));
    // The fields are made invisible at once, so that the delayed fade below starts from nothing.
    m_form->fadeFields(0, 0ms);
    m_form->fadeFields(1, fieldFade, firstFadeDelay);
}

void ChangeLoginScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::submit);
    app.gui.showButtonBar();
    // Any button but submit leaves. During a request both are ignored, so it can neither be sent
    // twice nor be abandoned from the bar.
    onButton([this](const QString &button) {
        if (!m_isSending)
            button == bar::submit ? submit() : leave();
    });
    onMenu([this](const MenuEvent &event) {
        if (event.kind == MenuEvent::Kind::WillShow) {
            input().dismissKeyboard();
            m_form->fadeFields(0, fieldFade);
            m_form->scrollTo(Email, {}, ScrollingForm::Fading::Off);
        } else if (event.kind == MenuEvent::Kind::WillHide) {
            m_form->fadeFields(1, fieldFade, menuFadeDelay);
        }
    });
    ui.extension.block(false);
}

void ChangeLoginScene::willHide()
{
    input().dismissKeyboard();
    m_form->fadeFields(0, fieldFade, hideFadeDelay);
    // The request's callback is tied to whileShown() and cannot be relied on once the screen
    // hides, so the indicator is taken down here.
    if (m_isSending)
        ui.extension.setActivityIndicator(false);
}

void ChangeLoginScene::didHide()
{
    ui.extension.removeScenes({Screen::ChangeLogin});
}

// A blank old password raises no alert: the focus moves to its row and nothing is sent. The other
// fields are judged together by loginChangeOf, against the stored address.
void ChangeLoginScene::submit()
{
    const auto text = [this](Row row) { return m_form->field(row).text(); };
    if (utils::isBlank(text(OldPassword)))
        return m_form->focusRow(OldPassword);
    m_form->endTyping();

    const auto [verdict, changes] =
        profile::loginChangeOf({text(Email), text(NewPassword), text(Confirmation)}, app.storage.user().email);
    // Only Send reaches the service; the other verdicts show an alert and leave the form as it is.
    switch (verdict) {
        using enum profile::LoginChange::Verdict;
    case PasswordsDiffer: return ui.dialogs.alert("warning", "alert_password_confirmation");
    case EmailMissing: return ui.dialogs.alert("warning", "alert_email_not_valid");
    case Unchanged: return ui.dialogs.alert("alert_notice", "alert_no_changes");
    case Send: return send(changes);
    }
}

void ChangeLoginScene::send(const UserChanges &changes)
{
    m_isSending = true;
    ui.extension.setActivityIndicator(true);
    app.ws.startAction(whileShown());
    const ws::Credentials credentials{app.storage.user().username, m_form->field(OldPassword).text()};
    // The changes are copied into the callback because it outlives this call. An empty user means
    // failure: the flag and the indicator are reset, so the form can be submitted again.
    app.ws.user.changeLogin(credentials, changes, whileShown(), [this, changes](const std::optional<User> &user) {
        if (user)
            return confirm(changes);
        m_isSending = false;
        ui.extension.setActivityIndicator(false);
    });
}

void ChangeLoginScene::confirm(const UserChanges &changes)
{
    m_form->field(Email).setText(app.storage.user().email);
    const bool hasEmail = !changes.email.isEmpty();
    // If both values are set, one combined text is used. With only a password, the message is the
    // "alert_changed_your" text, a space and the word for "password" in lower case.
    const QString message =
        hasEmail && !changes.password.isEmpty()
            ? ui.text("alert_changed_email_password")
            : ui.text("alert_changed_your") + ' ' + ui.text(hasEmail ? "email" : "password").toLower();
    ui.dialogs.alertText("alert_notice", message, whileShown(), [this] {
        // The screen leaves by itself, and nothing, not even the side menu, may be opened in between: this share
        // keeps touches away until the scene change holds them.
        m_leaving = ui.extension.holdTouches();
        ui.extension.setActivityIndicator(false);
        clock().after(leaveDelay, whileShown(), [this] { leave(); });
    });
}

void ChangeLoginScene::leave()
{
    app.gui.hideButtonBar();
    ui.extension.gotoScene(Screen::Profile, {Effect::SlideDown, 800ms});
    // Released only after gotoScene has been called, so that no touch slips in between. On the way
    // out by the back button no hold was taken.
    m_leaving.release();
}

} // namespace vindolo
