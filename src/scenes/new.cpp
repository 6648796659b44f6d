/*
 * Shows the form for a quiz's front page and saves it, either creating the quiz or updating the
 * current one. willShow() reads the current quiz from storage and decides whether the page built
 * earlier can stay or must be rebuilt. A save runs through save(), send(), serialise(), remember()
 * and moveOn(). A failure at the web service ends in stopSaving(), which gives the page back for
 * another try. The page's input fields are hidden and shown separately from the page, so whatever
 * covers the page has to hide them and bring them back.
 */
#include "scenes/new.h"

#include "components/create/logo.h"
#include "components/menu.h"
#include "components/new/sheetPicker.h"
#include "components/new/view.h"
#include "components/shared/touchShield.h"
#include "components/stylesheets.h"
#include "library/googleAnalytics.h"
#include "library/storage.h"
#include "ws/client.h"
#include "ws/synthesize.h"

namespace vindolo {

namespace {
constexpr auto barTime = 800ms;
constexpr auto tutorialDelay = 500ms;
constexpr auto settingsFrameDelay = 350ms;
// save() waits this long for a page that was up for typing to slide down before its picture is
// taken.
constexpr auto pageSlideTime = 550ms;
constexpr auto leaveDelay = 300ms;
} // namespace

NewScene::NewScene(Group &parent, Context &context)
    : WizardScene(parent, context),
      m_pageLayer(add<Group>()),
      m_logoLayer(add<Group>()),
      m_picker(add<SheetPicker>({}, app.stylesheets.getList()))
{
    // The new sheet is set first, because the page, the logo and the closing picker each read the
    // current sheet from app.stylesheets. Marking the page as updated keeps send() from skipping
    // the save when nothing but the sheet has changed.
    m_picker.picked.connect(*this, [this](const QString &id) {
        app.stylesheets.set(id);
        m_page->updated = true;
        m_page->updateStylesheet(app.stylesheets.get());
        showLogo();
        closePicker();
    });
}

void NewScene::willShow()
{
    const auto &quiz = app.storage.currentQuizData;
    m_isNew = !quiz;
    if (quiz && quiz->activeStyleSheet)
        app.stylesheets.set(quiz->activeStyleSheet->id);

    const auto *parameters = params<NewParams>();
    // The page survives a visit to another scene as long as it belongs to the same quiz. An
    // unsaved new quiz has an empty id on both sides of the comparison, so its half-filled page
    // stays. The load parameter forces a fresh page even for the same quiz.
    if (!m_page || (parameters && parameters->load) || m_pageQuizId != (quiz ? quiz->id : QString()))
        buildPage();
    else
        m_page->updateStylesheet(app.stylesheets.get());
    m_page->showFields();
    showLogo();
    addSettings();

    app.gui.setTopLabel(Step::Start, 0ms);
    showButtons();
    app.gui.showButtonBar(barTime);
    onMenu([this](const MenuEvent &event) { handleMenu(event); });
}

void NewScene::didShow()
{
    app.analytics.track(m_isNew ? "Create Quiz Clicked" : "Edit Quiz Clicked");
    // The offer is for new quizzes and ends once it has been answered, as offerTutorial() then
    // sets the stored flag.
    if (m_isNew && !app.storage.data.tutorial && !device().isAndroid())
        clock().after(tutorialDelay, whileShown(), [this] { offerTutorial(); });
    onButton([this](const QString &id) { handleButton(id); });
    ui.unsaved.watch(whileShown(), [this] { return m_hasUnsavedChanges; });
}

void NewScene::willHide()
{
    m_page->dismiss();
    input().setMultiTouch(false);
}

void NewScene::didHide()
{
    WizardScene::didHide();
    if (m_picker.isOpen())
        m_picker.hideAtOnce();
    m_page->hideFields();
}

// Replaces the page with one for the current quiz, or an empty one. m_created is dropped with the
// old page because it belongs to that page's unfinished save; kept, it would make the next new
// quiz overwrite it.
void NewScene::buildPage()
{
    const auto &quiz = app.storage.currentQuizData;
    m_pageLayer.clear();
    m_created.reset();
    m_pageQuizId = quiz ? quiz->id : QString();
    m_page = &m_pageLayer.add<FrontPageView>({}, editorServices(), app.ws.tags, app.stylesheets.get(),
                                             quiz ? &*quiz : nullptr);
    m_hasUnsavedChanges = false;
    m_page->changed.connect(*m_page, [this] {
        m_hasUnsavedChanges = true;
        showSaveState();
    });
}

void NewScene::showLogo()
{
    m_logoLayer.clear();
    m_logoLayer.add<LogoBar>({}, ui, app.stylesheets.get());
}

// Puts back this step's own label and buttons after the picker has used the bar.
void NewScene::showOwnFrame()
{
    app.gui.setTopLabel(Step::Start);
    showButtons();
}

void NewScene::showButtons()
{
    if (m_isNew)
        app.gui.setButtonLabels(bar::styles, bar::none, bar::save);
    else
        app.gui.setButtonLabels(bar::back, bar::settings, bar::save);
    showSaveState();
}

// Save is enabled when validate() has no complaint, that is, returns an empty text. The check for
// the current scene keeps a late change of the page from altering another scene's bar.
void NewScene::showSaveState()
{
    if (isCurrent())
        app.gui.setButtonState(bar::save, m_page->validate().isEmpty());
}

void NewScene::offerTutorial()
{
    // Either answer settles the matter for good; button 1, "yes", also leads to the tutorial.
    ui.dialogs.ask("create_quiz", "view_tutorial", {"no", "yes"}, whileShown(), [this](int button) {
        app.storage.data.tutorial = true;
        if (button == 1)
            ui.extension.gotoScene(Screen::Tutorial, slideRight());
    });
}

void NewScene::handleButton(const QString &id)
{
    // While the settings are open, any button just closes them and does nothing else.
    if (showsSettings()) {
        closeSettings(settingsFrameDelay);
    } else if (id == bar::settings) {
        m_page->hideFields();
        m_page->showFields();
        openSettings();
    } else if (id == bar::back) {
        ui.extension.gotoScene(Screen::MyChannel, slideRight());
    } else if (id == bar::save) {
        // With the picker open, saving starts from its closing callback, so that the picker is
        // gone before the page's picture is taken.
        m_picker.isOpen() ? closePicker([this] { save(); }) : save();
    } else if (id == bar::styles || id == bar::done) {
        m_picker.isOpen() ? closePicker() : openPicker();
    }
}

void NewScene::handleMenu(const MenuEvent &event)
{
    if (event.kind == MenuEvent::Kind::WillHide)
        m_page->showFields();
    if (event.kind != MenuEvent::Kind::WillShow)
        return;
    m_page->dismiss();
    if (m_picker.isOpen())
        closePicker();
    // Has to follow closePicker(), which shows the fields again; the other way round they would
    // stay up with the menu.
    m_page->hideFields();
    closeSettings();
    app.gui.showButtonBar(barTime);
}

void NewScene::openPicker()
{
    m_page->hideFields();
    m_picker.open(app.stylesheets.get().color(StyleColor::BackgroundBottom));
    app.gui.setHeadline(ui.text("styles"));
    app.gui.setButtonLabels(bar::styles, bar::none, bar::done);
}

// Closes the picker and calls gone, if given, through the picker. The fields and the bar come back
// without waiting for that.
void NewScene::closePicker(Action gone)
{
    m_picker.close(app.stylesheets.get().color(StyleColor::BackgroundBottom), std::move(gone));
    m_page->showFields();
    showOwnFrame();
}

// Checks the page, then locks the screen: fields hidden, touches shielded, indicator up.
// stopSaving() undoes these three, so a new lock added here needs its release there.
void NewScene::save()
{
    if (const QString missing = m_page->validate(); !missing.isEmpty()) {
        showSaveState();
        return ui.dialogs.alert("alert_notice", missing);
    }
    m_page->hideFields();
    m_shield = shieldTouches(ui, whileShown());
    ui.extension.setActivityIndicator(true);
    // The page's thumbnail is taken from the screen, so a page that was up for typing must come down first.
    if (m_page->isDown())
        send();
    else
        clock().after(pageSlideTime, whileShown(), [this] { send(); });
}

void NewScene::send()
{
    // For a new quiz this is empty on the first try. When creation succeeded but the page could
    // not be saved, m_created still holds the quiz, and the next try goes on with it instead of
    // creating a second one.
    const std::optional<Quiz> quiz = m_isNew ? m_created : app.storage.currentQuizData;
    if (quiz && !m_page->updated)
        return moveOn();
    app.storage.updateChannelIndex = true;
    app.ws.startAction(whileShown());
    if (quiz) {
        app.analytics.track("Edited Quiz");
        return serialise(*quiz);
    }
    // The real title and description follow with the page.
    app.ws.quiz.createQuiz({.title = "nil", .description = "nil"}, whileShown(), [this](std::optional<Quiz> created) {
        // Kept before the page is sent, so that a failure from here on does not lose the created
        // quiz.
        m_created = std::move(created);
        m_created ? serialise(*m_created) : stopSaving();
    });
}

void NewScene::serialise(const Quiz &quiz)
{
    app.storage.createFolder(quizFolder(quiz.id));
    ws::TitlePage page = m_page->page();
    // The logo lies in its own layer outside the page, so it has to be hidden and shown along with
    // it. The page's former callback is captured before it is replaced, hence the wrapper calls
    // that one and not itself.
    page.showGui = [this, showPageGui = page.showGui](bool shown) {
        showPageGui(shown);
        m_logoLayer.setVisible(shown);
    };
    ws::Synthesize(ui, app.storage, app.ws).view(quiz, page, whileShown(), [this](const std::optional<Quiz> &saved) {
        if (!saved)
            return stopSaving();
        remember(*saved);
        app.analytics.track("Created Quiz");
        moveOn();
    });
}

// Brings storage and scene in line with the saved quiz. As m_pageQuizId takes the new id too, a
// return to this scene finds the ids equal and keeps the page, now in editing mode.
void NewScene::remember(const Quiz &quiz)
{
    Storage &storage = app.storage;
    storage.saveQuiz(quiz);
    storage.currentQuizData = quiz;
    storage.currentQuizId = m_pageQuizId = quiz.id;
    m_hasUnsavedChanges = false;

    auto index = storage.loadIndex();
    if (!index)
        return;
    // A quiz already listed is replaced where it stands and the total stays. Any other goes to the
    // front and is counted: a total of 12 becomes 13.
    if (const auto entry = std::ranges::find(index->page, quiz.id, &Quiz::id); entry != index->page.end()) {
        *entry = quiz;
    } else {
        index->page.insert(index->page.begin(), quiz);
        ++index->totalCount;
    }
    storage.saveIndex(*index);
}

void NewScene::stopSaving()
{
    ui.extension.setActivityIndicator(false);
    m_shield.cancel();
    m_page->showFields();
}

// The indicator stays up through the short delay and goes down right before the scene changes.
void NewScene::moveOn()
{
    app.storage.clearTemporary();
    clock().after(leaveDelay, whileShown(), [this] {
        ui.extension.setActivityIndicator(false);
        ui.extension.gotoScene(Screen::QuestionsIndex, slideLeft());
    });
}

} // namespace vindolo
