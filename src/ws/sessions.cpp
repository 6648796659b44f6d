/*
 * Creates quiz runs at the web service, sends their inputs, closes or aborts them and reads back
 * results, building each request through the frame. The session that create() yields supplies the
 * ids which input(), close() and abort() put in their addresses. Inputs that did not get through
 * can travel with the close. get() chains two requests, since the totals of the history come from
 * the statistics.
 */
#include "ws/sessions.h"

#include "ws/frame.h"
#include "ws/stats.h"

namespace vindolo::ws {

void Sessions::create(const QString &quizId, const QString &battleId, Owner &owner, const Reply<QuizSession> &done)
{
    m_frame.post("quizzes/{}/quiz_sessions", {quizId})
        .token()
        .queryIfSet("sharing_wave_reference_code", battleId)
        .body(m_frame.application())
        .report(Report::SignInWarning)
        .send(owner, done);
}

void Sessions::input(const QuizSession &session, const SessionInput &input, Owner &owner, const Done &done)
{
    m_frame.post("quizzes/{}/quiz_sessions/{}/inputs", {session.quizId, session.id})
        .body("quiz_session_input", toJson(input))
        .report(Report::Silent)
        .send(owner, done);
}

void Sessions::close(const QuizSession &session, const std::vector<SessionInput> &lostInputs, Owner &owner,
                     const Reply<SessionResult> &done)
{
    // The request stays in a variable because its body is optional: without lost inputs the close
    // has none, and with two it carries an array of two.
    Request request = m_frame.put("quizzes/{}/quiz_sessions/{}/close", {session.quizId, session.id});
    if (!lostInputs.empty())
        request.body("quiz_session", {{"inputs_attributes", json::write(lostInputs)}});
    // Whichever screen sends it, a close of the same run with the same inputs is one action, so that a close made
    // again after a lost answer carries the key of the last one.
    m_frame.startAction(m_closes);
    // m_closes owns the request, so the end of the calling screen does not cancel it; whileAlive
    // ties the callback alone to that screen's owner.
    request.report(Report::Silent).send(m_closes, whileAlive(owner, done));
}

void Sessions::abort(const QuizSession &session, Owner &owner, const Done &done)
{
    m_frame.get("quizzes/{}/quiz_sessions/{}/abort", {session.quizId, session.id})
        .report(Report::Silent)
        .send(owner, done);
}

void Sessions::get(int limit, int offset, Owner &owner, const Reply<HistoryPage> &done)
{
    // Without a history page the totals are not asked for, and done gets nothing.
    const auto addTotals = [=, this, &owner](std::optional<HistoryPage> history) {
        if (!history)
            return tell(done, std::nullopt);
        for (HistoryEntry &entry : history->page)
            entry.unknown.remove("taker");
        // The lambda is mutable so that it can move the page out of its own copy. done waits for
        // this second reply, and gets the page even if the totals failed.
        m_stats.getSessions(owner, [=](const std::optional<UserStatistics> &statistics) mutable {
            if (statistics)
                history->stats = totalsOf(*statistics);
            tell(done, std::move(history));
        });
    };
    // The type is named in send because it cannot be deduced from a lambda.
    m_frame.get("quiz_sessions.json")
        .token()
        .query("limit", limit)
        .query("offset", offset)
        .report(Report::SignInWarning)
        .send<HistoryPage>(owner, addTotals);
}

void Sessions::getSessionScores(const QString &quizId, const QString &groupId, Owner &owner,
                                const Reply<ClassScores> &done)
{
    m_frame.get("quizzes/{}/quiz_sessions/high_score", {quizId})
        .token()
        .fixedQuery("user_last=true")
        .query("quiz_id", quizId)
        .queryIfSet("group_id", groupId)
        .report(Report::SignInWarning)
        .send(owner, done);
}

void Sessions::getSession(const QString &id, Owner &owner, const Reply<SessionResult> &done)
{
    m_frame.get("quiz_sessions/{}", {id}).report(Report::SignInWarning).send(owner, done);
}

} // namespace vindolo::ws
