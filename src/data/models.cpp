/*
 * Builds records with the few members that differ from their defaults, and picks a result band for
 * a percentage.
 */
#include "data/models.h"

namespace vindolo::models {

Quiz newQuiz(const User &author, const QString &styleSheetId)
{
    return {.languageCode = author.languageCode.isEmpty() ? "en" : author.languageCode,
            .channelId = author.channel().id,
            .styleSheetId = styleSheetId};
}

Question newQuestion(int position, AnswerLayout layout)
{
    return {.templateType = layout, .orderIdx = position};
}

Answer newAnswer(int box, const QString &questionId)
{
    return {.orderIdx = box, .questionId = questionId};
}

QuizSession newSession()
{
    return {.isPreview = true, .playersCount = 1, .resultValue = ResultValue()};
}

// Gaps between bands count: with 0 to 49 and 50 to 100, 50 finds the second band, but 49.5 finds
// none and gives nullopt.
std::optional<ResultValue> getResultValue(double percentage, const std::vector<ResultValue> &bands)
{
    for (const ResultValue &band : bands) {
        if (band.from <= percentage && percentage <= band.to)
            return band;
    }
    return std::nullopt;
}

} // namespace vindolo::models
