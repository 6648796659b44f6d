// The local store: the stored state, cached quizzes, and the fields through which screens hand work to each other.
// The names of its files are in data/fileNames.h.
#pragma once

#include "data/appState.h"
#include "data/fileNames.h"
#include "data/notifications.h"

namespace vindolo {

class Engine;
enum class MapStyle;

/// The editor's choices that outlast a screen.
struct EditorMemory {
    int iconSet = 0;
    double effectTime = 50;
    double effectAmount = 50;
    double jpegQuality = 0.75;
};

class Storage {
public:
    explicit Storage(Engine &engine);

    void load();
    /// Writes the state, without the user's avatar address, and the user's walls.
    bool save();

    AppState data;
    Notifications notifications;

    /// The stored user, or an empty record.
    const User &user() const { return data.user ? *data.user : m_nobody; }
    bool isSignedIn() const { return !user().token.isEmpty(); }

    // For this run only.
    std::optional<Quiz> currentQuizData;
    QString currentQuizId;
    std::optional<int> currentQuestionIndex; ///< from 0
    std::optional<QuizSession> currentQuizSession;
    std::optional<SessionResult> currentQuizSessionData;
    bool updateChannelIndex = false;
    bool updateQuizIndex = false;
    bool updateSessionIndex = false;
    std::optional<std::vector<Friend>> friends; ///< nothing when the list must be fetched again
    std::optional<Path> avatar;                 ///< the temporary copy of an edited avatar
    std::optional<DeepLinkPayload> scheme;      ///< the pending deep link
    QString unsentSettings;                     ///< the quiz whose changed settings have yet to reach the web service
    MapStyle mapType{};
    AnswerLayout lastAnswerLayout = AnswerLayout::List2; ///< the one built last, which a new question starts with
    EditorMemory editor;

    QString endpoint() const;
    QString shareUrl() const;
    QString version() const;
    bool development() const;

    std::optional<Quiz> loadQuiz(const QString &quizId) const;
    bool saveQuiz(const Quiz &quiz);
    bool quizExists(const QString &quizId) const;
    void deleteQuiz(const QString &quizId);
    /// Removes a question's media files.
    void deleteQuestion(const QString &quizId, const Question &question);
    /// Gives an uploaded file of a quiz the name under which its address is looked for.
    void renameResourceFile(const QString &quizId, const QString &oldName, const QString &address);

    /// The signed-in user's channel index.
    std::optional<QuizIndexPage> loadIndex() const;
    bool saveIndex(const QuizIndexPage &index);

    bool exists(const Path &file) const;
    /// Removes a file, never a folder.
    void remove(const Path &file);
    QStringList getFileList(const Path &folder) const;
    void createFolder(const Path &folder);
    void clearTemporary();

private:
    Engine &m_engine;
    const User m_nobody;
};

} // namespace vindolo
