// The question editor: makes or changes one question of the current quiz.
#pragma once

#include "data/quiz.h"
#include "scenes/wizardScene.h"

namespace vindolo {

class QuestionPageView;
class TemplatePicker;

struct CreateParams {
    QString questionId; ///< empty for a new question
};

class CreateScene : public WizardScene {
public:
    CreateScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;
    void showOwnFrame() override;

    /// In the current quiz; null for a new question.
    Question *storedQuestion() const;
    void showSaveState();
    void replaceAnswers(const Action &replace);
    void handleButton(const QString &id);
    void validateAndSave();
    void leave(bool saves);
    void save();

    Group &m_pageLayer;
    TemplatePicker &m_picker;
    Group &m_logoLayer;
    Ref<QuestionPageView> m_page;
    QString m_questionId;
    bool m_hasUnsavedChanges = false;
    bool m_replacesStoredAnswers = false;
};

} // namespace vindolo
