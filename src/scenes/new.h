// The wizard's first step: the quiz's front page. A new quiz is created here, with its first save.
#pragma once

#include "data/quiz.h"
#include "scenes/wizardScene.h"

namespace vindolo {

class FrontPageView;
class SheetPicker;

class NewScene : public WizardScene {
public:
    NewScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;
    void showOwnFrame() override;

    void buildPage();
    void showLogo();
    void showButtons();
    void showSaveState();
    void offerTutorial();
    void handleButton(const QString &id);
    void handleMenu(const MenuEvent &event);
    void openPicker();
    void closePicker(Action gone = {});

    void save();
    void send();
    void serialise(const Quiz &quiz);
    void remember(const Quiz &quiz);
    void stopSaving();
    void moveOn();

    Group &m_pageLayer;
    Group &m_logoLayer;
    SheetPicker &m_picker;
    FrontPageView *m_page = nullptr;
    QString m_pageQuizId;          ///< empty for the page of a new quiz
    std::optional<Quiz> m_created; ///< at the web service, although the first save has not succeeded yet
    bool m_isNew = true;
    bool m_hasUnsavedChanges = false; ///< since the page was built or last saved
    Handle m_shield;
};

} // namespace vindolo
