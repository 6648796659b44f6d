/*
 * Reads a JSON file into two sets of texts and answers look-ups from the one in use. Files come in
 * through read(), which refuses one without a usable endpoint, and setDevelopment() later decides
 * where value() looks first and where set() writes.
 */
#include "engine/device/settings.h"

#include "engine/net/address.h"

#include <QFile>
#include <QJsonDocument>

namespace vindolo {

Settings::Settings(QJsonObject production, QJsonObject development)
    : m_production(std::move(production)), m_development(std::move(development))
{}

std::optional<Settings> Settings::read(const QString &fileName, QString &problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QString("cannot read the settings file %1: %2").arg(fileName, file.errorString());
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        problem = QString("the settings file %1 is not JSON: %2").arg(fileName, error.errorString());
        return std::nullopt;
    }
    Settings settings(document["production"].toObject(), document["development"].toObject());
    // The mode starts as production, so this tests that section. If "production" is missing it has
    // become an empty object and fails here too.
    if (!isWebAddress(settings.value("endpoint"))) {
        problem = QString("the settings file %1 has no http or https \"endpoint\" under \"production\"").arg(fileName);
        return std::nullopt;
    }
    return settings;
}

QString Settings::value(const QString &key) const
{
    // A development entry wins even when it is empty or not a string; only a missing key falls
    // back to production.
    return (m_isDevelopment && m_development.contains(key) ? m_development : m_production)[key].toString();
}

void Settings::set(const QString &key, const QString &value)
{
    (m_isDevelopment ? m_development : m_production)[key] = value;
}

} // namespace vindolo
