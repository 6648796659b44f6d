/*
 * Guards one piece of work at a time: a new watch replaces the one before.
 */
#include "library/unsavedWork.h"

namespace vindolo {

void UnsavedWork::watch(Owner &owner, std::function<bool()> isUnsaved)
{
    m_isUnsaved = std::move(isUnsaved);
    m_watcher = &owner;
    m_isAsking = false; // a question for earlier work has gone with it
    m_watcherLife = owner.life();
}

bool UnsavedWork::isUnsaved() const
{
    // The owner's life is tested first, because the predicate may refer to things that died with
    // it; a dead owner means nothing to lose.
    return !m_watcherLife.expired() && m_isUnsaved && m_isUnsaved();
}

void UnsavedWork::askBeforeLeaving(Action leave)
{
    if (!isUnsaved())
        return leave();
    if (std::exchange(m_isAsking, true))
        return;
    const auto answered = [this] { m_isAsking = false; };
    m_dialogs.askToLeaveUnsaved(
        *m_watcher,
        [answered, leave = std::move(leave)] {
            answered();
            leave();
        },
        answered);
}

} // namespace vindolo
