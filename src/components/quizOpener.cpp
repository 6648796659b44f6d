#include "components/quizOpener.h"

#include "components/stylesheets.h"
#include "data/models.h"
#include "data/publication.h"
#include "ws/client.h"

namespace vindolo {

namespace {
/// A link and the web page have no list to fall back on, so they go on without the picture.
bool insistsOnTitleImage(const Opening &opening)
{
    return opening.from != Opening::From::Link && opening.from != Opening::From::WebPage;
}
} // namespace

void QuizOpener::open(const Opening &opening)
{
    m_owner.release(); // of two openings, the later one is meant
    if (opening.from != Opening::From::Link)
        m_ui.extension.setActivityIndicator(true);
    fetchQuiz(opening.quizId, [this, opening](std::optional<Quiz> quiz) {
        if (!quiz || (opening.from == Opening::From::Link && !isInPublicationWindow(*quiz, m_ui.clock.epochSeconds())))
            return giveUp(opening);
        fetchTitleImage(opening, std::move(*quiz));
    });
}

void QuizOpener::fetchQuiz(const QString &quizId, const std::function<void(std::optional<Quiz>)> &done)
{
    m_client.quiz.getQuiz(quizId, m_owner, [done](ws::QuizReply reply) { done(std::move(reply.quiz)); });
}

void QuizOpener::fetchTitleImage(const Opening &opening, Quiz quiz)
{
    std::vector<ws::DownloadItem> items;
    if (auto &cover = quiz.quizImageCanvas; cover && !cover->previewUri().isEmpty()) {
        cover->filename = getResourceNameFromUrl(cover->previewUri());
        items.push_back({cover->previewUri(), inTemporary(cover->filename)});
    }
    m_client.download.files(items, m_owner, [this, opening, quiz](bool arrived) {
        // The screens with a list let go of it here, while the session and the style sheet are still on their way.
        if (insistsOnTitleImage(opening))
            m_ui.extension.setActivityIndicator(false);
        if (arrived || !insistsOnTitleImage(opening))
            return obtainSession(opening, quiz);
        giveUp(opening);
        m_ui.dialogs.alert("alert_notice", "alert_unknown_error_try_again");
    });
}

void QuizOpener::obtainSession(const Opening &opening, const Quiz &quiz)
{
    if (opening.from == Opening::From::Channel) {
        QuizSession preview = models::newSession();
        preview.quizId = quiz.id;
        return showTitle(opening, quiz, preview);
    }
    // Each opening is a press of its own, made again after a lost answer: the same run then comes back instead of a
    // second one, which would stay open for ever. The request outlives the opening it was made for, so that the
    // frame learns whether its answer came.
    m_client.startAction(m_runStarts);
    m_client.sessions.create(quiz.id, opening.battleId, m_runStarts,
                             m_owner.guard([this, opening, quiz](const std::optional<QuizSession> &session) {
                                 session ? showTitle(opening, quiz, *session) : giveUp(opening);
                             }));
}

void QuizOpener::showTitle(const Opening &opening, const Quiz &quiz, const QuizSession &session)
{
    handOver(quiz, [this, opening, session] {
        m_storage.currentQuizSession = session;
        m_storage.updateSessionIndex = m_storage.updateSessionIndex || !session.isPreview;
        m_ui.extension.removeScenes({Screen::TakerTitle, Screen::Taker, Screen::FinalScreen});
        m_ui.extension.gotoScene(
            Screen::TakerTitle,
            slideLeft(opening.previousScene ? std::any(ReturnTo{opening.previousScene}) : std::any()));
    });
}

void QuizOpener::handOver(const Quiz &quiz, const Action &show)
{
    // The current quiz changes only now: a link may arrive while another is being played or edited, and then fail.
    m_stylesheets.setTakerSheet(quiz.activeStyleSheet, m_owner, [this, quiz, show] {
        m_storage.currentQuizData = quiz;
        m_storage.currentQuizId = quiz.id;
        m_ui.extension.setActivityIndicator(false);
        show();
    });
}

void QuizOpener::giveUp(const Opening &opening)
{
    m_ui.extension.setActivityIndicator(false);
    if (opening.failed)
        opening.failed();
}

void QuizOpener::openSessionResult(const QString &quizId, const QString &sessionId, Screen previousScene)
{
    m_owner.release();
    m_ui.extension.setActivityIndicator(true);
    fetchQuiz(quizId, [=, this](const std::optional<Quiz> &quiz) {
        if (!quiz)
            return giveUp({});
        m_client.sessions.getSession(sessionId, m_owner, [=, this](const std::optional<SessionResult> &result) {
            if (!result)
                return giveUp({});
            handOver(*quiz, [=, this] {
                m_storage.currentQuizSessionData = result;
                m_ui.extension.removeScenes({Screen::FinalScreen});
                m_ui.extension.gotoScene(Screen::FinalScreen,
                                         slideLeft(FinalScreenParams{.previousScene = previousScene}));
            });
        });
    });
}

} // namespace vindolo
