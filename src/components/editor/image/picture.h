// A photo or an icon on a canvas.
#pragma once

#include "components/editor/element.h"
#include "components/editor/shared/geometry.h"
#include "engine/display/image.h"

namespace vindolo {

class PictureElement : public CanvasElement {
public:
    /// A photo, or with a name an icon; at the picture's own size.
    PictureElement(Group &parent, const Picture &picture, QString iconName = {});

    /// Null for a name that no set holds.
    static PictureElement *addIcon(CanvasSurface &surface, const QString &name, const QColor &color);
    static PictureElement *addStoredIcon(CanvasSurface &surface, const CanvasObject &glyph);

    bool isPhoto() const override { return m_iconName.isEmpty(); }
    /// Does nothing to a photo.
    void setColor(const QColor &color);
    /// Sizes it to the canvas, and takes it back to where it was first placed.
    void fit(geometry::Fit fit, Millis time);

    void setSize(double width, double height) override { m_image.setSize(width, height); }
    void setHighlighted(bool highlighted) override;
    std::optional<CanvasObject> toStored() const override;

private:
    QString m_iconName;
    Image &m_image;
    geometry::Pose m_initial;
    QSizeF m_initialSize;
};

} // namespace vindolo
