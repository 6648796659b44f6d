/*
 * Lays the current quiz's questions out as tiles and turns drags and deletions into server
 * requests. The quiz in storage is the source: willShow builds a grid from it, didHide removes the
 * grid, and a tile's position serves as the index into questions(). Requests that change the quiz
 * run behind the touch shield of setBusy, and a deletion ends by sending the new order.
 */
#include "scenes/questionsIndex.h"

#include "components/questions/questionGrid.h"
#include "components/shared/touchShield.h"
#include "library/storage.h"
#include "scenes/create.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr int fewestToShare = 2;
constexpr auto settingsFrameDelay = 350ms;
constexpr auto openDelay = 100ms;
constexpr auto gapClosingTime = 400ms;
} // namespace

QuestionsIndexScene::QuestionsIndexScene(Group &parent, Context &context) : WizardScene(parent, context)
{
    add<Rect>({}, QRectF(device().offsetX(), 0, Device::designWidth, device().height()), palette::backdrop);
}

std::vector<Question> QuestionsIndexScene::questions() const
{
    return app.storage.currentQuizData ? app.storage.currentQuizData->questions : std::vector<Question>();
}

void QuestionsIndexScene::willShow()
{
    app.gui.setTopLabel(Step::Questions);
    const std::vector<Question> shown = questions();
    m_grid = add<QuestionGrid>({}, ui, int(shown.size()));
    for (int position = 0; position < m_grid->count(); ++position)
        showPreview(position, shown[position].previewUri);
    m_grid->opened.connect(whileShown(), [this](int position) { open(position); });
    m_grid->reordered.connect(whileShown(), [this](int from, int to) { reorder(from, to); });
    m_grid->deletePressed.connect(whileShown(), [this](int position) { askToDelete(position); });
    addSettings();
}

void QuestionsIndexScene::didShow()
{
    app.gui.setButtonLabels(bar::edit, bar::settings, bar::next);
    app.gui.showButtonBar();
    // One handler takes the buttons together, because what a button does depends on whether the
    // settings are open or the tiles are being edited.
    onButton([this](const QString &id) { handleButton(id); });
    onMenu([this](const MenuEvent &event) {
        if (event.kind != MenuEvent::Kind::WillShow)
            return;
        setEditing(false);
        closeSettings();
    });
    ui.extension.removeScenes({Screen::Map});
    deleteBrokenQuestions();
}

void QuestionsIndexScene::willHide()
{
    m_grid->setEditing(false);
}

void QuestionsIndexScene::didHide()
{
    WizardScene::didHide();
    m_grid->remove();
}

void QuestionsIndexScene::showOwnFrame()
{
    app.gui.setTopLabel(Step::Questions);
    app.gui.setButtonLabels(bar::edit, bar::settings, bar::next);
}

void QuestionsIndexScene::showPreview(int position, const QString &address)
{
    if (address.isEmpty())
        return;
    QuestionTile &tile = m_grid->tile(position);
    const Path file = quizMediaFile(app.storage.currentQuizId, address);
    // A picture that can already be read from its file is set at once. Otherwise the download is
    // bound to the tile, since its callback holds a reference to that tile.
    if (const Picture picture = ui.pictures().file(file))
        return tile.setPicture(picture);
    app.ws.download.files({{address, file}}, tile,
                          [this, &tile, file](bool) { tile.setPicture(ui.pictures().file(file)); });
}

void QuestionsIndexScene::handleButton(const QString &id)
{
    // Open settings come first: whichever button is pressed then closes them and does nothing
    // else, so back doesn't leave the scene. Back and edit are tested before isEditing because
    // they must work during editing, when settings and next are ignored.
    if (showsSettings()) {
        closeSettings(id == bar::back ? 0ms : settingsFrameDelay);
    } else if (id == bar::back) {
        ui.extension.gotoScene(Screen::New, slideRight());
    } else if (id == bar::edit) {
        // Editing can't be turned on without a tile, but it can be turned off whatever the count.
        setEditing(!m_grid->isEditing() && m_grid->count() > 0);
    } else if (m_grid->isEditing()) {
        return;
    } else if (id == bar::settings) {
        openSettings();
    } else if (id == bar::next && m_grid->count() >= fewestToShare) {
        ui.extension.gotoScene(Screen::Share, slideLeft(ShareParams{ShareParams::From::Index}));
    } else if (id == bar::next) {
        ui.dialogs.alert("alert_notice", "create_questions_before_sharing");
    }
}

void QuestionsIndexScene::setEditing(bool editing)
{
    m_grid->setEditing(editing);
    app.gui.setButtonState(bar::edit, !editing, palette::green);
}

void QuestionsIndexScene::open(int position)
{
    const std::vector<Question> all = questions();
    // A position just past the last question, such as 3 in a quiz of three, gives an empty id, and
    // currentQuestionIndex is still set to 3.
    const CreateParams parameters{position < std::ssize(all) ? all[position].id : QString()};
    app.storage.currentQuestionIndex = position;
    ui.extension.block(true);
    ui.extension.loadScene(Screen::Create);
    clock().after(openDelay, whileShown(),
                  [this, parameters] { ui.extension.gotoScene(Screen::Create, slideLeft(parameters)); });
}

void QuestionsIndexScene::setBusy(bool busy)
{
    // Cancelled even when busy is set twice running, as when deleteQuestion goes on to sendOrder,
    // so that one shield at most is held.
    m_shield.cancel();
    if (busy)
        m_shield = shieldTouches(ui, whileShown());
    ui.extension.setActivityIndicator(busy);
}

void QuestionsIndexScene::reorder(int from, int to)
{
    std::vector<Question> inOrder = questions();
    // Both positions must exist in the stored quiz, which may be missing or shorter than the grid.
    if (std::max(from, to) >= std::ssize(inOrder))
        return;
    // A copy, because erase destroys the element. Since to is applied after the erasure, it is the
    // final position: moving 0 to 2 in A B C D leaves B C D, then gives B C A D.
    const Question moved = inOrder[from];
    inOrder.erase(inOrder.begin() + from);
    inOrder.insert(inOrder.begin() + to, moved);
    app.ws.startAction(whileShown());
    sendOrder(inOrder);
}

void QuestionsIndexScene::sendOrder(const std::vector<Question> &inOrder, const Action &done)
{
    setBusy(true);
    // The reply's content isn't used, and done runs either way. The shield goes first, because
    // done may start the next deletion, which raises it again.
    app.ws.quiz.updateQuestionOrderIndexes(inOrder, whileShown(), [this, done](const std::optional<Quiz> &) {
        setBusy(false);
        ws::tell(done);
    });
}

void QuestionsIndexScene::askToDelete(int position)
{
    if (position < 0)
        return;
    ui.dialogs.ask("warning", "delete_question", {"cancel", "delete"}, whileShown(), [this, position](int button) {
        // The tile's mark is lifted for either answer. Button 1 is "delete", counted from 0 in the
        // list above.
        m_grid->tile(position).setDoomed(false);
        if (button != 1)
            return;
        app.ws.startAction(whileShown());
        deleteQuestion(position);
    });
}

// Every way out leads to done, directly or through sendOrder; deleteBrokenQuestions relies on
// that, as a turn that never reported back would stop the ones after it.
void QuestionsIndexScene::deleteQuestion(int position, const Action &done)
{
    const std::vector<Question> all = questions();
    if (position >= std::ssize(all))
        return ws::tell(done);
    setBusy(true);
    // Only a reference into the local list, but the [=] below copies the Question itself, so the
    // reply can still use it once the list is gone.
    const Question &question = all[position];
    app.ws.quiz.deleteQuestion(app.storage.currentQuizId, question.id, whileShown(), [=, this](bool isDeleted) {
        if (!isDeleted || !app.storage.currentQuizData) {
            setBusy(false);
            return ws::tell(done);
        }
        Quiz &quiz = *app.storage.currentQuizData;
        ui.sfx.play(Sound::thrash);
        app.storage.deleteQuestion(quiz.id, question);
        // The question is found by id, while the tile is found by position.
        std::erase_if(quiz.questions, [&](const Question &each) { return each.id == question.id; });
        quiz.numberOfQuestions = int(quiz.questions.size());
        app.storage.saveQuiz(quiz);
        app.storage.updateChannelIndex = true;
        m_grid->removeTile(position);
        // The shield stays up while the gap closes and until sendOrder has its reply. The order is
        // read from storage at that moment, so it no longer holds the deleted question.
        clock().after(gapClosingTime, whileShown(), [this, done] { sendOrder(questions(), done); });
    });
}

// A question without a preview address counts as broken. There is no choice to keep it: once the
// notice is closed the deletions begin, each waiting for the one before. With 1 and 3 broken, the
// list is 3, 1.
void QuestionsIndexScene::deleteBrokenQuestions()
{
    // From the last to the first, so that the positions still to come stay what they are.
    QList<int> broken;
    const std::vector<Question> all = questions();
    for (int position = 0; position < std::ssize(all); ++position) {
        if (all[position].previewUri.isEmpty())
            broken.prepend(position);
    }
    if (broken.isEmpty())
        return;
    ui.dialogs.alert("alert_notice", "alert_broken_questions", whileShown(), [this, broken] {
        ws::inTurn(int(broken.size()), [=, this](int turn, const Action &next) { deleteQuestion(broken[turn], next); },
                   {});
    });
}

} // namespace vindolo
