/*
 * Maps what a player sends about a quiz, field by field, with the flag and the accepted terms
 * marked to be written always, unlike the texts and optional answers beside them.
 */
#include "data/submissions.h"

#include "data/json.h"

namespace vindolo {

void fields(Mapping &map, QuizFeedback &feedback)
{
    map("flagged", feedback.flagged, Written::Always);
    map("flagged_reason", feedback.flaggedReason);
    map("message", feedback.message);
}

void fields(Mapping &map, PrizeSubmission &submission)
{
    map("first_name", submission.firstName);
    map("last_name", submission.lastName);
    map("email", submission.email);
    map("title", submission.title);
    map("phone_number", submission.phoneNumber);
    map("terms_accepted", submission.termsAccepted, Written::Always);
    map("quiz_id", submission.quizId);
}

} // namespace vindolo
