// Runs of a quiz, from their creation to the history and a class's scores.
#pragma once

#include "data/statistics.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Stats;

class Sessions {
public:
    Sessions(Frame &frame, Stats &stats) : m_frame(frame), m_stats(stats) {}

    /// `battleId` is the code of the battle that the run is played against, or empty.
    void create(const QString &quizId, const QString &battleId, Owner &owner, const Reply<QuizSession> &done);

    // These three never alert.
    void input(const QuizSession &session, const SessionInput &input, Owner &owner, const Done &done);
    /// `lostInputs` are those whose `input` failed. It is not called off with its owner, which only stops the callback.
    void close(const QuizSession &session, const std::vector<SessionInput> &lostInputs, Owner &owner,
               const Reply<SessionResult> &done);
    void abort(const QuizSession &session, Owner &owner, const Done &done = {});

    /// A page of the history; it lacks its `stats` when only those failed.
    void get(int limit, int offset, Owner &owner, const Reply<HistoryPage> &done);
    /// The last run of each pupil of a class.
    void getSessionScores(const QString &quizId, const QString &groupId, Owner &owner, const Reply<ClassScores> &done);
    void getSession(const QString &id, Owner &owner, const Reply<SessionResult> &done);

private:
    Frame &m_frame;
    Stats &m_stats;
    Owner m_closes;
};

} // namespace vindolo::ws
