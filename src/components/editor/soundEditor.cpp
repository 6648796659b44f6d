/*
 * Keeps a question's recording and its canvas icon in step. The recorder's added and removed
 * signals lead to keepRecording and dropRecording, which make or fade out the icon and set the
 * surface's sound fields, while load brings back a stored sound. m_icon may be empty, so opening
 * and closing check it first.
 */
#include "components/editor/soundEditor.h"

#include "components/editor/shared/toolBox.h"
#include "library/storage.h"

namespace vindolo {

namespace {
constexpr double recorderY = 130;
}

// The file name uses m_format and the recorder uses the file name, so these members must stay
// declared in that order.
SoundEditor::SoundEditor(Group &parent, const EditorServices &services, CanvasSurface &surface)
    : ToolPanel(parent, services, surface),
      m_format(device().isAndroid() ? "wav" : "aif"),
      m_fileName(ws::questionStem(services.storage.currentQuestionIndex.value_or(0)) + "_sound." + m_format),
      m_recorder(sheet().add<Recorder>({.y = recorderY}, m_ui, quizFile(services.storage.currentQuizId, m_fileName)))
{
    m_recorder.added.connect(*this, [this] { keepRecording(); });
    m_recorder.removed.connect(*this, [this] { dropRecording(); });
}

void SoundEditor::opening()
{
    if (m_icon)
        m_icon->setEnabled(true);
}

void SoundEditor::closing()
{
    m_recorder.clean();
    if (m_icon)
        m_icon->setEnabled(false);
    selection.emit(nullptr);
}

void SoundEditor::addIcon(const QString &objectType)
{
    if (m_icon)
        m_icon->remove();
    m_icon = surface()->add<SoundElement>({}, m_ui, objectType);
    toolBox::place(*m_icon);
}

void SoundEditor::keepRecording()
{
    if (!surface())
        return;
    addIcon("audio/" + m_format);
    m_icon->setEnabled(true);
    surface()->soundUpdate = true;
    surface()->recordingName = m_fileName;
    selection.emit(m_icon);
}

void SoundEditor::dropRecording()
{
    // Emptied before the fade, so that a new recording made within those 200 ms gets its own icon
    // and addIcon leaves the fading one alone.
    SoundElement *icon = std::exchange(m_icon, {});
    if (!icon || !surface())
        return;
    surface()->soundUpdate = false;
    surface()->update = true;
    icon->setEnabled(false);
    overlay().insert(*icon); // it no longer counts while it fades
    icon->fadeTo(0, 200ms, [icon] { icon->remove(); });
}

void SoundEditor::load(const QString &quizId, const CanvasObject &stored)
{
    if (!surface())
        return;
    // Set before the search, so the surface keeps the stored addresses even when no local file is
    // found and no icon appears.
    surface()->soundResourceUrl = stored.resourceUrl;
    surface()->altResourceUrls = stored.altResourceUrls;
    for (const QString &address : {stored.resourceUrl, stored.soundUrl()}) {
        if (const Path file = quizMediaFile(quizId, address); m_services.storage.exists(file)) {
            m_recorder.setStored(file);
            addIcon(stored.objectType);
            return m_icon->placeAsStored(stored);
        }
    }
}

} // namespace vindolo
