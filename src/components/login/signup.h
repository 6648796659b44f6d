// The user name and password form, for signing in and for signing up.
#pragma once

#include "components/login/signInEvent.h"
#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "library/ui.h"

namespace vindolo {

namespace ws {
class Connect;
}

/// Says that there is no connection, when there is none.
bool requireConnection(Ui &ui);

/// Its origin is the middle of its top edge.
class SignupForm : public Group {
public:
    /// Where the e-mail field's centre lies; the sign-in state leaves that place free.
    static constexpr double emailY = 200;

    SignupForm(Group &parent, Ui &ui, ws::Connect &connect);

    void setEnabled(bool enabled);
    /// Switches between signing in and signing up.
    void setState();
    bool isLoginState() const { return !m_email->isVisible(); }
    void clearFields(const QString &lastUser);
    void showFields(Millis time = 200ms, Millis delay = 400ms) { fadeFields(1, time, delay); }
    void hideFields(Millis time = 200ms, Millis delay = 400ms) { fadeFields(0, time, delay); }
    /// Gives the keyboard to the first empty field.
    void focus();

    Signal<const SignInEvent &> event;
    Signal<> stateChanged;

private:
    TextInput &addField(double y, const QString &placeholder, bool isSecure);
    void fadeFields(double alpha, Millis time, Millis delay);
    void submit();

    Ui &m_ui;
    ws::Connect &m_connect;
    Group &m_fields;
    TextInput *m_username = nullptr;
    TextInput *m_password = nullptr;
    TextInput *m_email = nullptr;
    Button *m_submit = nullptr;
    Button *m_switch = nullptr;
};

} // namespace vindolo
