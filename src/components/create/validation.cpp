/*
 * Decides whether a quiz page can be saved by testing its parts in a fixed order and returning at
 * the first gap, so a user hears of one gap at a time.
 */
#include "components/create/validation.h"

#include "library/utils.h"

namespace vindolo::validation {

QString ofFrontPage(bool hasCover, const QString &title, const QString &description, const QStringList &tags)
{
    if (!hasCover)
        return "alert_fill_in_images_or_text";
    if (utils::isBlank(title))
        return "alert_fill_in_quiz_title";
    if (utils::isBlank(description))
        return "alert_fill_in_quiz_description";
    // Joining the tags with nothing between them makes an empty list and a list of blank tags fail
    // alike.
    if (utils::isBlank(tags.join(QString())))
        return "alert_fill_in_tags";
    return {};
}

QString ofQuestion(bool hasQuestion, const QList<Box> &boxes)
{
    if (!hasQuestion)
        return "fill_in_images_text_in_question";
    if (boxes.size() < 2)
        return noLayout;
    // The size test has to come first, because `all_of` accepts an empty list.
    if (!std::ranges::all_of(boxes, &Box::isFilled))
        return "fill_in_images_text_in_answers";
    if (std::ranges::none_of(boxes, &Box::isRight))
        return "mark_correct";
    return {};
}

} // namespace vindolo::validation
