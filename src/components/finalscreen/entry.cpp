/*
 * Builds the rows of a prize entry form, checks what was typed and turns it into a submission. The
 * field ids tie the steps together: they pick the remembered texts, the checks and the members of
 * the submission.
 */
#include "components/finalscreen/entry.h"

#include "library/utils.h"

namespace vindolo::finalscreen {

namespace {
namespace id {
constexpr auto firstName = "first_name", lastName = "last_name", email = "email", title = "title",
               phoneNumber = "phone_number";
}
constexpr int fewestPhoneDigits = 7;

qsizetype digitCount(const QString &text)
{
    // Counts only 0 to 9, so spaces, brackets and a plus sign do not help to reach the minimum:
    // "+12 (34) 56" has six digits, one too few.
    return std::ranges::count_if(text, [](QChar character) { return character >= u'0' && character <= u'9'; });
}
} // namespace

Entry entryFor(const Prize &prize, const RememberedEntry &remembered, const QString &email)
{
    Entry entry{{id::firstName, "first_name"}, {id::lastName, "last_name"}, {id::email, "email"}};
    if (prize.collectTitles)
        entry.push_back({id::title, "title"});
    if (prize.collectPhoneNumbers)
        entry.push_back({id::phoneNumber, "mobile_number"});
    for (EntryField &field : entry)
        field.text = field.id == id::email ? email : remembered.value(field.id);
    return entry;
}

void remember(const Entry &entry, RememberedEntry &remembered)
{
    for (const EntryField &field : entry) {
        if (field.id != id::email)
            remembered.insert(field.id, field.text);
    }
}

std::optional<EntryProblem> firstProblem(const Entry &entry)
{
    // Blank rows go first: an empty last row is reported before a malformed email above it, and
    // without a message key.
    const auto blank = std::ranges::find_if(entry, utils::isBlank, &EntryField::text);
    if (blank != entry.end())
        return EntryProblem{int(blank - entry.begin())};
    for (int row = 0; const EntryField &field : entry) {
        if (field.id == id::email && !(field.text.contains('@') && field.text.contains('.')))
            return EntryProblem{row, "alert_email_not_valid"};
        if (field.id == id::phoneNumber && digitCount(field.text) < fewestPhoneDigits)
            return EntryProblem{row, "alert_number_not_valid"};
        ++row;
    }
    return std::nullopt;
}

PrizeSubmission submissionOf(const Entry &entry, const QString &quizId)
{
    const auto typed = [&entry](const char *fieldId) {
        const auto field = std::ranges::find(entry, QString(fieldId), &EntryField::id);
        // A field that the prize did not ask for becomes nullopt, which keeps it apart from an
        // empty text.
        return field == entry.end() ? std::nullopt : std::optional(field->text);
    };
    return {.firstName = typed(id::firstName),
            .lastName = typed(id::lastName),
            .email = typed(id::email),
            .title = typed(id::title),
            .phoneNumber = typed(id::phoneNumber),
            .quizId = quizId};
}

} // namespace vindolo::finalscreen
