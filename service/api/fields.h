// Reads the members of a request body by type. A member of the wrong type refuses the request; unknown ones are
// ignored, since clients send whole records back. Each text has a maximum length and refuses control characters.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <span>

namespace vindolo::service::api {

enum class Type { Text, Address, Integer, Number, Flag, List, Record };

/// Refuses with 422 a text that is longer than the member's bound, or that holds control characters (line breaks and
/// tabs are allowed in texts of several lines). Every text read from a body passes here, against one table of bounds.
void checkText(const char *name, const QString &text, bool isAddress = false);

/// A member that is stored in the column of the same name.
struct Field {
    const char *name;
    Type type = Type::Text;
    bool nullable = true;          ///< Whether null clears the column; otherwise null counts as absent.
    const char *choices = nullptr; ///< The only texts allowed, separated by blanks.
};

class Fields {
public:
    explicit Fields(QJsonObject members) : m_members(std::move(members)) {}

    /// The member when it is there and not null.
    std::optional<QJsonValue> optional(const char *name, Type type) const;
    QJsonValue required(const char *name, Type type) const;

    /// A text that must hold more than white space.
    QString text(const char *name) const;
    /// Empty when absent.
    QString optionalText(const char *name) const;
    bool flag(const char *name) const { return optional(name, Type::Flag).value_or(false).toBool(); }
    Fields record(const char *name) const { return Fields(required(name, Type::Record).toObject()); }
    /// The entries of a list; none when absent.
    QList<Fields> records(const char *name) const;
    QStringList texts(const char *name) const;

    /// Those of the fields that were sent, checked and ready for `Database::insert` or `update`.
    QJsonObject columns(std::span<const Field> fields) const;

    const QJsonObject &json() const { return m_members; }

private:
    QJsonArray entries(const char *name, Type type) const;

    QJsonObject m_members;
};

} // namespace vindolo::service::api
