#include "engine/native/modal.h"

#include "engine/display/shapes.h"
#include "engine/input/input.h"

namespace vindolo {

Modal::Modal(Group &parent, double dim) : Group(parent)
{
    add<Rect>({}, device().visibleArea(), grey(0, dim));
    m_panel = &add<Group>({.x = device().centerX(), .y = device().centerY()});
    setSwallowsTouches(true);
    after(0ms, [this] { input().cancelTouches(); }); // not from within the touch that may have opened this

    input().modalKeys.connect(*this, [this](const Key &key) {
        const Group &layer = *this->parent();
        if (layer.indexOf(*this) != layer.childCount() - 1)
            return false;
        const Node *typing = input().keyboardFocus();
        if (typing && typing->isInside(*this) && key.code != Qt::Key_Escape)
            return false;
        // Reported a moment later, so that the view beneath does not take the same key when this one closes.
        if (key.isDown && key.code == Qt::Key_Escape)
            after(0ms, [this] { rejected.emit(); });
        else if (key.isDown && (key.code == Qt::Key_Return || key.code == Qt::Key_Enter))
            after(0ms, [this] { accepted.emit(); });
        return true;
    });
}

} // namespace vindolo
