// The work in hand that has not been saved yet, so that whatever leads away from it (the side menu, the window's close
// on the desktop edition, a screen's own Back) asks the user first, with one question.
#pragma once

#include "library/dialogs.h"

namespace vindolo {

class UnsavedWork {
public:
    explicit UnsavedWork(Dialogs &dialogs) : m_dialogs(dialogs) {}

    /// While the owner lives, as a screen's `whileShown`, `isUnsaved` tells whether leaving now would lose work.
    void watch(Owner &owner, std::function<bool()> isUnsaved);
    bool isUnsaved() const;
    /// Leaves at once when nothing would be lost; otherwise asks `unsaved_changes` for as long as the work is in hand,
    /// and leaves only on "yes". While the question is up, another way out (a second close of the window) waits for
    /// its answer instead of asking again.
    void askBeforeLeaving(Action leave);

private:
    Dialogs &m_dialogs;
    std::function<bool()> m_isUnsaved;
    Owner *m_watcher = nullptr;
    bool m_isAsking = false;
    std::weak_ptr<void> m_watcherLife;
};

} // namespace vindolo
