// The looks that a quiz can have: the sheets and logos that ship with the program, read when first asked for.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace vindolo::service {

class Router;

class StyleSheets {
public:
    explicit StyleSheets(QString resourceFolder) : m_resourceFolder(std::move(resourceFolder)) {}

    /// Adds the route that serves the logos.
    void mount(Router &router);

    const QJsonArray &all();
    /// The sheet with that id, else the default one; undefined when no sheets are installed.
    QJsonValue active(const QString &id);

private:
    QString m_resourceFolder;
    std::optional<QJsonArray> m_sheets;
};

} // namespace vindolo::service
