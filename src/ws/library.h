// The public, school and class lists of quizzes, with search, sort and filters.
#pragma once

#include "data/quiz.h"
#include "ws/reply.h"

namespace vindolo::ws {

enum class LibrarySort { Featured, Recent, Popular, Friends };

/// Empty texts are left out.
struct LibraryQuery {
    int page = 0;
    int perPage = 10;
    QString q; ///< as typed; it is escaped here
    std::optional<Visibility> visibility;
    LibrarySort sort = LibrarySort::Recent; ///< counts only in the public list without search words
    QString authorId;
    std::optional<QString> channelShortName; ///< sent even when empty: "@" alone names no channel
    QString groupId;
};

class LibraryRequests {
public:
    explicit LibraryRequests(Frame &frame) : m_frame(frame) {}

    /// Calls off the previous request, if that is still under way.
    void getIndex(const LibraryQuery &query, Owner &owner, const Reply<QuizIndexPage> &done);

private:
    Frame &m_frame;
    Handle m_pending;
};

} // namespace vindolo::ws
