// Builds an answer layout: a canvas for each answer, with its guide text, its add button and its right/wrong switch.
// The question statistics use it too, with the buttons hidden.
#pragma once

#include "components/editor/shared/addObject.h"
#include "components/editor/surface.h"
#include "engine/widgets/switch.h"

namespace vindolo {

class Storage;

/// Its origin is the box's centre.
class AnswerCell : public Group {
public:
    AnswerCell(Group &parent, Group &buttons, Ui &ui, const StyleSheet &sheet, AnswerLayout layout, int index);

    /// It clips, and its children are placed from its centre.
    CanvasSurface &surface() const { return m_surface; }
    AddButton &plus() const { return m_plus; }
    Switch &correctToggle() const { return m_switch; }

    void hideGuide(Millis time = 300ms);
    /// One box of the layout is being edited: this one, or another.
    void setEditable(bool editable, ObjectKind kind, bool animated);
    /// No box is being edited any more.
    void dismiss();
    void setEnabled(bool enabled);

    /// A touch has begun on an empty spot of the box.
    Signal<> touched;

private:
    void showGuide();
    void setActive(bool active);

    Rect &m_background;
    CanvasSurface &m_surface;
    Text &m_guide;
    Switch &m_switch;
    AddButton &m_plus;
    bool m_isEnabled = true;
};

/// x counts as on the stage, and y from the middle of the answer area.
class Templates : public Group {
public:
    /// Makes the layout the one built last, which a new question starts with.
    Templates(Group &parent, Ui &ui, Storage &storage, const StyleSheet &sheet, AnswerLayout layout);

    AnswerLayout templateType() const { return m_layout; }
    const std::vector<AnswerCell *> &cells() const { return m_cells; }
    /// Every box's add button and switch. A host may hide the group, or move it further to the front.
    Group &buttons() const { return m_buttons; }

    /// Dims every box but one.
    void setFocus(int index, ObjectKind kind, bool animated = false);
    void clearFocus();

    /// A box and the kind that its add button asks for; no kind after a touch on the box itself.
    Signal<int, std::optional<ObjectKind>> addObject;
    /// An add button was pressed to end the editing.
    Signal<> dismissed;
    Signal<> switched;

private:
    AnswerLayout m_layout;
    Group &m_buttons;
    std::vector<AnswerCell *> m_cells;
};

} // namespace vindolo
