/*
 * Turns translation keys into texts and hands the finished alert to the engine, which calls back
 * with a button's position. The variants build on each other: confirm narrows ask to its second
 * button, and askForAccess uses confirm or a plain alert, depending on whether the settings page
 * can be opened.
 */
#include "library/dialogs.h"

namespace vindolo {

namespace {
constexpr int firstVersionWithSettingsPage = 8;
}

void Dialogs::alert(const QString &titleKey, const QString &messageKey)
{
    alertText(titleKey, m_language.text(messageKey));
}

void Dialogs::alert(const QString &titleKey, const QString &messageKey, Owner &owner, Action closed)
{
    alertText(titleKey, m_language.text(messageKey), owner, std::move(closed));
}

void Dialogs::alertText(const QString &titleKey, const QString &message)
{
    m_engine.alerts.show({m_language.text(titleKey), message, {m_language.text("ok")}});
}

void Dialogs::alertText(const QString &titleKey, const QString &message, Owner &owner, Action closed)
{
    // The position is dropped, as there is one button, and closed may be empty.
    m_engine.alerts.show({m_language.text(titleKey), message, {m_language.text("ok")}}, owner,
                         [closed = std::move(closed)](int) {
                             if (closed)
                                 closed();
                         });
}

void Dialogs::ask(const QString &titleKey, const QString &messageKey, const QStringList &buttonKeys, Owner &owner,
                  std::function<void(int)> answered)
{
    // Without a "cancel" key indexOf gives -1, which max turns into 0, the first button. With
    // {"cancel", "ios_settings"} it is 0 too; with "cancel" in second place it is 1.
    Alert alert{
        m_language.text(titleKey), m_language.text(messageKey), {}, std::max(int(buttonKeys.indexOf("cancel")), 0)};
    for (const QString &key : buttonKeys)
        alert.buttons += m_language.text(key);
    m_engine.alerts.show(alert, owner, std::move(answered));
}

void Dialogs::confirm(const QString &titleKey, const QString &messageKey, const QStringList &buttonKeys, Owner &owner,
                      Action confirmed)
{
    ask(titleKey, messageKey, buttonKeys, owner, [confirmed = std::move(confirmed)](int button) {
        if (button == 1)
            confirmed();
    });
}

void Dialogs::askToLeaveUnsaved(Owner &owner, Action leave, Action stay)
{
    const Alert question{m_language.text("warning"),
                         m_language.text("unsaved_changes"),
                         {m_language.text("yes"), m_language.text("no")},
                         1};
    // Button 0 is "yes" and the 1 above makes "no" the Escape choice. Only stay is tested for
    // being empty, so leave must be set.
    m_engine.alerts.show(question, owner, [leave = std::move(leave), stay = std::move(stay)](int button) {
        if (button == 0)
            leave();
        else if (stay)
            stay();
    });
}

bool Dialogs::canOpenSettings() const
{
    const Device &device = m_engine.device;
    // Compares the major number alone: "10.3" gives 10, which passes, where comparing strings
    // would put it before "8". Text that is no number gives 0 and fails.
    return device.isIos() && device.platformVersion().section('.', 0, 0).toInt() >= firstVersionWithSettingsPage;
}

void Dialogs::askForAccess(const QString &messageKey)
{
    if (!canOpenSettings())
        return alert("alert_notice", messageKey);
    // The order matters: confirm acts on position 1, so "ios_settings" must stay second.
    confirm("alert_notice", messageKey, {"cancel", "ios_settings"}, m_owner,
            [this] { m_engine.outside.openAddress(appSettingsAddress); });
}

} // namespace vindolo
