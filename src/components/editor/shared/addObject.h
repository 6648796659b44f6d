// The "+" at a canvas's corner. It fans out a button for each kind of object, and ends the editing while one is edited.
// It only signals; the host tells the editor.
#pragma once

#include "components/editor/element.h"
#include "engine/display/image.h"
#include "library/ui.h"

namespace vindolo {

/// Its origin is the centre of the "+". Its parts are named after their frames: "add_plus", "add_text", "info".
class AddButton : public Group {
public:
    /// More than two kinds bring the info button; a fourth stays hidden. A compact one opens into a row, not a fan.
    AddButton(Group &parent, Ui &ui,
              const ObjectKinds &kinds = {ObjectKind::Sound, ObjectKind::Text, ObjectKind::Image},
              bool compact = false);

    /// While this is off, touches are swallowed without effect.
    bool enabled = true;

    /// Shows that an object of this kind is being edited; without a kind it dismisses.
    void setEditObjectType(std::optional<ObjectKind> kind, bool immediate = false);
    void setInfoCompleted(bool completed);
    void setEffectAdded(bool added);
    /// Back to rest.
    void dismiss(Millis time = 550ms);

    /// A kind was chosen; the info button gives Info.
    Signal<ObjectKind> addObject;
    /// The "+" was released while a kind was being edited.
    Signal<> dismissed;

private:
    struct Entry {
        Image *button;
        QPointF openPlace;
    };

    void listen(Node &area, Image &face, std::optional<ObjectKind> kind);
    void toggle(std::optional<ObjectKind> kind);
    void openFan();
    void closeFan(bool immediate);
    void turnPlus(double rotation, Millis time);
    void tintPlusAfter(Millis delay);

    Ui &m_ui;
    std::vector<Entry> m_entries;
    Image *m_info = nullptr;
    Image *m_plus = nullptr;
    bool m_isOpen = false;
    std::optional<ObjectKind> m_edited;
    Handle m_tinting;
};

} // namespace vindolo
