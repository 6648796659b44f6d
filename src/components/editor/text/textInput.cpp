/*
 * Keeps at most one text of a canvas open for typing. edit() puts a frame with a cursor over the
 * text and ties its listeners to m_whileOpen, so that close() can drop them together. Typing,
 * dragging the frame and the style setters all work on a copy of the text's params, which
 * setParams() puts back, and a text that has grown too high is shrunk on the way. Style changes
 * also go into one of two sets of defaults, for answers or for other canvases, from which create()
 * starts the next text.
 */
#include "components/editor/text/textInput.h"

#include "components/editor/shared/geometry.h"
#include "components/editor/shared/toolBox.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double answerShare = 0.75;
constexpr double smallestFont = 4;
constexpr auto openingTime = 500ms; // the tap that opened the text must not take the keyboard from it
} // namespace

CanvasTextInput::CanvasTextInput(Group &parent, Ui &ui, TextElement::Backing backing)
    : Group(parent), m_ui(ui), m_backing(backing)
{}

TextElement &CanvasTextInput::create(CanvasSurface &surface)
{
    // A copy, so that the width and centring forced on an answer here do not reach the defaults.
    TextParams params = defaultsOf(surface);
    if (surface.isAnswer()) {
        params.width = surface.width() * answerShare;
        params.alignment = TextAlignment::Center;
    }
    auto &element = surface.add<TextElement>({}, params, m_backing);
    toolBox::place(element);
    edit(element);
    return element;
}

TextElement &CanvasTextInput::load(CanvasSurface &surface, const CanvasObject &stored)
{
    // The loaded look becomes the default for new texts on this kind of canvas, except for font
    // size and width, which stay as they were.
    auto &element = surface.add<TextElement>({}, stored, m_backing);
    toolBox::place(element);
    resize(element);

    TextParams &defaults = defaultsOf(surface);
    defaults.alignment = element.params().alignment;
    defaults.color = element.params().color;
    defaults.colorIndex = element.params().colorIndex;
    defaults.stroke = element.params().stroke;
    return element;
}

void CanvasTextInput::edit(TextElement &element)
{
    // Without this check, reopening a text that is still blank would make close() remove the very
    // element about to be edited.
    if (m_element == &element)
        return;
    close();
    m_element = element;
    m_frame = add<TextFrame>({}, m_ui, element);
    m_frame->reshaped.connect(m_whileOpen, [this](double width) {
        if (m_element)
            resize(*m_element, [width](TextParams &params) { params.width = width; });
    });
    // The listeners go on before the box takes the focus, so that signals raised by focusing are
    // passed on too.
    listenToKeyboard(m_frame->cursor().box());
    resize(element);
    m_frame->cursor().box().focus();
}

void CanvasTextInput::listenToKeyboard(TextInput &box)
{
    box.began.connect(m_whileOpen, [this] { keyboard.emit(true); });
    box.ended.connect(m_whileOpen, [this] { keyboard.emit(false); });
    box.edited.connect(m_whileOpen, [this, &box](const TextEdit &) {
        if (m_element)
            resize(*m_element, [&box](TextParams &params) { params.text = box.text(); });
    });
    clock().after(openingTime, m_whileOpen, [this] {
        input().unconsumedTap.connect(m_whileOpen, [this](const Tap &) { input().dismissKeyboard(); });
    });
    // Whoever types on after picking a colour means this text.
    input().keys.connect(m_whileOpen, [this, &box](const Key &key) {
        // False leaves the key to others: no text is open, something already has the keyboard, or
        // it is a release or Escape.
        if (!m_element || input().keyboardFocus() || !key.isDown || key.code == Qt::Key_Escape)
            return false;
        // The key arrived before the box had the focus, so it is handed on explicitly, or the
        // first character would be lost.
        box.focus();
        return box.handleKey(key);
    });
}

void CanvasTextInput::close()
{
    m_whileOpen.release();
    // Both members are emptied before their old objects are used, so code called from here finds
    // no open text, and a second close() does nothing.
    if (TextFrame *frame = std::exchange(m_frame, {}))
        frame->close();
    if (TextElement *element = std::exchange(m_element, {}); element && utils::isBlank(element->params().text))
        element->remove();
}

// Applies the change, if there is one, and then shrinks the font by at most one step when the text
// is higher than its surface. The height has to be read after setParams(). The smaller size goes
// to the text and to the listeners of shrunk, not to the defaults.
void CanvasTextInput::resize(TextElement &element, const Change &change)
{
    TextParams params = element.params();
    if (change) {
        change(params);
        element.setParams(params);
    }
    if (element.height() > element.surface().height() && params.size > smallestFont) {
        params.size = geometry::shrunkFontSize(params.size);
        element.setParams(params);
        shrunk.emit(params.size);
    }
    if (m_frame)
        m_frame->update();
}

// Runs the change twice, on the defaults and on the open text, rather than copying one to the
// other, so that the text's wording and width stay out of the defaults. With no text open, not
// even the defaults change.
void CanvasTextInput::restyle(const Change &change)
{
    if (!m_element)
        return;
    change(defaultsOf(m_element->surface()));
    TextParams params = m_element->params();
    change(params);
    // Only a new font size is checked against the canvas height here; for other changes it is
    // enough to update the frame.
    const bool needsRoom = params.size != m_element->params().size;
    m_element->setParams(params);
    needsRoom ? resize(*m_element) : m_frame->update();
}

void CanvasTextInput::setColor(const QColor &color, int swatch)
{
    restyle([&](TextParams &params) {
        params.color = color;
        params.colorIndex = swatch;
    });
}

void CanvasTextInput::setFontSize(double size)
{
    restyle([size](TextParams &params) { params.size = size; });
}

void CanvasTextInput::setAlignment(TextAlignment alignment)
{
    restyle([alignment](TextParams &params) { params.alignment = alignment; });
}

void CanvasTextInput::setStroke(bool stroke)
{
    restyle([stroke](TextParams &params) { params.stroke = stroke; });
}

} // namespace vindolo
