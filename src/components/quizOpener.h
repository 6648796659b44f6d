// Opens a quiz for play, or a stored run for reading. Every screen and link that does either comes through here, and
// leaves the same hand-over in the local store.
#pragma once

#include "library/storage.h"
#include "library/ui.h"

namespace vindolo {

class Stylesheets;
namespace ws {
class Client;
}

struct Opening {
    /// Who asks; they differ in what they show meanwhile, what they insist on, and what kind of run they get.
    enum class From {
        Library,
        Channel, ///< a preview, of which nothing is sent
        Notifications,
        Link, ///< shows no indicator, and opens only a quiz inside its publication window
        WebPage,
    };

    From from = From::Library;
    QString quizId;
    QString battleId;
    std::optional<Screen> previousScene; ///< handed to the title page
    Action failed;                       ///< the opener's screen stays; the user has been told where that is due
};

/// An opening is not called off when its screen goes: the title page shows whenever the session arrives.
class QuizOpener {
public:
    QuizOpener(Ui &ui, Storage &storage, ws::Client &client, Stylesheets &stylesheets)
        : m_ui(ui), m_storage(storage), m_client(client), m_stylesheets(stylesheets)
    {}

    void open(const Opening &opening);
    /// Shows the results screen for a closed run; its Back leads to `previousScene`.
    void openSessionResult(const QString &quizId, const QString &sessionId, Screen previousScene);

private:
    void fetchQuiz(const QString &quizId, const std::function<void(std::optional<Quiz>)> &done);
    void fetchTitleImage(const Opening &opening, Quiz quiz);
    void obtainSession(const Opening &opening, const Quiz &quiz);
    void showTitle(const Opening &opening, const Quiz &quiz, const QuizSession &session);
    void handOver(const Quiz &quiz, const Action &show);
    void giveUp(const Opening &opening);

    Ui &m_ui;
    Storage &m_storage;
    ws::Client &m_client;
    Stylesheets &m_stylesheets;
    Owner m_owner;
    Owner m_runStarts; ///< is never released, since the frame keeps the keys of the last start for it
};

} // namespace vindolo
