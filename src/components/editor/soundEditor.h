// The tool panel for a question's one recording. It holds the recorder, and keeps the sound icon on the canvas.
#pragma once

#include "components/editor/sound/recorder.h"
#include "components/editor/sound/soundObject.h"
#include "components/editor/toolPanel.h"

namespace vindolo {

class SoundEditor : public ToolPanel {
public:
    /// Records for the store's current quiz and question.
    SoundEditor(Group &parent, const EditorServices &services, CanvasSurface &surface);

    void edit(CanvasElement &) override { show(); }
    /// A recording without a local copy is not shown.
    void load(const QString &quizId, const CanvasObject &stored);

private:
    void opening() override;
    void closing() override;
    Millis slideTime(std::optional<Millis>, Millis standard) const override { return standard; }
    void addIcon(const QString &objectType);
    void keepRecording();
    void dropRecording();

    QString m_format;
    QString m_fileName;
    Recorder &m_recorder;
    Ref<SoundElement> m_icon;
};

} // namespace vindolo
