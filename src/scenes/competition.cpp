/*
 * Takes a user's entry for the prize of the current quiz and submits it. The constructor turns the
 * prize and the remembered answers into m_entry, whose order is that of the form's rows. enter
 * copies the typed text back, checks it and scrolls to the top before submit runs. From a passed
 * check on, m_isSending makes button presses do nothing until the entry is refused or the scene is
 * left.
 */
#include "scenes/competition.h"

#include "components/finalscreen/termsPanel.h"
#include "components/shared/tabletInset.h"
#include "library/storage.h"
#include "library/utils.h"
#include "scenes/finalScreen.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr auto indicatorLinger = 1500ms;
constexpr auto leaveDelay = 500ms;
} // namespace

CompetitionScene::CompetitionScene(Group &parent, Context &context) : AppScene(parent, context)
{
    // A missing quiz or prize is replaced by an empty one, so the scene can still be built.
    const Quiz quiz = app.storage.currentQuizData.value_or(Quiz());
    const Prize prize = quiz.prize.value_or(Prize());
    const ResultTexts text(quiz.languageCode);
    const User &user = app.storage.user();
    m_quizId = quiz.id;
    m_prizeId = prize.id;
    m_entry = finalscreen::entryFor(prize, app.storage.data.prizeAnswers(user.id), user.email);

    std::vector<FormRow> rows;
    for (const finalscreen::EntryField &field : m_entry)
        rows.push_back({.label = text(field.labelKey), .text = field.text});
    m_form = &add<Group>(tabletInset(device())).add<ScrollingForm>({}, ui, rows);
    m_form->endTypingOn(addBackdrop());

    // With blank terms m_terms stays null, so each later use tests it first, and the entry needs
    // no acceptance.
    if (!utils::isBlank(prize.terms)) {
        m_terms = &m_form->add<finalscreen::TermsPanel>({}, *m_form, ui, text, prize.terms);
        m_terms->accepted.connect(*this, [this](bool on) { app.gui.setButtonState(bar::enter, on); });
    }
}

void CompetitionScene::willShow()
{
    app.gui.setHeadline(ui.text("competition"));
}

void CompetitionScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::enter);
    app.gui.showButtonBar();
    onButton([this](const QString &button) { press(button); });
    onMenu([this](const MenuEvent &event) {
        // Opening the menu closes the terms if they are open; typing is ended only if they were
        // not.
        if (event.kind == MenuEvent::Kind::WillShow && !closeTerms())
            m_form->endTyping();
    });
    ui.extension.block(false);
}

void CompetitionScene::willHide()
{
    input().dismissKeyboard();
    ui.engine.alerts.setSystemActivityIndicator(false);
}

void CompetitionScene::didHide()
{
    ui.extension.removeScenes({Screen::Competition});
}

bool CompetitionScene::closeTerms()
{
    if (!m_terms || !m_terms->isOpen())
        return false;
    m_terms->close();
    return true;
}

void CompetitionScene::press(const QString &button)
{
    // A press while the terms are open only closes them; its button has no further effect.
    if (m_isSending || closeTerms())
        return;
    if (button == bar::back)
        m_form->scrollTo(0, whileShown().guard([this] { returnToResults(ui.extension); }));
    else if (button == bar::enter)
        enter();
}

void CompetitionScene::enter()
{
    if (m_terms && !m_terms->isAccepted())
        return app.gui.setButtonState(bar::enter, false);
    // The counter moves along with the loop, so each field takes the text of the row built from
    // it.
    for (int row = 0; finalscreen::EntryField & field : m_entry)
        field.text = m_form->field(row++).text();

    const auto problem = finalscreen::firstProblem(m_entry);
    if (!problem) {
        // Set before the scroll, not in submit, so that a second press while the form is moving
        // cannot enter twice.
        m_isSending = true;
        input().dismissKeyboard();
        m_form->scrollTo(0, whileShown().guard([this] { submit(); }));
    } else if (problem->alertKey.isEmpty()) {
        // A problem without an alert text just moves the focus to its row; one with a text does so
        // after the alert.
        m_form->focusRow(problem->row);
    } else {
        ui.dialogs.alert("warning", problem->alertKey, whileShown(),
                         [this, row = problem->row] { m_form->focusRow(row); });
    }
}

void CompetitionScene::submit()
{
    // A preview waits 1500 ms and leaves as not entered; nothing is remembered or sent.
    if (const auto *given = params<PreviewParams>(); given && given->isPreview) {
        clock().after(indicatorLinger, whileShown(), [this] { leave(false); });
        return;
    }

    const QString userId = app.storage.user().id;
    auto remembered = app.storage.data.prizeAnswers(userId);
    finalscreen::remember(m_entry, remembered);
    // The answers are stored before the request, so they are kept for the next entry even if this
    // one fails.
    app.storage.data.setPrizeAnswers(userId, remembered);

    ui.engine.alerts.setSystemActivityIndicator(true);
    app.ws.startAction(whileShown());
    app.ws.prizes.submit(m_prizeId, finalscreen::submissionOf(m_entry, m_quizId), whileShown(), [this](bool entered) {
        // The indicator stays for 1500 ms after the reply. Success keeps the buttons locked and
        // leaves 500 ms later, 2000 ms after the reply in all; a refusal unlocks them for another
        // try.
        clock().after(indicatorLinger, whileShown(), [this, entered] {
            ui.engine.alerts.setSystemActivityIndicator(false);
            m_isSending = entered;
            if (entered)
                clock().after(leaveDelay, whileShown(), [this] { leave(true); });
        });
    });
}

void CompetitionScene::leave(bool entered)
{
    app.gui.hideButtonBar();
    returnToResults(ui.extension, entered);
}

} // namespace vindolo
