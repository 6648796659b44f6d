// The tool panel that chooses a question's effect, and shows it on a captured picture of the canvas.
#pragma once

#include "components/editor/toolPanel.h"

#include <map>

namespace vindolo {

class Button;
class Slider;

class EffectsEditor : public ToolPanel {
public:
    EffectsEditor(Group &parent, const EditorServices &services, CanvasSurface &surface);

private:
    using Choice = std::optional<EffectName>;

    void opened() override;
    void closing() override;
    Slider &addSlider(const QString &caption, double y, const QString &handleFrame);
    void touchTime(Phase phase);
    void touchAmount(Phase phase);
    void interrupt();
    void choose(Choice choice);
    void startPreview();
    void stopPreview();

    Slider &m_time;
    Slider &m_amount;
    Image &m_runningMarker;
    std::map<Choice, Button *> m_buttons;
    Choice m_effect;
    Ref<Image> m_picture;
    Handle m_preview;
    bool m_wasRunning = false;
};

} // namespace vindolo
