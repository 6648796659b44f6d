/*
 * Builds a question page from the current quiz at each showing and clears it away again once the
 * scene has hidden. Edits on the page set the unsaved flag and refresh the Save button, and
 * replacing a stored question's answers sets a second flag that travels with the saved page.
 * Pressing Save runs through validateAndSave(), leave() and save(), and the question index opens
 * after the web service has answered with the new quiz. The picker lives as long as the scene,
 * whereas m_page is made afresh in willShow().
 */
#include "scenes/create.h"

#include "components/create/logo.h"
#include "components/create/templatePicker.h"
#include "components/create/validation.h"
#include "components/create/view.h"
#include "components/shared/touchShield.h"
#include "components/stylesheets.h"
#include "library/storage.h"
#include "ws/client.h"
#include "ws/synthesize.h"

namespace vindolo {

namespace {
constexpr auto leaveDelay = 300ms;
constexpr auto barReturnTime = 350ms;
} // namespace

CreateScene::CreateScene(Group &parent, Context &context)
    : WizardScene(parent, context),
      m_pageLayer(add<Group>()),
      m_picker(add<TemplatePicker>({}, ui)),
      m_logoLayer(add<Group>()) // the style's strip stays clear of the picker's dim
{
    // These connections last for the scene's lifetime, not for one visit, so their handlers look
    // m_page up when they run and do nothing while there is no page.
    m_picker.picked.connect(*this, [this](AnswerLayout layout) {
        if (m_page)
            m_page->answers().setTemplate(layout);
    });
    // The sheet stops just short of the guide, whose letters would peep out above it.
    m_picker.moving.connect(*this, [this](bool opens) {
        if (m_page)
            m_page->answers().showGuide(!opens);
    });
}

Question *CreateScene::storedQuestion() const
{
    // The result points into the stored quiz's own list. Fetch it again after currentQuizData has
    // been assigned, as save() does, since the old pointer is then stale.
    if (!app.storage.currentQuizData || m_questionId.isEmpty())
        return nullptr;
    auto &questions = app.storage.currentQuizData->questions;
    const auto found = std::ranges::find(questions, m_questionId, &Question::id);
    return found == questions.end() ? nullptr : &*found;
}

void CreateScene::willShow()
{
    const auto *parameters = params<CreateParams>();
    // Missing parameters count as an empty id, which opens the editor on a new question. Both
    // flags start at false because the scene object is used again from visit to visit.
    m_questionId = parameters ? parameters->questionId : QString();
    m_hasUnsavedChanges = false;
    m_replacesStoredAnswers = false;
    input().setMultiTouch(false);
    app.gui.setInnerStep(Step::Questions);

    const StyleSheet &sheet = app.stylesheets.get();
    m_pageLayer.clear();
    m_page =
        m_pageLayer.add<QuestionPageView>({}, editorServices(), sheet, app.storage.currentQuizId, storedQuestion());
    m_logoLayer.clear();
    m_logoLayer.add<LogoBar>({}, ui, sheet);
    m_page->changed.connect(whileShown(), [this] {
        m_hasUnsavedChanges = true;
        showSaveState();
        // The explanation editor gives the bar its buttons back a moment after it has closed.
        clock().after(barReturnTime, whileShown(), [this] { showSaveState(); });
    });
    m_page->answers().templateWanted.connect(whileShown(), [this] {
        if (!m_page->isEditing())
            m_picker.toggle();
    });
    // The page hands over the replacement as an action and leaves it to replaceAnswers() to run
    // it, so that method must call it on every path.
    m_page->answers().beforeReplacing = [this](const Action &replace) { replaceAnswers(replace); };
}

void CreateScene::didShow()
{
    showOwnFrame();
    onButton([this](const QString &id) { handleButton(id); });
    // A function is passed instead of a value, so that edits made after this point count too.
    ui.unsaved.watch(whileShown(), [this] { return m_hasUnsavedChanges; });
    onMenu([this](const MenuEvent &event) {
        if (event.kind == MenuEvent::Kind::WillShow)
            m_page->dismiss();
    });
}

void CreateScene::showOwnFrame()
{
    app.gui.setButtonLabels(bar::back, bar::answers, bar::save);
    app.gui.showButtonBar();
}

void CreateScene::showSaveState()
{
    app.gui.setButtonState(bar::save, m_page->validate().isEmpty());
}

void CreateScene::willHide()
{
    m_page->dismiss(); // a link or the docked menu leads away unannounced, and the explanation would cover the way
    app.storage.currentQuestionIndex.reset();
    m_picker.close();
}

void CreateScene::didHide()
{
    m_pageLayer.clear();
    m_logoLayer.clear();
}

void CreateScene::replaceAnswers(const Action &replace)
{
    // The stored answers stay on the web service until the question is saved, so that leaving without saving leaves
    // the question as players know it.
    if (storedQuestion()) {
        // Both flags are set before the replacement runs. A new question has no stored answers to
        // supersede, so it skips this and is just replaced.
        m_replacesStoredAnswers = true;
        m_hasUnsavedChanges = true;
        app.gui.setButtonState(bar::save, false);
    }
    replace();
}

void CreateScene::handleButton(const QString &id)
{
    if (id == bar::save) {
        validateAndSave();
    } else if (id == bar::answers) {
        m_picker.toggle();
    } else if (id == bar::changeScene) {
        m_page->dismiss();
    } else if (id == bar::back) {
        ui.unsaved.askBeforeLeaving([this] { leave(false); });
    }
}

void CreateScene::validateAndSave()
{
    // An empty text means that nothing is missing. Otherwise it is the key of the notice to show.
    const QString missing = m_page->validate();
    if (missing.isEmpty())
        return leave(true);
    ui.dialogs.alert("alert_notice", missing);
    // toggle() would close a picker that is already open, hence the check.
    if (missing == validation::noLayout && !m_picker.isOpen())
        m_picker.toggle();
}

void CreateScene::leave(bool saves)
{
    app.storage.clearTemporary();
    // The rest waits until the picker has closed, and whileShown() ties it to this visit. Without
    // a current quiz, even a wish to save just leads to the index.
    m_picker.close(whileShown().guard([this, saves] {
        app.storage.updateChannelIndex = true;
        if (saves && app.storage.currentQuizData)
            save();
        else
            ui.extension.gotoScene(Screen::QuestionsIndex, slideRight());
    }));
}

void CreateScene::save()
{
    // The shield keeps a second press from starting another save. A failed save cancels it and
    // leaves the flags as they are, so the user can try again on the same page. After a success it
    // stays up during the 300 ms before the scene changes.
    const Handle shield = shieldTouches(ui, whileShown());
    ui.extension.setActivityIndicator(true);
    app.ws.startAction(whileShown());
    const auto done = [this, shield](const std::optional<Quiz> &saved) {
        if (!saved) {
            ui.extension.setActivityIndicator(false);
            return shield.cancel();
        }
        m_replacesStoredAnswers = false;
        app.storage.saveQuiz(*saved);
        app.storage.currentQuizData = saved;
        clock().after(leaveDelay, whileShown(),
                      [this] { ui.extension.gotoScene(Screen::QuestionsIndex, slideRight()); });
    };
    ws::QuestionPage page = m_page->page();
    page.replacesStoredAnswers = m_replacesStoredAnswers;
    ws::Synthesize(ui, app.storage, app.ws).view(*app.storage.currentQuizData, std::move(page), whileShown(), done);
}

} // namespace vindolo
