#include "library/unsavedWork.h"

namespace vindolo {

void UnsavedWork::watch(Owner &owner, std::function<bool()> isUnsaved)
{
    m_isUnsaved = std::move(isUnsaved);
    m_watcher = &owner;
    m_watcherLife = owner.life();
}

bool UnsavedWork::isUnsaved() const
{
    return !m_watcherLife.expired() && m_isUnsaved && m_isUnsaved();
}

void UnsavedWork::askBeforeLeaving(Action leave)
{
    isUnsaved() ? m_dialogs.askToLeaveUnsaved(*m_watcher, std::move(leave)) : leave();
}

} // namespace vindolo
