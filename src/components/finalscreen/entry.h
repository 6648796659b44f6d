// An entry to a prize competition: which fields the form has, what may be wrong with them, and what is sent.
#pragma once

#include "data/quiz.h"
#include "data/submissions.h"

namespace vindolo::finalscreen {

struct EntryField {
    QString id;
    QString labelKey;
    QString text;
};
using Entry = std::vector<EntryField>;
/// Texts by field id.
using RememberedEntry = QMap<QString, QString>;

/// Names and e-mail are always asked for. The e-mail is the account's, and is never remembered.
Entry entryFor(const Prize &prize, const RememberedEntry &remembered, const QString &email);
void remember(const Entry &entry, RememberedEntry &remembered);

struct EntryProblem {
    int row = 0;
    QString alertKey; ///< empty for a blank field, which only gets the keyboard

    bool operator==(const EntryProblem &) const = default;
};
std::optional<EntryProblem> firstProblem(const Entry &entry);

PrizeSubmission submissionOf(const Entry &entry, const QString &quizId);

} // namespace vindolo::finalscreen
