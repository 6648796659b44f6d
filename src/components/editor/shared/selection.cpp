/*
 * Turns touches on elements and on the backdrop into a single focus, and emits it. The touch
 * handlers belong to one owner, so releasing that owner switches off the watching as a whole.
 */
#include "components/editor/shared/selection.h"

namespace vindolo {

Selection::Selection(const Surfaces &surfaces, Node &backdrop)
    : m_surfaces(surfaces.begin(), surfaces.end()), m_backdrop(backdrop)
{}

void Selection::setEnabled(bool enabled)
{
    // Enabling twice changes nothing, so elements added since then are watched only after
    // switching off and on.
    if (std::exchange(m_isEnabled, enabled) == enabled)
        return;
    m_watching.release();
    if (!enabled)
        return;
    if (m_backdrop)
        watch(*m_backdrop, nullptr);
    for (const Ref<CanvasSurface> &surface : m_surfaces) {
        for (CanvasElement *element : surface ? surface->elements() : std::vector<CanvasElement *>())
            watch(*element, element);
    }
}

void Selection::watch(Node &node, CanvasElement *element)
{
    node.onTouch(m_watching, [this, element](const Touch &touch) {
        if (touch.phase == Phase::Began) {
            // The focus is set before the signal, so listeners already find the new one in
            // focus().
            setFocus(element == m_focus ? nullptr : element);
            selected.emit(m_focus);
        }
        return true;
    });
}

void Selection::setFocus(CanvasElement *element)
{
    if (m_focus)
        m_focus->setHighlighted(false);
    m_focus = element;
    // With a mouse, the transform marker shows the focus instead.
    if (element && !element->device().isDesktop())
        element->setHighlighted(true);
}

void Selection::setCanvas(const Surfaces &surfaces)
{
    setFocus(nullptr);
    // Without this, the host's next setEnabled(true) could return early and leave the new surfaces
    // unwatched.
    setEnabled(false);
    m_surfaces.assign(surfaces.begin(), surfaces.end());
}

} // namespace vindolo
