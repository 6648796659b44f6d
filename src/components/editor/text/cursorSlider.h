// The grip below a text that moves its cursor: sliding along it goes through the text, and a tap on either half steps
// one character. It can also demonstrate itself.
#pragma once

#include "components/editor/text/cursor.h"
#include "library/ui.h"

namespace vindolo {

class CursorSlider : public Group {
public:
    /// `outline` is the text's frame, which lights up when the guide starts.
    CursorSlider(Group &parent, Ui &ui, TextElement &element, TextCursor &cursor, Rect &outline);

    /// Explains the grip in an alert, then shows a pointer sliding along it. Ignored while it runs.
    void showCursorGuide();
    /// The guide has taken the keyboard, and will give it back.
    bool isGuiding() const { return m_isGuiding; }
    /// What it draws; it takes touches well around that.
    const Image &grip() const { return m_grip; }

private:
    void slide(const Touch &touch);
    void letGo(const Touch &touch);
    void demonstrate();
    void walkCursor();

    Ui &m_ui;
    Ref<TextElement> m_element;
    TextCursor &m_cursor;
    Rect &m_outline;
    Image &m_grip;
    Ref<Image> m_pointer;
    int m_startIndex = 0;
    bool m_isSliding = false;
    bool m_isGuiding = false;
};

} // namespace vindolo
