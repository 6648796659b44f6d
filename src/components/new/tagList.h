// The rules for a quiz's tags.
#pragma once

#include <QStringList>

namespace vindolo {

inline constexpr int mostTags = 5;

/// Appends the normalised text, unless that is blank or known already, or the list is full.
bool addTag(QStringList &tags, const QString &text);
/// "#one, #two", cut after so many bytes.
QString tagSummary(const QStringList &tags, qsizetype bytes);

} // namespace vindolo
