/*
 * Turns the loosely typed members of a request body into checked values, or throws a Refusal that
 * names the member. The readers of single members all go through optional, which tests the type
 * with fits and then passes texts to checkText. Lists go through entries, which applies the same
 * two steps to each entry. columns builds on optional to prepare a record for the database and
 * keeps "not sent" apart from "sent as null".
 */
#include "api/fields.h"

#include "http/router.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vindolo::service::api {
namespace {

// A double holds each whole number up to 2^53, which is 9007199254740992; this limit lies just
// below.
constexpr double largestNumber = 9e15; // whole numbers are exact up to here

/// Which characters below U+0020 a text may hold.
enum class Lines {
    One,     ///< none
    Several, ///< line breaks and tabs
    Any,     ///< any, for a password, which is never stored as it is sent
};

/// The longest text that each member may be, in UTF-16 code units, well above what anyone types into the application.
struct TextBound {
    const char *name;
    qsizetype maxLength;
    Lines lines = Lines::One;
};

constexpr TextBound textBounds[] = {
    {"username", 100},
    {"email", 254},
    {"password", 10'000, Lines::Any},
    {"display_name", 200},
    {"name", 200}, // the display name, as a social sign-in sends it
    {"first_name", 200},
    {"last_name", 200},
    {"phone_number", 50},
    {"language_code", 35},
    {"title", 500},
    {"description", 10'000, Lines::Several},
    {"tags", 100},
    {"message", 10'000, Lines::Several},
    {"push_message", 1'000, Lines::Several},
    {"flagged_reason", 1'000, Lines::Several},
    {"explanation", 10'000, Lines::Several},
    {"explanation_link_title", 500},
    {"explanation_link_url", 10'000},
    {"content", 10'000, Lines::Several}, // of a text on a canvas
};

/// Ids, kinds, versions and the like.
constexpr TextBound otherText{"", 1'000};

// A member without an entry of its own gets the bound of otherText: 1,000 code units on one line.
// A new member that needs more room or line breaks must therefore be added to the table.
const TextBound &boundOf(QLatin1String name)
{
    for (const TextBound &bound : textBounds) {
        if (name == QLatin1String(bound.name))
            return bound;
    }
    return otherText;
}

// Besides the characters below U+0020, this refuses U+007F to U+009F, even in texts of several
// lines. A tab passes under Several and fails under One; U+0085 fails under both.
bool holdsOnly(const QString &text, Lines lines)
{
    if (lines == Lines::Any)
        return true;
    return std::ranges::none_of(text, [lines](QChar each) {
        const char16_t code = each.unicode();
        const bool isControl = code < 0x20 || (code >= 0x7f && code < 0xa0);
        return isControl && !(lines == Lines::Several && (code == '\n' || code == '\r' || code == '\t'));
    });
}

// Matches just the beginning: nothing at all, a path from "/", http or https, or a base64 picture.
// The empty text passes, so an address can be blanked. Length and control characters are left to
// checkText.
bool isAddress(const QString &text)
{
    static const QRegularExpression address(R"(\A(\z|/|https?://|data:image/\w+;base64,))");
    return address.match(text).hasMatch();
}

bool fits(const QJsonValue &value, Type type)
{
    switch (type) {
    case Type::Text: return value.isString();
    case Type::Address: return value.isString() && isAddress(value.toString());
    // The Number test comes first and bounds the size. toInteger gives 0 for a fraction, so 2.5 is
    // compared with 0 and fails, while 3.0 equals 3 and passes.
    case Type::Integer: return fits(value, Type::Number) && double(value.toInteger()) == value.toDouble();
    case Type::Number: return value.isDouble() && std::abs(value.toDouble()) <= largestNumber;
    case Type::Flag: return value.isBool();
    case Type::List: return value.isArray();
    case Type::Record: return value.isObject();
    }
    return false;
}

QString describe(Type type)
{
    switch (type) {
    case Type::Text: return "a text";
    case Type::Address: return "a web address";
    case Type::Integer: return "a whole number";
    case Type::Number: return "a number";
    case Type::Flag: return "true or false";
    case Type::List: return "a list";
    case Type::Record: return "a record";
    }
    return {};
}

Refusal mustBe(const char *name, const QString &what)
{
    return Refusal::malformed(QString("\"%1\" must be %2.").arg(QLatin1String(name), what));
}

} // namespace

// An address skips the table, whatever its name, and takes the default of one line, so line breaks
// are refused in it. The error reports the bound that was applied.
void checkText(const char *name, const QString &text, bool isAddress)
{
    // An address may be a picture in a "data:" address, which only the body's size bounds.
    const TextBound &bound = isAddress ? TextBound{name, Intake::formSize} : boundOf(QLatin1String(name));
    const auto refuse = [name](const QString &what) {
        return Refusal(422, QString("\"%1\" must %2.").arg(QLatin1String(name), what));
    };
    if (text.size() > bound.maxLength)
        throw refuse(QString("be at most %1 characters long").arg(bound.maxLength));
    if (!holdsOnly(text, bound.lines)) {
        throw refuse(bound.lines == Lines::Several ? "hold no control characters but line breaks and tabs"
                                                   : "be one line without control characters");
    }
}

std::optional<QJsonValue> Fields::optional(const char *name, Type type) const
{
    const QJsonValue value = m_members.value(QLatin1String(name));
    // Absent and null look the same to callers of this method; columns looks into the members
    // again where the difference matters.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // The type must be settled first: toString gives an empty text for a value of another type,
    // which would pass the checks below.
    if (!fits(value, type))
        throw mustBe(name, describe(type));
    if (type == Type::Text || type == Type::Address)
        checkText(name, value.toString(), type == Type::Address);
    return value;
}

QJsonValue Fields::required(const char *name, Type type) const
{
    if (const auto value = optional(name, type))
        return *value;
    // A missing member gets the same message as one of the wrong type, since both are put right by
    // sending the type named.
    throw mustBe(name, describe(type));
}

QString Fields::text(const char *name) const
{
    QString value = optionalText(name);
    if (value.trimmed().isEmpty())
        throw mustBe(name, "filled in");
    // Trimming serves the test alone; the text is returned with its outer blanks.
    return value;
}

QString Fields::optionalText(const char *name) const
{
    return optional(name, Type::Text).value_or(QJsonValue()).toString();
}

QList<Fields> Fields::records(const char *name) const
{
    QList<Fields> found;
    for (const QJsonValue entry : entries(name, Type::Record))
        found.append(Fields(entry.toObject()));
    return found;
}

QStringList Fields::texts(const char *name) const
{
    QStringList found;
    for (const QJsonValue entry : entries(name, Type::Text))
        found.append(entry.toString());
    return found;
}

QJsonObject Fields::columns(std::span<const Field> fields) const
{
    QJsonObject found;
    for (const Field &field : fields) {
        const QLatin1String name(field.name);
        const auto value = optional(field.name, field.type);
        // Choices are compared as whole words and by case: with "text audio", neither "tex" nor
        // "Text" passes, nor does an empty text.
        if (value && field.choices && !QString(field.choices).split(' ').contains(value->toString()))
            throw mustBe(field.name, QString("one of: ") + field.choices);
        // With canvas_id nullable and type not, {"canvas_id": null, "type": null} yields just
        // canvas_id as null. The column for type is left out, and so keeps its value in an update.
        if (value || (field.nullable && m_members.contains(name)))
            found.insert(name, value.value_or(QJsonValue::Null));
    }
    return found;
}

QJsonArray Fields::entries(const char *name, Type type) const
{
    // An absent or null list becomes an empty one, so callers can loop without asking.
    const QJsonArray list = optional(name, Type::List).value_or(QJsonValue()).toArray();
    for (const QJsonValue entry : list) {
        // A null entry is refused here, unlike a null member, because null fits none of the types.
        if (!fits(entry, type))
            throw mustBe(name, "a list in which each entry is " + describe(type));
        // Each entry is held to the bound of the list's name: in "tags", every single tag may have
        // 100 code units, not the list as a whole.
        if (type == Type::Text)
            checkText(name, entry.toString());
    }
    return list;
}

} // namespace vindolo::service::api
