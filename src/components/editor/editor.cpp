#include "components/editor/editor.h"

#include "components/editor/toolPanel.h"

namespace vindolo {

Editor::Editor(Group &parent, const EditorServices &services, CanvasSurface &surface, const ObjectKinds &)
    : Group(parent), m_services(services), m_surface(surface)
{}

ToolPanel *Editor::panel(ObjectKind kind) const
{
    const auto found = m_panels.find(kind);
    return found == m_panels.end() ? nullptr : found->second;
}

void Editor::addObject(ObjectKind kind, std::optional<Millis> time)
{
    if (!m_surface)
        return;
    m_type = kind;
    m_surface->update = true;
    if ((m_active = panel(kind)))
        m_active->show(time);
}

void Editor::editObject(CanvasElement &element)
{
    if (!m_surface || !panel(element.type()))
        return;
    m_type = element.type();
    m_surface->update = m_surface->update || m_type != ObjectKind::Sound;
    m_active = panel(element.type());
    m_active->edit(element);
}

void Editor::dismiss(std::optional<Millis> time)
{
    m_type.reset();
    if (ToolPanel *active = std::exchange(m_active, nullptr))
        active->hide(time);
}

bool Editor::isShowingInfo() const
{
    return m_type == ObjectKind::Info;
}

void Editor::setCanvas(CanvasSurface &surface)
{
    m_surface = surface;
    effectAdded.emit(surface.effect.has_value());
    for (const auto &[kind, panel] : m_panels)
        panel->setCanvas(surface);
}

void Editor::load(const QString &, const Canvas &canvas)
{
    if (m_surface)
        m_surface->effect = canvas.effect;
}

void Editor::retire()
{
    Group::retire();
}

} // namespace vindolo
