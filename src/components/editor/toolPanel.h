// What the panels for texts, images, sound and effects have in common: a sheet that slides up below the canvas.
#pragma once

#include "components/editor/services.h"
#include "components/editor/surface.h"

namespace vindolo {

/// Its coordinates are those of the content area.
class ToolPanel : public Group {
public:
    /// Does nothing while the panel is up. Touches are blocked while it slides.
    void show(std::optional<Millis> time = {});
    /// Does nothing while the panel is down.
    void hide(std::optional<Millis> time = {});
    bool isUp() const { return m_isUp; }

    /// Opens the panel on an element of its kind.
    virtual void edit(CanvasElement &) {}
    virtual void setCanvas(CanvasSurface &surface) { m_surface = surface; }

    /// The element that is being edited now, or null.
    Signal<CanvasElement *> selection;

protected:
    ToolPanel(Group &parent, const EditorServices &services, CanvasSurface &surface);

    /// The panel starts to rise, has arrived, and starts to sink.
    virtual void opening() {}
    virtual void opened() {}
    virtual void closing() {}
    virtual Millis slideTime(std::optional<Millis> asked, Millis standard) const { return asked.value_or(standard); }

    /// Null once the host has removed it.
    CanvasSurface *surface() const { return m_surface; }
    /// Holds the controls; its origin is the middle of the sheet's top edge.
    Group &sheet() const { return m_sheet; }
    /// Lies over the canvas, in the canvas's coordinates, but is not clipped by it and never gets into a capture.
    Group &overlay() const { return m_overlay; }
    /// Where the sheet's top edge rests while it is up.
    double restingTop() const;

    const EditorServices m_services;
    Ui &m_ui;

private:
    void placeOverlay();

    Ref<CanvasSurface> m_surface;
    Group &m_overlay;
    Group &m_sheet;
    bool m_isUp = false;
};

} // namespace vindolo
