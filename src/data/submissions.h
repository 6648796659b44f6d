// What a player sends about a quiz: a complaint, or an entry to its prize competition.
#pragma once

#include "data/record.h"

namespace vindolo {

struct QuizFeedback : Record {
    bool flagged = true;
    QString flaggedReason;
    QString message; ///< the reason, a line break and the user's text
};

/// Only the fields that the form asked for are set.
struct PrizeSubmission : Record {
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QString> title;
    std::optional<QString> phoneNumber;
    bool termsAccepted = true;
    QString quizId;
};

} // namespace vindolo
