// One canvas with everything that edits it: the editor, the add button, the selection, and the guide that invites a
// touch while the canvas is empty. The cover and the question are both one. It lies in stage coordinates.
#pragma once

#include "components/editor/editor.h"
#include "components/editor/shared/addObject.h"
#include "components/editor/shared/selection.h"
#include "data/styleSheet.h"

namespace vindolo {

/// Where the pages of the wizard begin, below the style sheet's header bar.
double pageTop(const Ui &ui);
/// The ground of a page, down to the bottom of the screen.
Rect &addPageGround(Group &parent, const Ui &ui);
void paintPageGround(Rect &ground, const StyleSheet &sheet);

class CanvasHost : public Group {
public:
    CanvasSurface &surface() const { return m_surface; }

    void setEnabled(bool enabled);
    /// Ends any editing.
    void dismiss();
    /// Whether a tool panel is open.
    bool isEditing() const { return m_editor->isEditing(); }
    /// Takes the controls out of a picture of the page, and brings them back.
    void showGui(bool shown);
    virtual void updateStylesheet(const StyleSheet &sheet);

    /// Editing has started, or ended.
    Signal<bool> editing;

protected:
    struct Setup {
        SurfaceKind kind;
        double height;
        QString guideKey;
        double guideSize;
        double guideLift; ///< above the canvas's middle
        QString frame;
        double frameHeight;   ///< from the canvas's top edge
        ObjectKind guideKind; ///< what a touch on the guide adds
        ObjectKinds kinds;
    };

    CanvasHost(Group &parent, const EditorServices &services, const Setup &setup);

    void loadCanvas(const QString &quizId, const std::optional<Canvas> &canvas);
    /// Lies over the canvas, behind the guide's frame and the editor.
    Group &decoration() const { return m_decoration; }

private:
    void addGuide(const Setup &setup);
    void listen();
    void addObject(ObjectKind kind);
    void editObject(CanvasElement &element);
    void beginEditing();
    void showGuide(bool shown, Millis time = 200ms);

    const EditorServices m_services;
    Rect &m_background;
    Text &m_prompt;
    CanvasSurface &m_surface;
    Group &m_decoration;
    Image *m_frame = nullptr;
    Editor *m_editor = nullptr;
    AddButton *m_addButton = nullptr;
    Selection m_selection;
    bool m_isEditing = false;
};

} // namespace vindolo
