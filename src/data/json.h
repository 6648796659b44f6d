// Records to and from JSON. Each record has one `fields` table, which serves for reading and for writing.
// Only the code that touches files or requests includes this.
#pragma once

#include "data/record.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>
#include <concepts>
#include <functional>

namespace vindolo {

/// When a member that is empty, 0 or false is written all the same. An unset optional never is.
enum class Written {
    IfSet,    ///< only where it was read that way
    OnceRead, ///< wherever the field was read at all, so that an update can empty it
    Always,
    NullIfEmpty,
};

/// Carries a record's members to or from one JSON object.
class Mapping {
public:
    enum class Direction { Read, Write };

    Mapping(Direction direction, QJsonObject object) : m_direction(direction), m_object(std::move(object)) {}

    /// One row of a table. False when there is nothing of the member's type to read.
    template <class T>
    bool operator()(const QString &key, T &member, Written when = Written::IfSet);
    /// Rows for members that lie one object deeper.
    void inside(const QString &key, const std::function<void(Mapping &)> &rows);
    /// Without this the record as a whole reads as absent.
    void require(bool holds) { m_isSound = m_isSound && holds; }

    bool isReading() const { return m_direction == Direction::Read; }
    bool isSound() const { return m_isSound; }
    QStringList keys() const { return m_object.keys(); }
    /// After writing, the record; after reading, what has to be kept for writing it back.
    const QJsonObject &object() const { return m_object; }

private:
    void taken(const QString &key, bool isOptional, Written when);
    void put(const QString &key, const QJsonValue &value, bool isOptional, Written when);

    Direction m_direction;
    QJsonObject m_object;
    bool m_isSound = true;
};

// The tables lie beside their records.
void fields(Mapping &, struct AltResourceUrls &);
void fields(Mapping &, struct Answer &);
void fields(Mapping &, struct AppSettings &);
void fields(Mapping &, struct AppState &);
void fields(Mapping &, struct BattleResult &);
void fields(Mapping &, struct Canvas &);
void fields(Mapping &, struct CanvasObject &);
void fields(Mapping &, struct CanvasPreview &);
void fields(Mapping &, struct Channel &);
void fields(Mapping &, struct ClassGroup &);
void fields(Mapping &, struct ClassScore &);
void fields(Mapping &, struct DeepLinkPayload &);
void fields(Mapping &, struct DisplayAuthor &);
void fields(Mapping &, struct EffectSettings &);
void fields(Mapping &, struct Friend &);
void fields(Mapping &, struct HistoryEntry &);
void fields(Mapping &, struct InputCount &);
void fields(Mapping &, struct Membership &);
void fields(Mapping &, struct Participant &);
void fields(Mapping &, struct Prize &);
void fields(Mapping &, struct PrizeSubmission &);
void fields(Mapping &, struct Question &);
void fields(Mapping &, struct QuestionStatistics &);
void fields(Mapping &, struct Quiz &);
void fields(Mapping &, struct QuizFeedback &);
void fields(Mapping &, struct QuizLocation &);
void fields(Mapping &, struct QuizSession &);
void fields(Mapping &, struct QuizStatistics &);
void fields(Mapping &, struct ResultValue &);
void fields(Mapping &, struct Role &);
void fields(Mapping &, struct SessionInput &);
void fields(Mapping &, struct SessionResult &);
void fields(Mapping &, struct SharingWave &);
void fields(Mapping &, struct SocialFriend &);
void fields(Mapping &, struct SocialFriendList &);
void fields(Mapping &, struct SocialProfile &);
void fields(Mapping &, struct StyleSheet &);
void fields(Mapping &, struct TagSuggestion &);
void fields(Mapping &, struct User &);
void fields(Mapping &, struct UserChanges &);
void fields(Mapping &, struct UserStatistics &);
void fields(Mapping &, struct Wall &);
void fields(Mapping &, struct WallCustom &);
void fields(Mapping &, struct WallMessage &);
void fields(Mapping &, struct WallPost &);
void fields(Mapping &, struct WallRecipient &);
void fields(Mapping &, struct WallSender &);

template <class Entry>
void fields(Mapping &map, Page<Entry> &page)
{
    map.require(map("page", page.page, Written::Always));
    map("total_count", page.totalCount, Written::Always);
}

/// Single values. `read` leaves its target alone, and answers false, when the value is of another type.
namespace json {

bool read(const QJsonValue &value, bool &target);
bool read(const QJsonValue &value, int &target);
bool read(const QJsonValue &value, qint64 &target);
bool read(const QJsonValue &value, double &target);
bool read(const QJsonValue &value, QString &target);
bool read(const QJsonValue &value, QJsonValue &target);
bool read(const QJsonValue &value, QMap<QString, QString> &target);
QJsonValue write(const QMap<QString, QString> &texts);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// Enums, optionals, records and lists. A list drops the entries that cannot be read.
template <class T>
bool read(const QJsonValue &value, T &target)
{
    T result{};
    if constexpr (std::is_enum_v<T>) {
        const auto known = spelled<T>(value.toString());
        if (!known)
            return false;
        result = *known;
    } else if constexpr (Optional<T>) {
        if (!read(value, result.emplace()))
            return false;
    } else if constexpr (std::derived_from<T, Record>) {
        Mapping map(Mapping::Direction::Read, value.toObject());
        fields(map, result);
        if (!value.isObject() || !map.isSound())
            return false;
        result.unknown = map.object();
    } else {
        if (!value.isArray())
            return false;
        for (const QJsonValue entry : value.toArray()) {
            if (typename T::value_type element{}; read(entry, element))
                result.push_back(std::move(element));
        }
    }
    target = std::move(result);
    return true;
}

template <class T>
QJsonValue write(const T &source)
{
    if constexpr (std::is_enum_v<T>) {
        return spell(source);
    } else if constexpr (Optional<T>) {
        return source ? write(*source) : QJsonValue();
    } else if constexpr (std::derived_from<T, Record>) {
        Mapping map(Mapping::Direction::Write, source.unknown);
        fields(map, const_cast<T &>(source)); // a table changes nothing while it writes
        return map.object();
    } else if constexpr (std::constructible_from<QJsonValue, T>) {
        return QJsonValue(source);
    } else {
        QJsonArray entries;
        for (const auto &element : source)
            entries.append(write(element));
        return entries;
    }
}

/// An object or an array; undefined for any other text.
QJsonValue decode(const QByteArray &text);
QByteArray encode(const QJsonValue &objectOrArray);

} // namespace json

template <class T>
bool Mapping::operator()(const QString &key, T &member, Written when)
{
    if (!isReading()) {
        put(key, json::write(member), json::Optional<T>, when);
        return true;
    }
    if (!json::read(m_object.value(key), member))
        return false;
    taken(key, json::Optional<T>, when);
    return true;
}

/// A record or a list of records; nothing when the value has another shape.
template <class T>
std::optional<T> fromJson(const QJsonValue &value)
{
    std::optional<T> result;
    json::read(value, result);
    return result;
}

template <std::derived_from<Record> T>
QJsonObject toJson(const T &record)
{
    return json::write(record).toObject();
}

} // namespace vindolo
