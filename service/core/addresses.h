// Addresses of our own files are stored without scheme, host and port, and completed for each client. That is why
// they keep working when the service, or a copy of its data, moves.
#pragma once

#include <QJsonValue>

namespace vindolo::service::addresses {

/// Both walk a record and convert the values of its address keys ("uri", "thumbnail_uri", "resource_url", ...).
QJsonValue toStored(const QJsonValue &record, const QString &origin);
QJsonValue toPublic(const QJsonValue &record, const QString &origin);

} // namespace vindolo::service::addresses
