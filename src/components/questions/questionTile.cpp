/*
 * Builds the tile from layers in one body, which can wobble while the tile itself is moved from
 * outside. The shadow has two uses: behind the picture at rest, and in front of it as a shade in
 * edit mode. m_whileEditing owns the wobble, the fade of the shade and the badge's handlers, so
 * releasing it ends them together.
 */
#include "components/questions/questionTile.h"

namespace vindolo {

namespace {
constexpr QSizeF shownSize = QuestionTile::pictureSize * QuestionTile::pictureScale;
constexpr double cornerRadius = 9; // that of the mask
// A little smaller than the picture, so that it shows only at the right and the bottom.
constexpr QSizeF shadowSize = QuestionTile::pictureSize * 1.7;
constexpr double shadowCorner = 8;
// To the right the shadow reaches 108.8 + 8 = 116.8, past the picture's 112; to the left it ends
// at 100.8 and stays hidden.
constexpr QPointF shadowOffset{8, 10};
constexpr QColor shadowColor = grey(0.3);
constexpr int wobbleReach = 3;
constexpr auto wobblePeriod = 40ms;
} // namespace

QuestionTile::QuestionTile(Group &parent, Ui &ui, Kind kind)
    : Group(parent), m_ui(ui), m_kind(kind), m_body(add<Group>())
{
    m_shadow = &m_body.add<Rect>({.x = shadowOffset.x(), .y = shadowOffset.y(), .alpha = 0.2}, shadowSize.width(),
                                 shadowSize.height(), shadowColor, shadowCorner);
    m_body.add<Rect>({}, shownSize.width(), shownSize.height(), grey(0.9), cornerRadius);
    m_picture = &m_body.add<Image>({}, Picture(), shownSize.width(), shownSize.height());
    if (kind == Kind::Add)
        setPicture(ui.asset("addQuestion"));

    m_badge = &m_body.add<Image>({.x = 73, .y = -107, .alpha = 0, .visible = kind == Kind::Question},
                                 ui.frame("index_delete"), 64, 64);
    m_badge->setHitArea(80, 80);
}

void QuestionTile::setPicture(const Picture &picture)
{
    // An empty picture leaves the current one in place.
    if (!picture)
        return;
    // The corners are cut once, since a masked group would cut them again in every frame of the wobble.
    const QImage mask = m_ui.pictures().pixels(m_ui.asset("overviewMask"));
    // setAlphaChannel() needs two images of equal size, so the picture takes the mask's. The
    // Alpha8 format makes Qt use the mask's alpha and not its brightness.
    QImage pixels =
        m_ui.pictures().pixels(picture).scaled(mask.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixels.setAlphaChannel(mask.convertToFormat(QImage::Format_Alpha8));
    m_picture->setPicture(Picture(pixels));
}

void QuestionTile::setPressed(bool pressed)
{
    setAlpha(pressed ? 0.7 : 1);
    m_shadow->setFill(pressed ? grey(0.2) : shadowColor);
}

void QuestionTile::setDoomed(bool doomed)
{
    m_shadow->setFill(doomed ? rgb(1, 0, 0) : shadowColor);
    m_shadow->setAlpha(doomed ? 0.5 : 0.3);
}

void QuestionTile::setEditing(bool editing)
{
    // Ends an earlier wobble first, so that a repeated call does not leave two timers running.
    m_whileEditing.release();
    m_badge->stopAnimations();
    m_badge->animate({.alpha = editing ? 1 : 0, .time = 100ms, .delay = 100ms});
    m_shadow->setPosition(editing ? QPointF() : shadowOffset);
    m_shadow->setAlpha(editing ? 0 : 0.2);
    if (!editing) {
        m_shadow->toBack();
        // The wobble may have left the body up to 3 off in each direction.
        m_body.setPosition(0, 0);
        return;
    }

    m_shadow->toFront();
    m_shadow->animate({.alpha = 0.3, .time = 200ms, .owner = &m_whileEditing});
    if (m_kind == Kind::Add)
        return;
    // The shade has just come to the front, so the badge must follow to lie above it.
    m_badge->toFront();
    // A release leaves the tile red until setDoomed(false) is called.
    m_badge->onPress(m_whileEditing, {.pressed = [this] { setDoomed(true); },
                                      .released = [this] { deletePressed.emit(); },
                                      .cancelled = [this] { setDoomed(false); }});
    clock().every(wobblePeriod, m_whileEditing, [this] { wobble(); });
}

void QuestionTile::wobble()
{
    // Each step aims at a spot around the origin, so the body does not drift away, and takes 39 ms
    // to end before the next one at 40.
    m_body.animate({.x = clock().random(-wobbleReach, wobbleReach),
                    .y = clock().random(-wobbleReach, wobbleReach),
                    .time = wobblePeriod - 1ms,
                    .owner = &m_whileEditing});
}

} // namespace vindolo
