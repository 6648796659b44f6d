// A question's page: the question above its answers. It slides up while an answer is edited.
#pragma once

#include "components/create/answerView.h"
#include "components/create/questionView.h"

namespace vindolo {

class QuestionPageView : public Group {
public:
    /// Empty without a question.
    QuestionPageView(Group &parent, const EditorServices &services, const StyleSheet &sheet, const QString &quizId,
                     const Question *question);

    AnswerView &answers() const { return m_lower; }
    /// The translation key of what is missing; empty when the question can be saved.
    QString validate() const;
    /// For the page serialiser.
    ws::QuestionPage page();
    /// Ends any editing in both halves.
    void dismiss();
    /// Whether the question's canvas has a tool panel open.
    bool isEditing() const { return m_upper.isEditing(); }

    /// Editing has started or ended, or a switch was pressed.
    Signal<> changed;

private:
    void slide(bool up);

    const StyleSheet m_sheet;
    Group &m_page;
    AnswerView &m_lower;
    QuestionCanvas &m_upper;
    Handle m_slide;
};

} // namespace vindolo
