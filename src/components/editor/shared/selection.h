// Reports a touch on an element to the host, and highlights the element that is being edited.
#pragma once

#include "components/editor/surface.h"

namespace vindolo {

class Selection {
public:
    using Surfaces = std::vector<CanvasSurface *>;

    /// Starts disabled. A touch on the backdrop clears the focus.
    Selection(const Surfaces &surfaces, Node &backdrop);

    /// Watches the elements that exist when it is switched on; later ones need another switching on.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }
    /// Reports nothing.
    void setFocus(CanvasElement *element);
    CanvasElement *focus() const { return m_focus; }
    /// Watches other surfaces, once the host has switched it on again.
    void setCanvas(const Surfaces &surfaces);

    /// The element that was touched; null for the backdrop, and for a second touch on the same element.
    Signal<CanvasElement *> selected;

private:
    void watch(Node &node, CanvasElement *element);

    std::vector<Ref<CanvasSurface>> m_surfaces;
    Ref<Node> m_backdrop;
    Ref<CanvasElement> m_focus;
    bool m_isEnabled = false;
    Owner m_watching;
};

} // namespace vindolo
