// The text being edited, with its caret, selection and undo history. It knows nothing of drawing.
#pragma once

#include <QString>

#include <vector>

namespace vindolo {

/// One change: `deleted` units went from `start`, and `added` came in their place.
struct TextEdit {
    int start = 0;
    int deleted = 0;
    QString added;
};

/// Positions count UTF-16 units, and never lie inside a character.
class TextBuffer {
public:
    enum class Unit { Character, Word };

    const QString &text() const { return m_state.text; }
    int caret() const { return m_state.caret; }
    int selectionStart() const { return std::min(m_state.caret, m_state.anchor); }
    int selectionEnd() const { return std::max(m_state.caret, m_state.anchor); }
    bool hasSelection() const { return m_state.caret != m_state.anchor; }
    QString selection() const { return text().mid(selectionStart(), selectionEnd() - selectionStart()); }

    /// Starts afresh, with the caret at the end.
    void reset(const QString &text);
    void moveTo(int position, bool selecting = false);
    /// The position one unit before (-1) or after (+1) the caret.
    int neighbour(Unit unit, int direction) const;
    void selectWordAt(int position);

    TextEdit replaceSelection(const QString &added);
    TextEdit undo() { return restore(m_undo, m_redo); }
    TextEdit redo() { return restore(m_redo, m_undo); }

private:
    struct State {
        QString text;
        int caret = 0;
        int anchor = 0;
    };

    TextEdit restore(std::vector<State> &from, std::vector<State> &to);

    State m_state;
    std::vector<State> m_undo;
    std::vector<State> m_redo;
    int m_typingAt = -1; // letters typed one after another are undone together
};

} // namespace vindolo
