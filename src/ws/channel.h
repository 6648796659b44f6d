// The user's own quizzes, with the detection of changes, and a teacher's classes. A 401 calls back too.
#pragma once

#include "data/quiz.h"
#include "data/user.h"
#include "ws/reply.h"

namespace vindolo::ws {

struct IndexUpdate {
    bool changed = false;
    QuizIndexPage page;
};

/// Compares a fresh first page with the old index, entry by entry, and marks the entries whose card picture must be
/// fetched again.
IndexUpdate detectChanges(const QuizIndexPage &old, QuizIndexPage fresh);

class ChannelRequests {
public:
    explicit ChannelRequests(Frame &frame) : m_frame(frame) {}

    /// Pages count from 0. An activity indicator that is showing gets the download's percentage.
    void getIndex(int page, int perPage, Owner &owner, const Reply<QuizIndexPage> &done);
    /// Fetches the first page. It is saved as the channel index when any of its entries differs from the old one's at
    /// its place; without an old one it counts as changed, and the caller saves it.
    void updateIndex(const std::optional<QuizIndexPage> &old, Owner &owner, const Reply<IndexUpdate> &done);
    /// Calls off the latest request of the two above.
    void cancelRequest() { m_pending.cancel(); }

    /// An empty list for a user who teaches no class.
    void getGroups(Owner &owner, const Reply<std::vector<ClassGroup>> &done);

private:
    void fetch(int page, int perPage, Owner &owner, const Reply<QuizIndexPage> &done);
    void showProgress(qint64 moved, qint64 expected);

    Frame &m_frame;
    Handle m_pending;
    int m_retries = 0;
};

} // namespace vindolo::ws
