// The files that the build renders from resources/samples, and the addresses of those that pages show.
#pragma once

#include "service.h"

#include <QJsonDocument>

namespace vindolo::service::demo {

/// `name` is a path below the samples folder.
QString samplePath(const Service &service, const QString &name);
/// Both throw when the file is missing.
QByteArray readSample(const QString &path);
QJsonDocument readSampleJson(const QString &path);

/// The address, relative to the origin, of the avatar that shows this animal.
QString avatarAddress(const QString &animal);

void mountSampleFiles(Service &service);

} // namespace vindolo::service::demo
