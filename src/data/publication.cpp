/*
 * Compares and sets publication times, which quizzes hold in milliseconds, using a clock in whole
 * seconds.
 */
#include "data/publication.h"

namespace vindolo {

namespace {
constexpr Timestamp tenYears = 10 * 31'556'736'000;
}

bool isInPublicationWindow(const Quiz &quiz, qint64 nowSeconds)
{
    // The division drops the milliseconds, so a quiz that expires at 5999 still counts as
    // published in second 5.
    return quiz.publishedAt.value_or(0) / 1000 <= nowSeconds
           && (!quiz.expiredAt || *quiz.expiredAt / 1000 >= nowSeconds);
}

Quiz publicationOf(const QString &quizId, Visibility visibility, qint64 nowSeconds)
{
    return {.id = quizId,
            .visibility = visibility,
            .state = QuizState::Finalized,
            .publishedAt = nowSeconds * 1000,
            .expiredAt = nowSeconds * 1000 + tenYears};
}

} // namespace vindolo
