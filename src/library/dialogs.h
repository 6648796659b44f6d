// Alerts by translation key.
#pragma once

#include "engine/engine.h"
#include "library/language.h"

namespace vindolo {

class Dialogs {
public:
    Dialogs(Engine &engine, const Language &language) : m_engine(engine), m_language(language) {}

    /// With the one button "ok".
    void alert(const QString &titleKey, const QString &messageKey);
    void alert(const QString &titleKey, const QString &messageKey, Owner &owner, Action closed);
    /// The same with a message that is a text already.
    void alertText(const QString &titleKey, const QString &message);
    void alertText(const QString &titleKey, const QString &message, Owner &owner, Action closed);

    /// Calls back with the button's position, from 0. Escape presses "cancel", or else the first.
    void ask(const QString &titleKey, const QString &messageKey, const QStringList &buttonKeys, Owner &owner,
             std::function<void(int)> answered);
    /// Two buttons; only the second calls back.
    void confirm(const QString &titleKey, const QString &messageKey, const QStringList &buttonKeys, Owner &owner,
                 Action confirmed);

    /// Work that has not been saved: "yes" leaves it behind, "no" (and Escape) stays with it.
    void askToLeaveUnsaved(Owner &owner, Action leave, Action stay = {});

    /// Explains how to allow the camera, the microphone or the like, and offers the system's settings where it can.
    void askForAccess(const QString &messageKey);
    /// Whether the system lets an application open its own page of the settings.
    bool canOpenSettings() const;

private:
    Engine &m_engine;
    const Language &m_language;
    Owner m_owner;
};

} // namespace vindolo
