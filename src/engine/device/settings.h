// The deployment's addresses, ids and credentials, read from one JSON file.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vindolo {

class Settings {
public:
    Settings() = default;
    explicit Settings(QJsonObject production, QJsonObject development = {});

    /// Reads {"production": {...}, "development": {...}}; on failure `problem` gets one line for the user.
    static std::optional<Settings> read(const QString &fileName, QString &problem);

    /// The value in use, or an empty text when it is not set.
    QString value(const QString &key) const;
    void set(const QString &key, const QString &value);

    bool isDevelopment() const { return m_isDevelopment; }
    void setDevelopment(bool development) { m_isDevelopment = development; }

private:
    QJsonObject m_production;
    QJsonObject m_development;
    bool m_isDevelopment = false;
};

} // namespace vindolo
