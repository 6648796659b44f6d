// The lower half of a question's page: the chosen answer layout, whose boxes share one editor. It lies in stage
// coordinates.
#pragma once

#include "components/create/templates.h"
#include "components/editor/editor.h"
#include "components/editor/shared/selection.h"

namespace vindolo {

class AnswerView : public Group {
public:
    AnswerView(Group &parent, const EditorServices &services, const StyleSheet &sheet);

    /// Builds the first layout, or replaces it; boxes with content make it ask first.
    void setTemplate(AnswerLayout layout, Millis time = 100ms);
    /// Builds a stored question's layout and fills it.
    void load(const QString &quizId, const Question &question);
    /// Empty without a layout.
    std::vector<AnswerCell *> getAnswers() const;
    AnswerLayout getTemplateType() const { return m_layout ? m_layout->templateType() : AnswerLayout::List2; }

    void setEnabled(bool enabled);
    /// Ends any editing.
    void dismiss();
    void showGui(bool shown);
    /// The invitation to choose a layout, while there is none.
    void showGuide(bool shown);

    /// Asked before a layout is replaced. The old one stays unless it calls back.
    std::function<void(Action replace)> beforeReplacing = [](const Action &replace) { replace(); };
    /// Editing has started, or ended. Meanwhile the page must be slid up.
    Signal<bool> editing;
    Signal<> switched;
    /// The area was touched while there is no layout.
    Signal<> templateWanted;

private:
    void build(AnswerLayout layout, Millis time);
    void replace(AnswerLayout layout, Millis time);
    void addObject(int index, std::optional<ObjectKind> kind);
    void editObject(CanvasElement &element);
    void beginEditing();

    const EditorServices m_services;
    const StyleSheet m_sheet;
    Rect &m_background;
    Text &m_guide;
    CanvasSurface &m_area; ///< holds nothing: the editor's surface between boxes
    Editor &m_editor;
    Selection m_selection;
    Ref<Templates> m_layout;
    bool m_isEditing = false;
    Handle m_pendingEdit;
};

} // namespace vindolo
