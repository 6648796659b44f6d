/*
 * Builds an off face and an on face once, and afterwards changes state by showing one and hiding
 * the other. A press goes through setOn and then emits the new state, while a direct call of setOn
 * stays silent.
 */
#include "engine/widgets/switch.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace vindolo {

Switch::Switch(Group &parent, const SwitchStyle &style, bool on)
    : Group(parent), m_isRadio(style.kind == SwitchStyle::Kind::Radio), m_offFace(add<Group>()), m_onFace(add<Group>())
{
    m_size = {style.size, style.size};
    // The touch area is a fifth larger than the nominal size: 57.6 for 48.
    setHitArea(style.size * 1.2, style.size * 1.2);
    // The picture for the on state alone decides between pictures and drawn faces.
    if (style.on) {
        m_offFace.add<Image>({}, style.off, style.size, style.size);
        m_onFace.add<Image>({}, style.on, style.size, style.size);
    } else {
        drawFaces(style);
    }
    setOn(on);
    onPress({.released = [this] {
        // A radio button that is already on stays on, and still reports the press.
        setOn(m_isRadio || !m_on);
        toggled.emit(m_on);
    }});
}

void Switch::drawFaces(const SwitchStyle &style)
{
    const double size = style.size;
    const double line = size / 9;
    for (Group *face : {&m_offFace, &m_onFace}) {
        const bool on = face == &m_onFace;
        switch (style.kind) {
        case SwitchStyle::Kind::Sliding:
            face->add<Rect>({}, size * 1.7, size, on ? style.color : grey(0.75), size / 2);
            // At a size of 48 the knob has a radius of about 21.3 and sits 16.8 to either side of
            // the middle.
            face->add<Circle>({.x = size * (on ? 0.35 : -0.35)}, size / 2 - line / 2, white);
            break;
        case SwitchStyle::Kind::Checkbox:
            face->add<Rect>({}, size - line, size - line, on ? style.color : white, line).setStroke(style.color, line);
            if (on) {
                const QPolygonF tick(
                    {QPointF(-0.25, 0) * size, QPointF(-0.07, 0.18) * size, QPointF(0.26, -0.19) * size});
                face->add<Line>({}, tick, white, line);
            }
            break;
        case SwitchStyle::Kind::Radio:
            face->add<Circle>({}, (size - line) / 2, transparent).setStroke(style.color, line);
            if (on)
                face->add<Circle>({}, size / 4, style.color);
            break;
        }
    }
}

void Switch::setOn(bool on)
{
    m_on = on;
    m_onFace.setVisible(on);
    m_offFace.setVisible(!on);
    // Turning a sibling off ends here, so the loop below does not call itself back and forth.
    if (!on || !m_isRadio)
        return;
    for (Node *sibling : parent()->children()) {
        if (auto *other = dynamic_cast<Switch *>(sibling); other && other != this && other->m_isRadio)
            other->setOn(false);
    }
}

} // namespace vindolo
