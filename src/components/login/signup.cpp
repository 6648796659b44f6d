/*
 * Builds one form for both signing in and signing up, and submits it to the web service. The
 * visibility of the e-mail field is the state itself: setState() flips it, and the labels, the
 * checks and the choice of web call follow from it. A submission that passes its checks emits
 * Started, then Succeeded or Failed once the service has answered.
 */
#include "components/login/signup.h"

#include "library/utils.h"
#include "ws/connect.h"

namespace vindolo {

namespace {
constexpr double formWidth = 480;
constexpr double fieldHeight = 68;
constexpr double fieldPitch = 85;
// Counted in bytes, not in characters; see submit().
constexpr int shortestPassword = 4;
constexpr double desktopLabelLift = -7; // the desktop's font sits lower in its line
} // namespace

// When this returns false the user has already been told, so a caller need not show a message of
// its own.
bool requireConnection(Ui &ui)
{
    if (ui.reachability.hasConnection)
        return true;
    ui.dialogs.alertText("alert_no_connection",
                         ui.text("you_need_network_connection") + ". " + ui.text("alert_check_connection_try_again"));
    ui.reachability.ping();
    return false;
}

// The fields sit in a group of their own that starts transparent, so they can be faded without the
// two buttons; they stay unseen until showFields() or setEnabled() fades them in.
SignupForm::SignupForm(Group &parent, Ui &ui, ws::Connect &connect)
    : Group(parent), m_ui(ui), m_connect(connect), m_fields(add<Group>({.alpha = 0}))
{
    m_username = &addField(emailY - 2 * fieldPitch, ui.text("username"), false);
    m_password = &addField(emailY - fieldPitch, ui.text("password"), true);
    m_email = &addField(emailY, "Email", false);
    m_password->speak = "dot";

    m_username->submitted.connect(*this, [this] {
        if (!utils::isBlank(m_username->text()))
            m_password->focus();
    });
    // The return key leads from field to field. In the sign-in state the password is the last one
    // and submits; when signing up it passes on to the e-mail, whose own return key just closes
    // the keyboard.
    m_password->submitted.connect(*this, [this] {
        if (utils::isBlank(m_password->text()))
            return;
        if (!isLoginState())
            return m_email->focus();
        input().dismissKeyboard();
        submit();
    });
    m_email->submitted.connect(*this, [this] { input().dismissKeyboard(); });

    constexpr QColor green = rgb255(67, 176, 116);
    m_submit = &add<Button>({.y = 305}, QString(),
                            ButtonStyle{.width = formWidth,
                                        .height = 90,
                                        .cornerRadius = 8,
                                        .fill = green,
                                        .pressedFill = green.darker(112),
                                        .label = {Font::Light, 40},
                                        .labelOffsetY = device().isDesktop() ? desktopLabelLift : 0});
    m_submit->pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button6); });
    m_submit->released.connect(*this, [this] { submit(); });
    m_switch =
        &add<Button>({.y = 400}, QString(), ButtonStyle{.width = formWidth, .label = {Font::Light, 40, palette::link}});
    m_switch->pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button2); });
    m_switch->released.connect(*this, [this] { setState(); });
    // Both buttons were made with empty labels, and this gives them their first ones. As the call
    // toggles, an e-mail field that is visible gets hidden, which opens the form for signing in.
    setState();
}

TextInput &SignupForm::addField(double y, const QString &placeholder, bool isSecure)
{
    return m_fields.add<TextInput>({.y = y}, TextInputStyle{.width = formWidth,
                                                            .height = fieldHeight,
                                                            .isSecure = isSecure,
                                                            .hasFrame = true,
                                                            .size = 36,
                                                            .padding = 16,
                                                            .placeholder = placeholder});
}

void SignupForm::setState()
{
    // Otherwise the keyboard would stay open for a field that is about to vanish.
    if (m_email->hasFocus())
        input().dismissKeyboard();
    // The argument is the old state, while the labels below read the new one. From signing in, the
    // hidden field is shown, isLoginState() turns false, and the buttons read "sign_up" and
    // "sign_in".
    m_email->setVisible(isLoginState());
    m_submit->setLabel(m_ui.text(isLoginState() ? "sign_in" : "sign_up"));
    m_switch->setLabel(m_ui.text(isLoginState() ? "sign_up" : "sign_in"));
    stateChanged.emit();
}

void SignupForm::setEnabled(bool enabled)
{
    // Compared before the button changes, so a repeated call with the same value does not start a
    // fade or reveal fields that are hidden on purpose.
    if (m_submit->isEnabled() != enabled)
        fadeFields(enabled ? 1 : 0, 100ms, 0ms);
    m_submit->setEnabled(enabled);
    m_switch->setEnabled(enabled);
    for (TextInput *field : {m_username, m_password, m_email})
        field->setEditable(enabled);
}

void SignupForm::clearFields(const QString &lastUser)
{
    m_username->setText(lastUser);
    m_password->setText({});
    m_email->setText({});
}

void SignupForm::focus()
{
    (m_username->text().isEmpty() ? m_username : m_password)->focus();
}

void SignupForm::fadeFields(double alpha, Millis time, Millis delay)
{
    // A fade may still be waiting out its 400 ms delay, and would later undo the new one.
    m_fields.stopAnimations();
    m_fields.animate({.alpha = alpha, .time = time, .delay = delay});
}

void SignupForm::submit()
{
    // A blank field ends the attempt silently. The e-mail is skipped while it is hidden, so its
    // leftover text cannot block signing in.
    for (const TextInput *field : {m_username, m_password, m_email}) {
        if (field->isVisible() && utils::isBlank(field->text()))
            return;
    }
    const QString email = m_email->text();
    if (!isLoginState() && !(email.contains('@') && email.contains('.')))
        return m_ui.dialogs.alert("warning", "alert_email_not_valid");
    if (!requireConnection(m_ui))
        return;
    if (utils::byteCount(m_password->text()) < shortestPassword)
        return m_ui.dialogs.alert("warning", "password_to_short");

    event.emit({SignInEvent::Kind::Started});
    // The way is fixed at the moment of submitting, so the report stays right even if the form is
    // switched before the answer. A failure carries a default User.
    const auto report = [this,
                         way = isLoginState() ? SignInWay::Login : SignInWay::Signup](const std::optional<User> &user) {
        event.emit({user ? SignInEvent::Kind::Succeeded : SignInEvent::Kind::Failed, way, user.value_or(User())});
    };
    if (isLoginState())
        m_connect.login({m_username->text(), m_password->text()}, *this, report);
    else
        m_connect.signUp({email, m_username->text(), m_password->text()}, *this, report);
}

} // namespace vindolo
