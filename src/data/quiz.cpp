/*
 * Lists, for each record of a quiz, which JSON name belongs to which member. The same `fields`
 * function serves reading and writing, and the Mapping passed in decides the direction, so a name
 * is stated once for both. Records that contain others, such as a quiz with its questions and
 * their answers, hand them to the same `map` call. Code that is not a plain pair of name and
 * member must therefore work in both directions or ask `isReading`.
 */
#include "data/quiz.h"

#include "data/json.h"

namespace vindolo {

// The member alone cannot tell, since it is false both for a stored false and for a missing value.
// The look into `unknown` separates them: a name that is absent there gives an undefined value,
// for which `isBool` is false, as it is for null.
bool Quiz::hidesCorrectAnswers() const
{
    return !showCorrectAnswers && unknown.value("show_correct_answers").isBool();
}

void fields(Mapping &map, Answer &answer)
{
    map("_id", answer.id);
    map("type", answer.type);
    // Written even when it is 0, because 0 is the first box and not a missing value.
    map("order_idx", answer.orderIdx, Written::Always);
    map("question_id", answer.questionId);
    map("canvas_id", answer.canvasId);
    map("canvas", answer.canvas);
    map("right", answer.right, Written::OnceRead);
    map("_destroy", answer.destroy);
    map("wrong", answer.wrong);
}

void fields(Mapping &map, Question &question)
{
    map("_id", question.id);
    map("type", question.type);
    // The result is kept until the answers have been mapped, because the fallback below counts
    // them. Without a known layout, 3 answers give List3 and 4 or more give Grid4, while up to 2
    // leave the member as it was, which is List2 in a new record.
    const bool isLayoutKnown = map("template_type", question.templateType);
    map("order_idx", question.orderIdx, Written::Always);
    map("preview_uri", question.previewUri);
    map("canvas_id", question.canvasId);
    map("canvas", question.canvas);
    map("answers", question.answers, Written::Always);
    if (!isLayoutKnown && question.answers.size() > 2) // the first layout with room for the answers
        question.templateType = question.answers.size() == 3 ? AnswerLayout::List3 : AnswerLayout::Grid4;
    // A question that is yet to be created has no explanation to take away.
    const Written clearable = question.id.isEmpty() ? Written::IfSet : Written::NullIfEmpty;
    map("explanation", question.explanation, clearable);
    map("explanation_link_title", question.explanationLinkTitle, clearable);
    map("explanation_link_url", question.explanationLinkUrl, clearable);
    map("quizId", question.quizId);
}

void fields(Mapping &map, ResultValue &band)
{
    map("name", band.name);
    map("explanation", band.explanation);
    map("from", band.from);
    map("to", band.to);
}

void fields(Mapping &map, Prize &prize)
{
    map("_id", prize.id);
    map("status", prize.status);
    map("name", prize.name);
    map("description", prize.description);
    map("thumbnail_uri", prize.thumbnailUri);
    map("cta_url", prize.ctaUrl);
    map("terms", prize.terms);
    map("collect_names", prize.collectNames);
    map("collect_emails", prize.collectEmails);
    map("collect_titles", prize.collectTitles);
    map("collect_phone_numbers", prize.collectPhoneNumbers);
    // Both dates stay text here, unlike the quiz's own times, which are numbers in milliseconds.
    map("valid_from", prize.validFrom);
    map("valid_to", prize.validTo);
}

void fields(Mapping &map, DisplayAuthor &author)
{
    map("display_name", author.displayName);
    map("channel_short_name", author.channelShortName);
    map("avatar_uri", author.avatarUri);
}

// JSON holds the position as one list, but the record has two members, so a local vector stands
// between them. When writing, it is filled before the `map` call; when reading, it is copied back
// after it. A list with fewer than two numbers fails the requirement, and the second size check
// keeps the indexing within bounds, leaving both members untouched.
void fields(Mapping &map, QuizLocation &location)
{
    map("type", location.type);
    std::vector<double> coordinates;
    if (!map.isReading())
        coordinates = {location.latitude, location.longitude};
    map("coordinates", coordinates);
    map.require(coordinates.size() >= 2);
    if (map.isReading() && coordinates.size() >= 2) {
        location.latitude = coordinates[0];
        location.longitude = coordinates[1];
    }
}

void fields(Mapping &map, Quiz &quiz)
{
    map("_id", quiz.id);
    map("title", quiz.title, Written::OnceRead);
    map("description", quiz.description, Written::OnceRead);
    map("tags", quiz.tags, Written::OnceRead);
    map("language_code", quiz.languageCode);
    map("channel_id", quiz.channelId);
    map("style_sheet_id", quiz.styleSheetId);
    map("active_style_sheet", quiz.activeStyleSheet);
    map("thumbnail_uri", quiz.thumbnailUri);
    map("title_preview_uri", quiz.titlePreviewUri);
    map("quiz_image_canvas_id", quiz.quizImageCanvasId);
    map("quiz_image_canvas", quiz.quizImageCanvas);
    map("active_countdown_image_canvas", quiz.activeCountdownImageCanvas);
    map("show_correct_answers", quiz.showCorrectAnswers, Written::OnceRead);
    map("question_order", quiz.questionOrder);
    map("shuffle_answers", quiz.shuffleAnswers);
    map("poll", quiz.poll);
    // Being optional, the visibility, the state and the two publication times can be unset, which
    // differs from every real value. `publicationOf` relies on this kind of record: it fills only
    // the id and these four.
    map("visibility", quiz.visibility);
    map("state", quiz.state);
    map("published_at", quiz.publishedAt);
    map("expired_at", quiz.expiredAt);
    map("updated_at", quiz.updatedAt);
    map("created_at", quiz.createdAt);
    map("location", quiz.location);
    map("questions", quiz.questions);
    map("number_of_questions", quiz.numberOfQuestions);
    map("number_of_takes", quiz.numberOfTakes);
    map("number_of_stars", quiz.numberOfStars);
    map("display_author", quiz.displayAuthor);
    // The author's id and the result bands lie one level deeper in JSON than in the record, so
    // each is mapped within its enclosing object.
    map.inside("author", [&](Mapping &author) { author("_id", quiz.authorId); });
    map.inside("active_result_value_table", [&](Mapping &table) { table("result_values", quiz.resultValues); });
    map("prize", quiz.prize);
    map("shouldUpdate", quiz.shouldUpdate);
}

} // namespace vindolo
