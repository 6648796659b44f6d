// Edits one text of a canvas at a time, and remembers the last look for the next new text.
#pragma once

#include "components/editor/surface.h"
#include "components/editor/text/arrows.h"

namespace vindolo {

/// Its parent has the coordinates of the surface that is being edited.
class CanvasTextInput : public Group {
public:
    CanvasTextInput(Group &parent, Ui &ui, TextElement::Backing backing = TextElement::Backing::Box);

    /// Adds an empty text at the centre and opens it.
    TextElement &create(CanvasSurface &surface);
    /// Adds a stored text, and leaves it closed.
    TextElement &load(CanvasSurface &surface, const CanvasObject &stored);
    /// Opens a text for typing, with the cursor at its end.
    void edit(TextElement &element);
    /// A text that is left blank is removed.
    void close();
    /// The text that is open, if any.
    TextElement *current() const { return m_element; }

    // These change the open text, and the next new one on the same kind of canvas.
    void setColor(const QColor &color, int swatch);
    void setFontSize(double size);
    void setAlignment(TextAlignment alignment);
    void setStroke(bool stroke);

    /// The text has got the keyboard (true), or lost it.
    Signal<bool> keyboard;
    /// The text had outgrown its canvas and has this font size now.
    Signal<double> shrunk;

private:
    using Change = std::function<void(TextParams &)>;

    TextParams &defaultsOf(const CanvasSurface &surface) { return m_defaults.at(surface.isAnswer() ? 1 : 0); }
    void restyle(const Change &change);
    void resize(TextElement &element, const Change &change = {});
    void listenToKeyboard(TextInput &box);

    Ui &m_ui;
    TextElement::Backing m_backing;
    std::array<TextParams, 2> m_defaults;
    Ref<TextElement> m_element;
    Ref<TextFrame> m_frame;
    Owner m_whileOpen;
};

} // namespace vindolo
