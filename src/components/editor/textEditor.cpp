/*
 * Joins a sheet of controls to the CanvasTextInput that lies on the overlay. The slider, swatches
 * and tools change the open text through m_input, and showProperties() carries its params back to
 * the controls. opening() makes sure that there is a text, so edit() has to open an existing one
 * before it raises the panel. closing() closes the text again.
 */
#include "components/editor/textEditor.h"

#include "components/editor/shared/controls.h"
#include "components/editor/shared/swatches.h"
#include "components/editor/shared/toolBox.h"
#include "components/stylesheets.h"

namespace vindolo {

namespace {
constexpr double sizeRowY = 62;
constexpr double sliderX = -58;
constexpr double sliderWidth = 640;
constexpr double keyboardX = 330;
constexpr double ruleAbove = 126;
constexpr double paletteTop = 150;
constexpr double ruleBelow = 388;
constexpr auto keyboardFade = 150ms;

// Slider value 0 gives size 15, and 30 gives (30 + 10) * 1.5 = 60.
constexpr double sizeAt(double sliderValue)
{
    return (sliderValue + 10) * 1.5;
}

// The inverse of sizeAt(): the default size 55 gives 36.67 - 10 = 26.67. Change both together, or
// the slider will jump when a text is shown.
constexpr double sliderValueOf(double size)
{
    return size / 1.5 - 10;
}
} // namespace

TextEditor::TextEditor(Group &parent, const EditorServices &services, CanvasSurface &surface)
    : ToolPanel(parent, services, surface),
      m_input(overlay().add<CanvasTextInput>({}, m_ui)),
      m_slider(sheet().add<Slider>({.x = sliderX, .y = sizeRowY + device().offsetY() / 6},
                                   controls::slider(m_ui, sliderWidth, "slider_handleFrame", 0.9))),
      m_swatches(sheet().add<Swatches>({.y = paletteTop + device().offsetY() / 3}, m_ui))
{
    // The rules and the palette move down by a third of offsetY() and the size row by a sixth,
    // which keeps that row about midway between the sheet's top edge and the first rule.
    controls::addRule(sheet(), ruleAbove + device().offsetY() / 3);
    controls::addRule(sheet(), ruleBelow + device().offsetY() / 3);
    m_swatches.chosen.connect(*this, [this](const QColor &color, int number) { m_input.setColor(color, number); });
    sheet().onTap([this](const Tap &) {
        input().dismissKeyboard();
        return true;
    });
    buildSizeRow();
    buildTools();
}

void TextEditor::buildSizeRow()
{
    m_slider.touched.connect(*this, [this](Phase) {
        // Stores the new value and compares it with the old one, so a touch that leaves the slider
        // where it was does not set the font size again.
        if (std::exchange(m_sliderValue, m_slider.value()) != m_slider.value())
            m_input.setFontSize(sizeAt(m_sliderValue));
    });
    m_input.shrunk.connect(*this, [this](double size) { m_slider.setValue(sliderValueOf(size)); });

    auto &key = sheet().add<Image>({.x = keyboardX, .y = m_slider.y(), .rotation = 180}, m_ui.frame("keyboardDown"));
    const auto rest = [&key] { key.setTint(white); };
    const auto lower = [this, rest] {
        rest();
        input().dismissKeyboard();
    };
    key.onPress({.pressed = [&key] { key.setTint(grey(0.8)); }, .released = lower, .cancelled = rest});
    m_input.keyboard.connect(*this, [&key](bool isUp) {
        // Ends a fade that is still running, so that a quick change of the keyboard's state does
        // not leave two fades working on the same key.
        key.stopAnimations();
        key.fadeTo(isUp ? 1 : 0, keyboardFade);
    });
}

void TextEditor::buildTools()
{
    int position = 0;
    // Tools are placed in the order of these calls. The action runs only while a text is open, and
    // the controls are brought up to date after it.
    const auto addTool = [&](const QString &frame, const std::function<void(TextElement &)> &use) {
        return &controls::addTool(sheet(), m_ui, position++, frame, [this, use] {
            if (TextElement *text = m_input.current())
                use(*text);
            showProperties();
        });
    };
    addTool("layerUp", toolBox::layerUp);
    addTool("layerDown", toolBox::layerDown);
    // The order has to match the values of TextAlignment, because the index is cast to it here and
    // in showProperties().
    constexpr std::array alignFrames{"text_alignLeft", "text_alignCenter", "text_alignRight"};
    for (std::size_t index = 0; index < alignFrames.size(); ++index) {
        m_alignments.at(index) = addTool(alignFrames.at(index),
                                         [this, index](TextElement &) { m_input.setAlignment(TextAlignment(index)); });
    }
    m_background = addTool("text_stroke", [this](TextElement &text) { m_input.setStroke(!text.params().stroke); });
    addTool("thrash", [this](TextElement &text) {
        toolBox::thrash(text);
        // Takes down the frame and the listeners. The showProperties() call that follows each tool
        // then finds no open text and returns.
        m_input.close();
        selection.emit(nullptr);
        thrashed.emit();
    });
}

void TextEditor::showProperties()
{
    if (!m_input.current())
        return;
    const TextParams &params = m_input.current()->params();
    const auto light = [](Button &button, bool on) { button.setFill(on ? palette::green : controls::buttonFill); };
    m_slider.setValue(sliderValueOf(params.size));
    // Read back from the slider rather than computed, so that the next touch is compared with what
    // the slider really holds.
    m_sliderValue = m_slider.value();
    // A text without a swatch number is marked as swatch 0.
    m_swatches.mark(params.colorIndex.value_or(0));
    for (std::size_t index = 0; index < m_alignments.size(); ++index)
        light(*m_alignments.at(index), TextAlignment(index) == params.alignment);
    light(*m_background, params.stroke);
}

void TextEditor::opening()
{
    const StyleSheet &style = m_services.stylesheets.get();
    // Has to come before color() is asked below, so that the swatches already have the colours of
    // the current stylesheet.
    m_swatches.setStyleColors(style.color(StyleColor::QuestionText), style.color(StyleColor::AnswerText));

    // The text is there before the sheet is, so that no key is lost.
    TextElement &text = m_input.current() ? *m_input.current() : m_input.create(*surface());
    // A copy, because setColor() below replaces the params of the text.
    const TextParams params = text.params();
    const int colorIndex = params.colorIndex.value_or(0);
    // Gives the text the colour that its swatch has now; if the swatch has none, the text keeps
    // its own.
    if (const auto color = m_swatches.color(colorIndex))
        m_input.setColor(*color, colorIndex);
    // The text already has this alignment, but restyle() also writes it to the defaults for this
    // kind of canvas.
    m_input.setAlignment(params.alignment);
    showProperties();
    selection.emit(&text);
}

void TextEditor::edit(CanvasElement &element)
{
    auto *text = dynamic_cast<TextElement *>(&element);
    if (isUp() || !text || !surface())
        return;
    // Comes before show(), which calls opening() at once; with no text open, that would create a
    // new one.
    m_input.edit(*text);
    show();
}

void TextEditor::load(const CanvasObject &stored)
{
    if (surface())
        m_input.load(*surface(), stored);
}

} // namespace vindolo
