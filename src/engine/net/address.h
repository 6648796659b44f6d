// Building and taking apart web addresses.
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace vindolo {

using Query = QList<std::pair<QString, QString>>;

/// Percent-encodes everything but letters, digits and "-._~".
QString urlEscape(const QString &text);
QString urlUnescape(const QString &text);

/// Appends the escaped values, in order, after "?" or "&".
QString withQuery(const QString &address, const Query &query);
/// The unescaped value of a query key; empty when it is missing.
QString queryValue(const QString &address, const QString &key);

/// Whether this is a well-formed http or https address with a host.
bool isWebAddress(const QString &address);
/// Whether both are web addresses on the same parsed host and port.
bool isSameHost(const QString &first, const QString &second);

} // namespace vindolo
