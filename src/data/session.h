// Runs of a quiz, their results, and battles.
#pragma once

#include "data/quiz.h"

namespace vindolo {

/// One pick. The last two members come only with a result.
struct SessionInput : Record {
    QString questionId;
    QString answerId;
    qint64 time = 0;              ///< milliseconds
    std::optional<Answer> answer; ///< in a quiz; a poll has `answerId` instead
    bool correct = false;

    QString pickedId() const { return answer ? answer->id : answerId; }
};

/// Someone who is only named: the player of a run, the recipient of a wall.
struct Participant : Record {
    QString id;
    QString displayName;
};

/// A run. The web service keeps the counts, except in a preview, which has no id and is never sent.
struct QuizSession : Record {
    QString id;
    QString quizId;
    bool isPreview = false;
    std::vector<SessionInput> inputs;
    int inputsCount = 0;
    int correctInputsCount = 0;
    int playersCount = 0;
    double correctnessRate = 0; ///< percent
    int score = 0;
    std::optional<ResultValue> resultValue;
    Participant taker;
    std::optional<qint64> totalTime; ///< local: milliseconds of a preview
};

/// A closed run.
struct SessionResult : QuizSession {
    std::optional<QuizSession> opponentSession; ///< in a battle
};

/// A row of the session history.
struct HistoryEntry : Record {
    QString id;
    QString quizId;
    QString quizTitle; ///< "quiz_title", or else the title of "quiz"
    std::optional<int> score;
    double correctnessRate = 0;
    std::optional<Timestamp> closedAt;
};

/// A battle: a closed run that friends are invited to beat.
struct SharingWave : Record {
    QString quizId;
    QString quizSessionId; ///< empty for a preview
    bool released = false;
    bool battle = true;
    QString purpose = "battle";
    QString referenceCode; ///< from the web service
};

} // namespace vindolo
