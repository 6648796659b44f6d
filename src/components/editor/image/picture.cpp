/*
 * Puts photos and tinted icons on a canvas, fits them to it and turns icons back into stored
 * objects. An empty icon name marks a photo, and that one test decides whether colour and storing
 * apply. The starting pose and size are kept beside the live ones, so that fit() can work from
 * them after the user has moved or resized the element.
 */
#include "components/editor/image/picture.h"

#include "components/editor/shared/swatches.h"
#include "components/editor/surface.h"
#include "data/colors.h"
#include "data/icons.h"

namespace vindolo {

namespace {
constexpr double highlightWidth = 5;
}

PictureElement::PictureElement(Group &parent, const Picture &picture, QString iconName)
    : CanvasElement(parent, ObjectKind::Image),
      m_iconName(std::move(iconName)),
      m_image(add<Image>({}, picture)),
      m_initialSize(picture.size())
{
    m_image.setName({});
    setName(isPhoto() ? "photo" : "icon " + m_iconName);
}

// The name is lowercased before the set is looked up, so case does not matter. Nothing is added to
// the canvas until the picture has opened.
PictureElement *PictureElement::addIcon(CanvasSurface &surface, const QString &name, const QColor &color)
{
    const QString id = name.toLower();
    const QString set = icons::getIconSetFromId(id);
    const Picture picture =
        set.isEmpty() ? Picture() : surface.stage().pictures().resource("assets/icons/" + set + '/' + id + ".png");
    if (!picture)
        return nullptr;
    auto &icon = surface.add<PictureElement>({}, picture, id);
    // These two speech bubbles start out white, whatever colour was asked for.
    icon.setColor(id == "bubbleleft" || id == "bubbleright" ? white : color);
    return &icon;
}

// Builds on addIcon() and then overrides its colour, size and place with the stored ones. The
// stored colour also replaces the white of a bubble.
PictureElement *PictureElement::addStoredIcon(CanvasSurface &surface, const CanvasObject &glyph)
{
    PictureElement *icon = addIcon(surface, glyph.content, black);
    if (!icon)
        return nullptr;
    const QSizeF size = QSizeF(glyph.width, glyph.height) * canvasScale;
    icon->setColor(glyph.color.contains("rgb") ? storedColor(glyph.color) : black);
    icon->setSize(size.width(), size.height());
    icon->setPosition(geometry::centreFrom(QPointF(glyph.x, glyph.y) * canvasScale, size, 0, surface.size()));
    icon->setRotation(glyph.cwAngle);
    // The restored pose and size become the starting ones, so a later fit() returns here and not
    // to the defaults of a new icon.
    icon->m_initial = {.position = icon->position(), .rotation = icon->rotation()};
    icon->m_initialSize = icon->size();
    return icon;
}

void PictureElement::setColor(const QColor &color)
{
    if (!isPhoto())
        m_image.setTint(color);
}

void PictureElement::fit(geometry::Fit fit, Millis time)
{
    // Measured from the initial size, not the current one, so fits do not build on each other: a
    // letterbox after a stretch has the original proportions again.
    const QSizeF target = geometry::fitted(m_initialSize, surface().size(), fit);
    if (time == 0ms) {
        setPosition(m_initial.position);
        setScale(m_initial.scale);
        setRotation(m_initial.rotation);
        return setSize(target.width(), target.height());
    }
    animate({.x = m_initial.position.x(),
             .y = m_initial.position.y(),
             .scale = m_initial.scale,
             .rotation = m_initial.rotation,
             .width = target.width(),
             .height = target.height(),
             .time = time,
             .easing = Easing::InOutQuad,
             .block = true});
}

void PictureElement::setHighlighted(bool highlighted)
{
    m_image.setStroke(palette::highlight, highlighted ? highlightWidth : 0);
}

std::optional<CanvasObject> PictureElement::toStored() const
{
    if (isPhoto())
        return std::nullopt;
    // The scale is folded into the stored size: 100 wide at a scale of 1.5 is stored as 150. The
    // corner is worked out with an angle of 0, as addStoredIcon() does on the way back.
    const QSizeF shown(width() * xScale(), height() * yScale());
    CanvasObject glyph = storedBox("glyph", geometry::topLeftPos(position(), shown, 0, surface().size()), shown);
    glyph.content = m_iconName;
    glyph.color = rgbToString(m_image.tint());
    return glyph;
}

} // namespace vindolo
