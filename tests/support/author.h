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
    /// Fans out the add button of the cover or the question, and chooses "add_text", "add_image", "add_sound" or
    /// "info".
    Author &add(const QString &kind);
    /// Ends the editing with the add button that is showing.
    Author &finishEditing();
    /// Types a text into an answer's box, which counts from 1.
    Author &writeAnswer(int box, const QString &answer);
    /// From the question list: opens a new question and writes its text.
    Author &startQuestion(const QString &question);
    /// Chooses a layout such as "Grid4", fills its boxes and marks one as right.
    Author &giveAnswers(const QString &layout, const QStringList &answers, int rightBox);
    /// Saves the page, and waits for the question list.
    Author &save();
    /// Waits for an alert with the text of this key, and closes it.
    Author &acknowledge(const QString &messageKey);
};

} // namespace vindolo::test
