// A small host for the editor: one canvas, wired as the wizard's pages wire theirs, and two answer boxes.
#pragma once

#include "components/editor/editor.h"
#include "components/editor/shared/addObject.h"
#include "components/editor/shared/selection.h"
#include "support/app.h"
#include "ws/synthesize.h"

namespace vindolo::test {

class EditorPage : public Group {
public:
    /// Lies over the current screen. It edits the store's current quiz, which must be set.
    static EditorPage &open(App &app, SurfaceKind kind = SurfaceKind::Question);
    EditorPage(Group &parent, App &app, SurfaceKind kind);

    /// Loads a question of the current quiz with its answers.
    void load(int position);
    /// Opens the fan and chooses a button by its frame.
    EditorPage &choose(const QString &button);
    /// Ends the editing.
    EditorPage &done();
    /// Chooses a plain photo from the library, in the open image panel.
    void pickPhoto(const QColor &color);
    /// Puts a text in every answer box.
    void fillAnswers();
    /// Saves as the wizard does, answering the alert of a failure.
    bool save();

    template <class Element = CanvasElement>
    Element &top(ObjectKind type) const
    {
        app.require([&] { return surface.topmost(type) != nullptr; }, "an element");
        return dynamic_cast<Element &>(*surface.topmost(type));
    }

    App &app;
    CanvasSurface &surface;
    std::array<CanvasSurface *, 2> boxes{};
    std::array<bool, 2> right{true, false};
    Editor &editor;
    Alert failure;

private:
    void setEditing(bool editing);

    AddButton &m_add;
    std::optional<Selection> m_selection;
};

/// Makes a new, empty quiz the current one.
void startBlankQuiz(App &app);
/// Fetches a quiz and its media afresh, as opening it for editing does.
Quiz fetchQuiz(App &app, const QString &id);
/// The mean difference of two pictures' channels, from 0 to 255, at the size of the first.
double difference(const QImage &first, const QImage &second);

} // namespace vindolo::test
