/*
 * Does the part of the record tables that does not depend on a member's type, and converts single
 * values and whole texts. When reading, a Mapping starts with the complete object and loses the
 * keys that members have taken; the rest is kept as the record's unknown entries. When writing, it
 * starts from those entries and the members are laid over them. Keys without a row therefore
 * survive a round trip.
 */
#include "data/json.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace vindolo {

namespace {
/// The empty value of the same type.
QJsonValue emptied(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return false;
    case QJsonValue::Double: return 0;
    case QJsonValue::String: return "";
    case QJsonValue::Array: return QJsonArray();
    case QJsonValue::Object: return QJsonObject();
    default: return value;
    }
}

bool isEmpty(const QJsonValue &value)
{
    // Null and undefined come back from emptied() unchanged, so they count as empty too.
    return value == emptied(value);
}

template <class Whole>
bool readWhole(const QJsonValue &value, Whole &target)
{
    // The bound itself is refused because the largest qint64 rounds up to 2^63 as a double, which
    // no longer fits and would make the cast undefined. A fraction is cut off: 2.9 reads as 2.
    if (!value.isDouble() || std::abs(value.toDouble()) >= double(std::numeric_limits<Whole>::max()))
        return false;
    target = Whole(value.toDouble());
    return true;
}
} // namespace

void Mapping::taken(const QString &key, bool isOptional, Written when)
{
    // An empty value stays behind, which is how it comes to be written again although its member looks unset.
    const QJsonValue value = m_object.value(key);
    // A text "abc" leaves "" behind. If the member is emptied later, put() adds nothing and this
    // "" is what gets written.
    if (when == Written::OnceRead)
        m_object.insert(key, emptied(value));
    else if (isOptional || !isEmpty(value))
        m_object.remove(key);
}

void Mapping::put(const QString &key, const QJsonValue &value, bool isOptional, Written when)
{
    // An unset optional arrives as null. An empty value that is not forced leaves the object
    // untouched, so an entry left by taken() stays in it.
    if (isOptional ? !value.isNull() : !isEmpty(value) || when == Written::Always)
        m_object.insert(key, value);
    else if (when == Written::NullIfEmpty)
        m_object.insert(key, QJsonValue::Null);
}

void Mapping::inside(const QString &key, const std::function<void(Mapping &)> &rows)
{
    const QJsonValue value = m_object.value(key);
    // Starting from the present inner object keeps its keys without rows, in both directions.
    Mapping inner(m_direction, value.toObject());
    rows(inner);
    // An object that was there stays even if it is now empty, but none is created when the rows
    // yield nothing.
    if (value.isObject() || !inner.object().isEmpty())
        m_object.insert(key, inner.object());
}

namespace json {

bool read(const QJsonValue &value, bool &target)
{
    target = value.toBool(target);
    return value.isBool();
}

bool read(const QJsonValue &value, int &target)
{
    return readWhole(value, target);
}

bool read(const QJsonValue &value, qint64 &target)
{
    return readWhole(value, target);
}

bool read(const QJsonValue &value, double &target)
{
    target = value.toDouble(target);
    return value.isDouble();
}

bool read(const QJsonValue &value, QString &target)
{
    target = value.toString(target);
    return value.isString();
}

bool read(const QJsonValue &value, QJsonValue &target)
{
    // Null is a value here and is taken over; only a missing one is refused.
    if (!value.isUndefined())
        target = value;
    return !value.isUndefined();
}

bool read(const QJsonValue &value, QMap<QString, QString> &target)
{
    const QJsonObject object = value.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // Entries that are not texts are skipped without failing the read, and the others are
        // added to what the target already holds.
        if (entry->isString())
            target.insert(entry.key(), entry->toString());
    }
    return value.isObject();
}

QJsonValue write(const QMap<QString, QString> &texts)
{
    QJsonObject object;
    for (const auto &[key, text] : texts.asKeyValueRange())
        object.insert(key, text);
    return object;
}

QJsonValue decode(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QByteArray encode(const QJsonValue &value)
{
    // Anything but an array goes through toObject(), so a single value or an undefined one comes
    // out as "{}".
    return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
        .toJson(QJsonDocument::Compact);
}

} // namespace json

} // namespace vindolo
