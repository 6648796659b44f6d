// What all records share. A field that is missing, or of the wrong type, reads as empty, 0, false or nullopt.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vindolo {

/// Milliseconds since 1970.
using Timestamp = qint64;

struct Record {
    /// What was read and has no member; it is written back as it came.
    QJsonObject unknown;

    bool operator==(const Record &) const = default;
};

/// One page of a list, and the length of the whole list.
template <class Entry>
struct Page : Record {
    std::vector<Entry> page;
    int totalCount = 0;
};

/// An enumerator as files and requests write it. Each enum has a `spellings` table, in the order of its enumerators.
template <class Enum>
QString spell(Enum value)
{
    return spellings(value).at(size_t(value));
}

template <class Enum>
std::optional<Enum> spelled(const QString &text)
{
    const auto table = spellings(Enum{});
    for (size_t position = 0; position < table.size(); ++position) {
        if (text == table[position])
            return Enum(position);
    }
    return std::nullopt;
}

} // namespace vindolo
