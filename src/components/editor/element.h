// An object on a live canvas: a text, a photo, an icon, the photo credit or the sound icon.
#pragma once

#include "data/canvas.h"
#include "engine/display/group.h"

namespace vindolo {

class CanvasSurface;

/// What can be added or edited. Elements are Text, Image (photos and icons), Sound or Tag (the photo credit).
enum class ObjectKind { Text, Image, Sound, Effects, Info, Tag };
using ObjectKinds = std::vector<ObjectKind>;

/// Its position is its centre, measured from the centre of its surface.
class CanvasElement : public Group {
public:
    /// The parent is a surface.
    CanvasElement(Group &parent, ObjectKind type) : Group(parent), m_type(type) {}

    ObjectKind type() const { return m_type; }
    CanvasSurface &surface() const;
    /// An Image that is no icon.
    virtual bool isPhoto() const { return false; }

    virtual void setHighlighted(bool) {}
    /// Nothing for what is only stored as part of the flattened picture.
    virtual std::optional<CanvasObject> toStored() const = 0;

protected:
    /// The start of a stored object: its type, a corner and a size in shown units, and this element's rotation.
    CanvasObject storedBox(const QString &objectType, QPointF corner, QSizeF size) const;

private:
    ObjectKind m_type;
};

} // namespace vindolo
