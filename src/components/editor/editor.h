// The canvas editor's shell. A host drives it to edit one surface at a time: it opens and closes the tool panels and
// places stored objects. It neither draws nor saves the canvas.
#pragma once

#include "components/editor/services.h"
#include "components/editor/surface.h"

#include <map>

namespace vindolo {

class InfoEditor;
class ToolPanel;

/// Its origin must be the top-left corner of the page's content area, and it must lie in front of its surfaces and
/// behind their add buttons. The panel for an answer box expects the page to slide up, with the editor in it.
class Editor : public Group {
public:
    Editor(Group &parent, const EditorServices &services, CanvasSurface &surface,
           const ObjectKinds &kinds = {ObjectKind::Image, ObjectKind::Text, ObjectKind::Sound, ObjectKind::Effects});

    /// Opens the panel of a kind, or the explanation editor for Info, and marks the surface as changed.
    void addObject(ObjectKind kind, std::optional<Millis> time = {});
    void editObject(CanvasElement &element);
    /// Closes whatever is open. A text that was left blank is gone when this returns.
    void dismiss(std::optional<Millis> time = {});
    /// Whether a panel is open; the explanation editor does not count.
    bool isEditing() const { return m_active != nullptr; }
    bool isShowingInfo() const;
    /// What is being edited.
    std::optional<ObjectKind> type() const { return m_type; }

    /// A surface may be removed while it is the current one; the editor then does nothing until it gets another.
    void setCanvas(CanvasSurface &surface);
    CanvasSurface *getCanvas() const { return m_surface; }
    /// Places a stored canvas on the current surface, with the media in the quiz's folder. Sets `url` and `effect`.
    void load(const QString &quizId, const Canvas &canvas);

    ToolPanel *panel(ObjectKind kind) const;

    /// The element that is being edited now, or null: for the selection's `setFocus`.
    Signal<CanvasElement *> selection;
    /// The user has thrown the text away, or pressed Done in the explanation editor: the host ends the editing.
    Signal<> finished;
    /// The explanation editor is about to open.
    Signal<> infoOpening;
    /// For the add button, on every `setCanvas`; the first also when the explanation editor has closed, and has put
    /// its texts on the surface.
    Signal<bool> infoCompleted;
    Signal<bool> effectAdded;
    /// The web search or the credit editor has come over the answer boxes (true), whose buttons must hide, or has left.
    Signal<bool> answersCovered;

protected:
    void retire() override;

private:
    void addPanel(ObjectKind kind);
    void activate(ObjectKind kind);
    void showInfo();
    void loadObject(const QString &quizId, const CanvasObject &object);
    template <class Panel>
    Panel *panelAs(ObjectKind kind) const;

    EditorServices m_services;
    Ref<CanvasSurface> m_surface;
    std::map<ObjectKind, ToolPanel *> m_panels;
    ToolPanel *m_active = nullptr;
    Ref<InfoEditor> m_info;
    std::optional<ObjectKind> m_type;
};

} // namespace vindolo
