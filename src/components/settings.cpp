/*
 * Lays out a row for each setting, derives the sheet's open height from them, and compares what
 * the rows show with the last known values to decide whether anything must be sent. A save first
 * updates the current quiz in the store and marks its id as unsent; only a reply that carries a
 * quiz clears the mark. Closing saves first, then lets an open language list fade before the sheet
 * slides away.
 */
#include "components/settings.h"

#include "components/editor/shared/languagePicker.h"
#include "components/editor/shared/settingsButton.h"
#include "components/editor/shared/toggle.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice margin{.phone = 15, .tablet = 25}; // above the first row and below the last
constexpr auto patience = 100ms;                       // a reply that is quicker shows no indicator
constexpr auto listFade = 200ms;
} // namespace

// Leaves the quiz's other settings alone, so it serves both the stored quiz and a set of changes
// that holds nothing else but the id.
void QuizSettings::Values::applyTo(Quiz &quiz) const
{
    quiz.showCorrectAnswers = showCorrectAnswers;
    quiz.questionOrder = questionOrder;
    quiz.shuffleAnswers = shuffleAnswers;
    quiz.languageCode = languageCode;
    quiz.unknown.insert("show_correct_answers", false); // so that "off" is written too
}

QuizSettings::QuizSettings(Group &parent, Ui &ui, Storage &storage, ws::Client &client, const Quiz &quiz)
    : BottomSheet(parent, ui, 0),
      m_ui(ui),
      m_storage(storage),
      m_client(client),
      m_quizId(quiz.id),
      m_values{quiz.showCorrectAnswers, quiz.questionOrder, quiz.shuffleAnswers, quiz.languageCode}
{
    const double pitch = device().pick(settingsRowPitch);
    double bottom = device().pick(margin);
    // Gives the middle of the next row and moves the bottom on by one pitch: with a margin of 15
    // and a pitch of 60, the rows stand at 45, 105 and so on.
    const auto nextRow = [&] { return Placement{.y = std::exchange(bottom, bottom + pitch) + pitch / 2}; };
    const auto addOrdering = [&](const QString &key, std::optional<Ordering> value) {
        return &content().add<ToggleRow>(nextRow(), ui, key, int(value.value_or(Ordering::Ordered)),
                                         QStringList{"ordered", "random"});
    };

    // Value 0 means that correct answers are shown; shownValues reads it back the same way.
    m_validation = &content().add<ToggleRow>(nextRow(), ui, "instant_validation", quiz.showCorrectAnswers ? 0 : 1);
    m_questionOrder = addOrdering("question_order", quiz.questionOrder);
    m_answerOrder = addOrdering("shuffle_answers", quiz.shuffleAnswers);
    m_language = &content().add<LanguagePicker>(nextRow(), ui, "language", quiz.languageCode);
    m_language->pressed.connect(*this, [this] {
        if (m_languageList)
            return;
        languageListOpened.emit();
        m_languageList = m_language->showList(*this);
    });
    if (!device().isDesktop()) {
        content()
            .add<SettingsButton>(nextRow(), ui, quiz.location ? "edit_geo_tag" : "set_geo_tag")
            .pressed.connect(*this, [this] { geoTagPressed.emit(); });
    }
    // By now the bottom is the lower edge of the last row. The bar's height is added because the
    // sheet lies behind the button bar.
    setOpenHeight(bottom + device().pick(margin) + buttonBarHeight);
}

// An ordering that the quiz leaves unset is shown as ordered and comes back as set, so such a quiz
// counts as changed at its first save.
QuizSettings::Values QuizSettings::shownValues() const
{
    return {m_validation->value() == 0, Ordering(m_questionOrder->value()), Ordering(m_answerOrder->value()),
            m_language->getCode()};
}

void QuizSettings::saveAndClose()
{
    save();
    Node *list = m_languageList;
    if (list)
        list->fadeTo(0, listFade, [list] { list->remove(); });
    close({}, list ? listFade : 0ms);
}

void QuizSettings::save(Action done)
{
    const Values former = std::exchange(m_values, shownValues());
    // Unchanged values are sent all the same when an earlier attempt for this quiz brought no quiz
    // back.
    if (former == m_values && m_storage.unsentSettings != m_quizId)
        return ws::tell(done);

    if (m_storage.currentQuizData && m_storage.currentQuizData->id == m_quizId)
        m_values.applyTo(*m_storage.currentQuizData);
    Quiz changes{.id = m_quizId};
    m_values.applyTo(changes);
    m_storage.unsentSettings = m_quizId;

    // The sheet may be gone before its patience ends, and an indicator is then the next screen's.
    const auto showsIndicator = std::make_shared<bool>(false);
    const Handle waiting = after(patience, [this, showsIndicator] {
        *showsIndicator = true;
        m_ui.extension.setActivityIndicator(true);
    });
    // The reply can come after the sheet has gone, so the callback holds the interface and the
    // store themselves and does not reach them through the sheet. Only the caller's action is tied
    // to the sheet's life.
    m_client.quiz.updateQuiz(changes, m_client.background,
                             [&ui = m_ui, &storage = m_storage, waiting, showsIndicator,
                              done = ws::whileAlive(*this, done)](const ws::QuizReply &reply) {
                                 if (*showsIndicator)
                                     ui.extension.setActivityIndicator(false);
                                 waiting.cancel();
                                 if (reply.quiz) {
                                     storage.unsentSettings.clear();
                                     storage.saveQuiz(*reply.quiz);
                                 }
                                 done();
                             });
}

} // namespace vindolo
