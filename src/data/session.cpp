/*
 * Ties the members of runs, their results, history rows and battles to their JSON names, for
 * reading and writing alike. A closed run reuses the mapping of a plain run and adds the
 * opponent's.
 */
#include "data/session.h"

#include "data/json.h"

namespace vindolo {

void fields(Mapping &map, SessionInput &input)
{
    map("question_id", input.questionId);
    map("answer_id", input.answerId);
    map("time", input.time, Written::Always);
    map("answer", input.answer);
    map("correct", input.correct);
}

void fields(Mapping &map, Participant &person)
{
    map("_id", person.id);
    map("display_name", person.displayName);
}

void fields(Mapping &map, QuizSession &session)
{
    map("_id", session.id);
    map("quiz_id", session.quizId);
    map("isPreview", session.isPreview);
    map("inputs", session.inputs);
    map("inputs_count", session.inputsCount);
    map("correct_inputs_count", session.correctInputsCount);
    map("players_count", session.playersCount);
    map("correctness_rate", session.correctnessRate);
    map("score", session.score);
    map("result_value", session.resultValue);
    map("taker", session.taker);
    map("totalTime", session.totalTime);
}

void fields(Mapping &map, SessionResult &result)
{
    // The cast selects the overload for QuizSession; without it, this function would call itself
    // without end. It refers to the same object, so the inherited members are filled in place.
    fields(map, static_cast<QuizSession &>(result));
    map("opponent_session", result.opponentSession);
}

void fields(Mapping &map, HistoryEntry &entry)
{
    map("_id", entry.id);
    map("quiz_id", entry.quizId);
    // Tries three forms in turn and stops at the first that succeeds: "quiz_title", then "quiz" as
    // the title itself, then "quiz" as an object with a "title".
    if (!map("quiz_title", entry.quizTitle) && !map("quiz", entry.quizTitle))
        map.inside("quiz", [&](Mapping &quiz) { quiz("title", entry.quizTitle); });
    map("score", entry.score);
    map("correctness_rate", entry.correctnessRate);
    map("closed_at", entry.closedAt);
}

void fields(Mapping &map, SharingWave &wave)
{
    map("quiz_id", wave.quizId);
    map("quiz_session_id", wave.quizSessionId);
    // Both flags are written whatever their value. `battle` starts as true, so leaving out a false
    // would lose it.
    map("released", wave.released, Written::Always);
    map("battle", wave.battle, Written::Always);
    map("purpose", wave.purpose);
    map("reference_code", wave.referenceCode);
}

} // namespace vindolo
