// A text on a canvas, wrapped at the width of its frame.
#pragma once

#include "components/editor/element.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace vindolo {

/// In shown units. The text's place and rotation are its element's.
struct TextParams {
    QString text;
    QString font = "Roboto-Regular";
    double size = 55;
    QColor color = black;
    std::optional<int> colorIndex = 11; ///< the swatch that the colour came from
    TextAlignment alignment = TextAlignment::Center;
    bool stroke = false; ///< the background flag
    double width = 600;
};

class TextElement : public CanvasElement {
public:
    /// What the background flag draws: a translucent box behind the text, or an outlined copy over it.
    enum class Backing { Box, Outline };

    TextElement(Group &parent, TextParams params, Backing backing = Backing::Box);
    /// Placed where a stored text was.
    TextElement(Group &parent, const CanvasObject &stored, Backing backing = Backing::Box);

    const TextParams &params() const { return m_params; }
    void setParams(TextParams params);
    /// The drawn text.
    Text &field() const { return m_field; }

    QRectF localBounds() const override { return m_field.localBounds(); }
    std::optional<CanvasObject> toStored() const override;

private:
    TextParams m_params;
    Backing m_backing;
    Text &m_field;
    Ref<Node> m_back;
};

} // namespace vindolo
