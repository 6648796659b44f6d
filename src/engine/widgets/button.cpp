/*
 * Builds a button from a box, a picture and a label stacked in that order, and turns presses into
 * its three signals. showPressed() switches the look and `m_isDown` together, and that flag
 * decides whether the end of a press is reported.
 */
#include "engine/widgets/button.h"

#include "engine/display/stage.h"

namespace vindolo {

namespace {
constexpr double labelMargin = 12;
}

Button::Button(Group &parent, const QString &label, const ButtonStyle &style)
    : Group(parent),
      m_style(style),
      m_box(add<Rect>({}, style.width, style.height, style.fill, style.cornerRadius)),
      m_image(add<Image>({}, style.picture, style.width, style.height)),
      m_label(add<Text>({.y = style.labelOffsetY}, label, style.label))
{
    m_size = {style.width, style.height};
    // A width of 200 leaves the label 176; a limit set in the style wins.
    if (style.label.maxWidth <= 0)
        m_label.setMaxWidth(style.width - 2 * labelMargin);

    // A press that began while the button was disabled never set `m_isDown`, so its end stays
    // silent. If the button is disabled during a press, the release counts as cancelled.
    const auto lift = [this](const Signal<> &signal) {
        if (!m_isDown)
            return;
        showPressed(false);
        signal.emit();
    };
    onPress({.pressed =
                 [this] {
                     if (!m_enabled)
                         return;
                     showPressed(true);
                     pressed.emit();
                 },
             .released = [this, lift] { lift(m_enabled ? released : cancelled); },
             .cancelled = [this, lift] { lift(cancelled); }});
    stage().buttonCreated.emit(*this);
}

void Button::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_style.disabledAlpha == 1)
        return; // the parts' alpha stays with whoever set it
    // The parts fade rather than the button, whose own alpha belongs to whoever shows and hides it.
    const double alpha = enabled ? 1 : m_style.disabledAlpha;
    for (Node *part : std::initializer_list<Node *>{&m_box, &m_image, &m_label})
        part->setAlpha(alpha);
}

void Button::setFill(const QColor &color)
{
    m_style.fill = color;
    m_box.setFill(m_isDown ? m_style.pressedFill.value_or(color) : color);
}

void Button::showPressed(bool down)
{
    // Keeps the label's colour as it is at this moment, so that one set since the last press comes
    // back on release.
    if (down)
        m_style.label.color = m_label.style().color;
    const QColor ink = m_style.label.color;
    m_isDown = down;
    // Must follow the change of `m_isDown`, by which setFill() picks the colour.
    setFill(m_style.fill);
    m_label.setColor(down ? m_style.pressedLabel.value_or(withAlpha(ink, ink.alphaF() / 2)) : ink);
    if (m_style.pressedPicture)
        m_image.setPicture(down ? m_style.pressedPicture : m_style.picture);
}

} // namespace vindolo
