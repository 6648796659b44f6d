// Single-line text fields and multi-line text boxes. They are ordinary nodes: they stack, fade, scale and are
// clipped like everything else, and they take the keyboard even while they are invisible.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/native/textBuffer.h"

namespace vindolo {

struct TextInputStyle {
    double width = 400;
    double height = 60;
    bool isMultiLine = false; ///< Return starts a line instead of submitting
    bool isSecure = false;    ///< shows dots, and cannot be copied from
    bool hasFrame = false;    ///< a white box with a thin outline; otherwise there is no background
    Font font = Font::Regular;
    double size = 34;
    QColor color = grey(0.15);
    Align align = Align::Left;
    double padding = 12;
    QString placeholder;
    /// The placeholder's own alpha; without one it is a faint share of the text's.
    std::optional<double> placeholderAlpha;
};

class TextInput : public Container {
public:
    TextInput(Group &parent, const TextInputStyle &style);

    const QString &text() const { return m_buffer.text(); }
    /// Puts the caret at the end and reports nothing. Setting the same text changes nothing.
    void setText(const QString &text);
    const TextInputStyle &style() const { return m_style; }
    void setStyle(const TextInputStyle &style);
    const QString &placeholder() const { return m_style.placeholder; }
    void setPlaceholder(const QString &placeholder);
    void setSize(double width, double height) override;
    /// One that is not editable can still be scrolled.
    void setEditable(bool editable);

    /// In UTF-16 units.
    int caret() const { return m_buffer.caret(); }
    void setCaret(int position) { setSelection(position, position); }
    void setSelection(int from, int to);
    const TextBuffer &buffer() const { return m_buffer; }

    void focus();
    bool hasFocus() const;

    /// What voice-over says in place of the characters typed, such as "dot" for a password.
    QString speak;
    /// Sees every key first; answers true to keep it from the input.
    std::function<bool(const Key &)> keyFilter;

    Signal<> began;
    Signal<const TextEdit &> edited;
    Signal<> caretMoved; ///< by the user, edits included
    Signal<> submitted;
    Signal<> ended;

    bool handleKey(const Key &key) override;
    void keyboardFocusChanged(bool focused) override;

private:
    bool handleTouch(const Touch &touch);
    bool handleShortcut(const Key &key);
    std::optional<int> destinationOf(const Key &key) const;
    void insert(QString text);
    void report(const TextEdit &edit);
    void moveCaret(int position, bool selecting);
    void focusNeighbour(int direction);
    void refresh();
    bool scrollBy(QPointF step);

    TextInputStyle m_style;
    TextBuffer m_buffer;
    Rect &m_frame;
    Container &m_window;
    Group &m_sheet;
    Group &m_selection;
    Text &m_placeholder;
    Text &m_text;
    Rect &m_caret;
    bool m_editable = true;
    QPointF m_scroll;
    QPointF m_lastTouch;
    Handle m_blink;
};

} // namespace vindolo
