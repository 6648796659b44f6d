// Typing into a text on a canvas. The keys go to a text box that is never seen; this draws that box's caret and
// selection where they fall in the drawn text.
#pragma once

#include "components/editor/text/textElement.h"
#include "engine/native/textInput.h"

namespace vindolo {

/// Its parent has the coordinates of the text's element.
class TextCursor : public Group {
public:
    /// Starts at the end of the text.
    TextCursor(Group &parent, TextElement &element);

    TextInput &box() const { return m_box; }

    /// The number of characters before the cursor; an emoji is one, however it is composed.
    int index() const;
    void moveTo(int position);
    void moveToPoint(QPointF onStage);

    /// It blinks by itself while the box has the keyboard.
    void start();
    void stop();
    /// Follows a change in the drawn text.
    void refresh();

private:
    QList<int> boundaries() const;
    bool filterKey(const Key &key);

    Ref<TextElement> m_element;
    TextInput &m_box;
    Group &m_selection;
    Rect &m_mark;
    Handle m_blink;
};

} // namespace vindolo
