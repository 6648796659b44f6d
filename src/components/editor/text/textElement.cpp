/*
 * Turns a stored text object into a drawn one and back. Both constructors go through setParams,
 * which restyles the field and rebuilds its backing; m_params holds the text's own values, and
 * toStored reads them from there. Storage keeps a top left corner while the live element is placed
 * by its centre, so the geometry helpers convert in both directions.
 */
#include "components/editor/text/textElement.h"

#include "components/editor/shared/geometry.h"
#include "components/editor/shared/swatches.h"
#include "components/editor/surface.h"
#include "data/colors.h"
#include "library/strokeText.h"

namespace vindolo {

namespace {
constexpr double fontScale = 1.3; // a shown font size against the stored one
constexpr QColor boxColor = grey(0, 0.3);

TextParams paramsOf(const CanvasObject &stored)
{
    TextParams params{.text = stored.content,
                      .color = storedColor(stored.color),
                      .colorIndex = stored.colorIndex,
                      .alignment = stored.align,
                      .stroke = stored.background};
    if (!stored.fontFamily.isEmpty())
        params.font = stored.fontFamily;
    // A stored 20 is shown at 26 and saved as 20 again. A size or width of zero, or an empty font
    // name, leaves the default of TextParams.
    if (stored.fontSize > 0)
        params.size = stored.fontSize * fontScale;
    if (stored.width > 0)
        params.width = stored.width * canvasScale;
    return params;
}

Align alignOf(TextAlignment alignment)
{
    constexpr std::array aligns{Align::Left, Align::Center, Align::Right};
    // The enum's value is the index, so the array must follow TextAlignment's order; at() throws
    // for a value past the end.
    return aligns.at(std::size_t(alignment));
}
} // namespace

TextElement::TextElement(Group &parent, TextParams params, Backing backing)
    : CanvasElement(parent, ObjectKind::Text), m_backing(backing), m_field(add<Text>({}, QString()))
{
    setParams(std::move(params));
}

TextElement::TextElement(Group &parent, const CanvasObject &stored, Backing backing)
    : TextElement(parent, paramsOf(stored), backing)
{
    // Must come before setPosition, whose argument reads rotation() to find the centre.
    setRotation(stored.cwAngle);
    setPosition(geometry::centreFrom(QPointF(stored.x, stored.y) * canvasScale,
                                     {m_params.width, stored.height * canvasScale}, rotation(), surface().size()));
}

void TextElement::setParams(TextParams params)
{
    m_params = std::move(params);
    // A face that this edition does not carry is drawn in the regular one, and stored again under its own name.
    TextStyle style{fontNamed(m_params.font).value_or(Font::Regular), m_params.size, m_params.color, m_params.width,
                    alignOf(m_params.alignment)};
    m_field.setStyle(style);
    m_field.setText(m_params.text);

    // The old backing fits the old text, so it goes, and a new one is built from the field just
    // laid out.
    if (m_back)
        m_back->remove();
    if (m_params.stroke && m_backing == Backing::Box) {
        m_back = add<Rect>({}, m_field.localBounds(), boxColor);
        m_back->toBack();
    } else if (m_params.stroke) {
        // Changes only the local copy, so m_params.color and with it toStored keep the chosen
        // colour.
        style.color = white;
        m_back = add<StrokeText>({}, m_params.text, style, black);
    }
}

std::optional<CanvasObject> TextElement::toStored() const
{
    CanvasObject text =
        storedBox("text", geometry::topLeftPos(position(), size(), rotation(), surface().size()), size());
    text.content = m_params.text;
    text.fontFamily = m_params.font;
    text.fontSize = m_params.size / fontScale;
    text.fontWeight = "regular";
    text.align = m_params.alignment;
    text.color = rgbToString(m_params.color);
    text.colorIndex = m_params.colorIndex;
    text.background = m_params.stroke;
    return text;
}

} // namespace vindolo
