// The tool panel for texts: a size slider, the palette and seven tools. Raising it starts a new text.
#pragma once

#include "components/editor/text/textInput.h"
#include "components/editor/toolPanel.h"

namespace vindolo {

class Button;
class Slider;
class Swatches;

class TextEditor : public ToolPanel {
public:
    TextEditor(Group &parent, const EditorServices &services, CanvasSurface &surface);

    void edit(CanvasElement &element) override;
    void load(const CanvasObject &stored);

    /// The user has thrown the open text away.
    Signal<> thrashed;

private:
    void opening() override;
    void closing() override { m_input.close(); }
    void buildSizeRow();
    void buildTools();
    void showProperties();

    CanvasTextInput &m_input;
    Slider &m_slider;
    Swatches &m_swatches;
    std::array<Button *, 3> m_alignments{};
    Button *m_background = nullptr;
    double m_sliderValue = 0;
};

} // namespace vindolo
