#include "api/fields.h"

#include "http/message.h"

#include <QRegularExpression>

#include <cmath>

namespace vindolo::service::api {
namespace {

constexpr qsizetype maxTextLength = 10'000;
constexpr double largestNumber = 9e15; // whole numbers are exact up to here

bool isAddress(const QString &text)
{
    static const QRegularExpression address(R"(\A(\z|/|https?://|data:image/\w+;base64,))");
    return address.match(text).hasMatch();
}

bool fits(const QJsonValue &value, Type type)
{
    switch (type) {
    case Type::Text: return value.isString() && value.toString().size() <= maxTextLength;
    case Type::Address: return value.isString() && isAddress(value.toString());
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
    case Type::Text: return QString("a text of at most %1 characters").arg(maxTextLength);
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

std::optional<QJsonValue> Fields::optional(const char *name, Type type) const
{
    const QJsonValue value = m_members.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!fits(value, type))
        throw mustBe(name, describe(type));
    return value;
}

QJsonValue Fields::required(const char *name, Type type) const
{
    if (const auto value = optional(name, type))
        return *value;
    throw mustBe(name, describe(type));
}

QString Fields::text(const char *name) const
{
    QString value = optionalText(name);
    if (value.trimmed().isEmpty())
        throw mustBe(name, "filled in");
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
        if (value && field.choices && !QString(field.choices).split(' ').contains(value->toString()))
            throw mustBe(field.name, QString("one of: ") + field.choices);
        if (value || (field.nullable && m_members.contains(name)))
            found.insert(name, value.value_or(QJsonValue::Null));
    }
    return found;
}

QJsonArray Fields::entries(const char *name, Type type) const
{
    const QJsonArray list = optional(name, Type::List).value_or(QJsonValue()).toArray();
    for (const QJsonValue entry : list) {
        if (!fits(entry, type))
            throw mustBe(name, "a list in which each entry is " + describe(type));
    }
    return list;
}

} // namespace vindolo::service::api
