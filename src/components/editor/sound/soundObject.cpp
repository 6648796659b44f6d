/*
 * Shows the sound icon on a canvas, lets it be dragged, and converts its place to and from
 * storage. Stored places are the top-left corner in percent of the canvas, while the element is
 * positioned by its centre, so both conversions go through the geometry helpers with the same icon
 * size.
 */
#include "components/editor/sound/soundObject.h"

#include "components/editor/shared/drag.h"
#include "components/editor/shared/geometry.h"
#include "components/editor/surface.h"

namespace vindolo {

namespace {
constexpr QSizeF iconSize{128, 128};
constexpr double dragThreshold = 5;
constexpr double percent = 100;
} // namespace

SoundElement::SoundElement(Group &parent, Ui &ui, QString objectType)
    : CanvasElement(parent, ObjectKind::Sound),
      m_objectType(std::move(objectType)),
      m_ring(add<Circle>({.visible = false}, iconSize.width() / 2, transparent))
{
    m_ring.setStroke(palette::highlight, 5);
    add<Image>({.alpha = 0}, ui.frame("sound_icon")).fadeTo(1, 200ms);
}

void SoundElement::placeAsStored(const CanvasObject &stored)
{
    const QSizeF canvas = surface().size();
    // On a canvas 1000 by 600, a stored (10, 20) is the corner (100, 120).
    const QPointF corner = QPointF(stored.x * canvas.width(), stored.y * canvas.height()) / percent;
    setPosition(geometry::centreFrom(corner, iconSize, 0, canvas));
}

void SoundElement::setEnabled(bool enabled)
{
    // Released even when enabling, so that a second call does not leave two drag handlers.
    m_dragging.release();
    if (!enabled)
        return;
    // Each drag counts from where its own touch began, so that a tap after a save is no change.
    const auto origin = std::make_shared<QPointF>();
    // Both callbacks share the origin, which has to outlive this method.
    const auto follow = [this, origin](const Touch &touch) {
        // Measured in the parent, which does not move along with the icon.
        const QPointF travel = travelIn(*parent(), touch);
        setPosition(*origin + travel);
        // The icon follows smaller moves too, but only more than 5 along one axis marks the
        // surface as changed.
        if (std::max(std::abs(travel.x()), std::abs(travel.y())) > dragThreshold)
            surface().update = true;
    };
    onDrag(*this, m_dragging, {.began = [this, origin](const Touch &) { *origin = position(); }, .moved = follow});
}

void SoundElement::setHighlighted(bool highlighted)
{
    m_ring.setVisible(highlighted);
}

std::optional<CanvasObject> SoundElement::toStored() const
{
    const CanvasSurface &canvas = surface();
    // The reverse of placeAsStored(): a corner at 100 on a width of 1000 becomes 10000 / 1000 =
    // 10.
    const QPointF corner = geometry::topLeftPos(position(), iconSize, 0, canvas.size()) * percent;
    CanvasObject audio;
    audio.objectType = m_objectType;
    audio.x = corner.x() / canvas.width();
    audio.y = corner.y() / canvas.height();
    // The addresses of the sound are kept by the surface, not by this element.
    audio.resourceUrl = canvas.soundResourceUrl;
    audio.altResourceUrls = canvas.altResourceUrls;
    return audio;
}

} // namespace vindolo
