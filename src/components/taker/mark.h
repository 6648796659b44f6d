// The tick and the cross that mark an answer.
#pragma once

#include "library/ui.h"

namespace vindolo {

/// Right is a green tick and Wrong a red cross. The white ones give nothing away: a tick in a poll, and a cross in a
/// quiz that keeps its answers to itself.
enum class MarkKind { Right, Wrong, Chosen, Undisclosed };

/// Starts on its first frame; `play` draws it.
class Mark : public Sprite {
public:
    Mark(Group &parent, const Ui &ui, MarkKind kind);

    MarkKind kind() const { return m_kind; }
    /// Shows it fully drawn.
    void complete();

private:
    MarkKind m_kind;
};

} // namespace vindolo
