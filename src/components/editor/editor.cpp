/*
 * Routes the editing of one canvas surface to a set of tool panels, one per kind, of which at most
 * one is active. `addObject` and `editObject` activate a panel and open it, and `dismiss` closes
 * it. The explanation editor stands apart: it lies in another layer, is made on first use and is
 * never the active panel. The surface is held by a reference that can become null, so `addObject`,
 * `editObject` and `load` test it before they do anything.
 */
#include "components/editor/editor.h"

#include "components/editor/effectsEditor.h"
#include "components/editor/explanation.h"
#include "components/editor/imageEditor.h"
#include "components/editor/infoEditor.h"
#include "components/editor/soundEditor.h"
#include "components/editor/textEditor.h"
#include "data/fileNames.h"

namespace vindolo {

Editor::Editor(Group &parent, const EditorServices &services, CanvasSurface &surface, const ObjectKinds &kinds)
    : Group(parent), m_services(services), m_surface(surface)
{
    for (const ObjectKind kind : kinds)
        addPanel(kind);
    for (const auto &[kind, panel] : m_panels)
        panel->selection.connect(*this, [this](CanvasElement *element) { selection.emit(element); });
}

void Editor::addPanel(ObjectKind kind)
{
    if (kind == ObjectKind::Text) {
        auto &texts = add<TextEditor>({}, m_services, *m_surface);
        texts.thrashed.connect(*this, [this] { finished.emit(); });
        m_panels[kind] = &texts;
    } else if (kind == ObjectKind::Image) {
        auto &images = add<ImageEditor>({}, m_services, *m_surface);
        images.covered.connect(*this, [this](bool covered) {
            // The end of covering is passed on whatever the surface is by then, so hidden buttons
            // come back even if it has gone. The start counts just for an answer.
            if (!covered || (m_surface && m_surface->isAnswer()))
                answersCovered.emit(covered);
        });
        m_panels[kind] = &images;
    } else if (kind == ObjectKind::Sound) {
        m_panels[kind] = &add<SoundEditor>({}, m_services, *m_surface);
    } else if (kind == ObjectKind::Effects) {
        m_panels[kind] = &add<EffectsEditor>({}, m_services, *m_surface);
    }
}

ToolPanel *Editor::panel(ObjectKind kind) const
{
    // `find` is used because `[]` would insert a null panel, which the loops over `m_panels` would
    // then dereference. Info and Tag have no panel and give null.
    const auto found = m_panels.find(kind);
    return found == m_panels.end() ? nullptr : found->second;
}

template <class Panel>
Panel *Editor::panelAs(ObjectKind kind) const
{
    // A cast of null gives null, so a kind that was left out at construction needs no test of its
    // own.
    return dynamic_cast<Panel *>(panel(kind));
}

void Editor::activate(ObjectKind kind)
{
    // A panel that is already active is not hidden before it opens again. For Info the active
    // panel becomes null, while `m_type` still tells the kind.
    if (m_active && m_active != panel(kind))
        m_active->hide();
    m_type = kind;
    m_active = panel(kind);
}

void Editor::addObject(ObjectKind kind, std::optional<Millis> time)
{
    if (!m_surface)
        return;
    m_surface->update = true;
    activate(kind);
    if (kind == ObjectKind::Info)
        showInfo();
    else if (m_active)
        m_active->show(time);
}

void Editor::editObject(CanvasElement &element)
{
    // The panel test also turns away a Tag element, and it guarantees that `m_active` is not null
    // when `edit` is called below.
    if (!m_surface || element.isRemoved() || !panel(element.type()))
        return;
    // Opening a sound does not by itself mark the surface as changed.
    if (element.type() != ObjectKind::Sound)
        m_surface->update = true;
    activate(element.type());
    m_active->edit(element);
}

void Editor::showInfo()
{
    if (!m_info) {
        // Above the whole page, and below the header and the button bar.
        m_info = m_services.ui.extension.frameLayer().add<InfoEditor>(
            {}, m_services, m_surface->explanation.value_or(ExplanationInfo()));
        m_info->toBack();
        m_info->dismissed.connect(*this, [this] { finished.emit(); });
        m_info->closed.connect(*this, [this](const ExplanationInfo &info) {
            // The surface may have been removed while the explanation was open; the host still
            // learns whether the texts were filled in.
            if (m_surface)
                m_surface->explanation = info;
            infoCompleted.emit(isCompleted(info));
        });
    }
    infoOpening.emit();
    m_info->show();
}

void Editor::dismiss(std::optional<Millis> time)
{
    m_type.reset();
    if (m_info)
        m_info->hide();
    // `m_active` is cleared before the panel hides, so `isEditing` is already false for anything
    // that runs during the hiding.
    if (ToolPanel *active = std::exchange(m_active, nullptr))
        active->hide(time);
}

bool Editor::isShowingInfo() const
{
    return m_info && m_info->isOpen();
}

void Editor::setCanvas(CanvasSurface &surface)
{
    m_surface = surface;
    infoCompleted.emit(surface.explanation && isCompleted(*surface.explanation));
    effectAdded.emit(surface.effect.has_value());
    for (const auto &[kind, panel] : m_panels)
        panel->setCanvas(surface);
}

void Editor::load(const QString &quizId, const Canvas &canvas)
{
    if (!m_surface)
        return;
    m_surface->effect = canvas.effect;
    for (const CanvasObject &object : canvas.objects)
        loadObject(quizId, object);
}

void Editor::loadObject(const QString &quizId, const CanvasObject &object)
{
    using Kind = CanvasObject::Kind;
    auto *images = panelAs<ImageEditor>(ObjectKind::Image);
    auto *texts = panelAs<TextEditor>(ObjectKind::Text);
    auto *sounds = panelAs<SoundEditor>(ObjectKind::Sound);
    // Photos, captions and glyphs share the image panel, but a photo is loaded from a file in the
    // quiz's folder and the others from their stored object. An object whose panel was not created
    // matches no branch and is skipped.
    if (images && object.kind() == Kind::Image) {
        m_surface->url = object.resourceUrl;
        images->load(quizMediaFile(quizId, object.resourceUrl));
    } else if (images && (object.kind() == Kind::Caption || object.objectType == "glyph")) {
        images->load(object);
    } else if (texts && object.objectType == "text") {
        texts->load(object);
    } else if (sounds && object.kind() == Kind::Audio) {
        sounds->load(quizId, object);
    }
}

void Editor::retire()
{
    // The explanation editor belongs to the frame layer and not to this group, so it has to be
    // removed separately.
    if (m_info)
        m_info->remove();
    Group::retire();
}

} // namespace vindolo
