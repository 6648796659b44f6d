// Someone who makes quizzes: the steps of the wizard, by taps and typing.
#pragma once

#include "support/app.h"

namespace vindolo::test {

class Author : public App {
public:
    /// Has answered the offer of the tutorial before.
    Author(Rig &rig, LocalService &service, Profile profile, const QString &user = "ada");

    const Quiz &quiz() const { return storage().currentQuizData.value(); }
    /// The current quiz as the web service has it.
    QJsonObject storedQuiz();

    /// Opens the front page of a new quiz.
    Author &startQuiz();
    /// Fetches one of the user's own sample quizzes and opens its front page, past the channel.
    Author &edit(const QString &title);
    /// The same, on to its question list.
    Author &listQuestions(const QString &title);
    Author &describe(const QString &title, const QString &description);
    /// Types into the tag entry panel and closes it.
    Author &tag(const QString &typed);
    /// Waits for an alert with the text of this key, and closes it.
    Author &acknowledge(const QString &messageKey);
};

} // namespace vindolo::test
