// The wizard's second step: the current quiz's questions as tiles, to open, reorder and delete.
#pragma once

#include "data/quiz.h"
#include "scenes/wizardScene.h"

namespace vindolo {

class QuestionGrid;

class QuestionsIndexScene : public WizardScene {
public:
    QuestionsIndexScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;
    void showOwnFrame() override;

    /// The current quiz's; empty without one.
    std::vector<Question> questions() const;
    void showPreview(int position, const QString &address);
    void handleButton(const QString &id);
    void setEditing(bool editing);
    void open(int position);

    void reorder(int from, int to);
    void sendOrder(const std::vector<Question> &inOrder, const Action &done = {});
    void askToDelete(int position);
    void deleteQuestion(int position, const Action &done = {});
    void deleteBrokenQuestions();
    void setBusy(bool busy);

    Ref<QuestionGrid> m_grid;
    Handle m_shield;
};

} // namespace vindolo
