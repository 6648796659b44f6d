/*
 * Holds text, caret and anchor as one state, which the history copies whole. Edits go through
 * replaceSelection(), while undo and redo trade the current state between two stacks; each returns
 * the change for the caller to report.
 */
#include "engine/native/textBuffer.h"

#include <QTextBoundaryFinder>

#include <utility>

namespace vindolo {

namespace {
constexpr std::size_t longestHistory = 100;
}

void TextBuffer::reset(const QString &text)
{
    *this = {};
    m_state = {text, int(text.size()), int(text.size())};
}

void TextBuffer::moveTo(int position, bool selecting)
{
    // Position 1 inside a two-unit emoji snaps back to 0.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    characters.setPosition(std::clamp(position, 0, int(text().size())));
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    m_state.caret = std::max(int(characters.position()), 0);
    if (!selecting)
        m_state.anchor = m_state.caret;
}

int TextBuffer::neighbour(Unit unit, int direction) const
{
    const bool byWord = unit == Unit::Word;
    QTextBoundaryFinder finder(byWord ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text());
    finder.setPosition(caret());
    const auto wanted = direction < 0 ? QTextBoundaryFinder::StartOfItem : QTextBoundaryFinder::EndOfItem;
    // Words also have boundaries around spaces; counting only ends on the way right takes "ab cd"
    // from 0 to 2, then 5.
    while ((direction < 0 ? finder.toPreviousBoundary() : finder.toNextBoundary()) >= 0) {
        if (!byWord || finder.boundaryReasons().testFlag(wanted))
            return int(finder.position());
    }
    return direction < 0 ? 0 : int(text().size());
}

void TextBuffer::selectWordAt(int position)
{
    // One further on, so that a word's first letter selects that word, not the one before.
    moveTo(position + 1);
    moveTo(neighbour(Unit::Word, -1));
    moveTo(neighbour(Unit::Word, +1), true);
}

TextEdit TextBuffer::replaceSelection(const QString &added)
{
    TextEdit edit{selectionStart(), selectionEnd() - selectionStart(), added};
    if (edit.deleted == 0 && added.isEmpty())
        return edit;
    const bool isLetter = edit.deleted == 0 && added.size() == 1 && !added[0].isSpace();
    // Letters typed in a row share one saved state; a space, a paste or a moved caret starts
    // another.
    if (!isLetter || edit.start != m_typingAt)
        m_undo.push_back(m_state);
    if (m_undo.size() > longestHistory)
        m_undo.erase(m_undo.begin());
    m_redo.clear();

    m_state.text.replace(edit.start, edit.deleted, added);
    m_state.caret = m_state.anchor = edit.start + int(added.size());
    m_typingAt = isLetter ? m_state.caret : -1;
    return edit;
}

TextEdit TextBuffer::restore(std::vector<State> &from, std::vector<State> &to)
{
    if (from.empty())
        return {};
    to.push_back(std::exchange(m_state, from.back()));
    from.pop_back();
    m_typingAt = -1;
    // Reported as a replacement of the whole text.
    return {0, int(to.back().text.size()), text()};
}

} // namespace vindolo
