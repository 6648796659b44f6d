// The looks that a quiz can have: the sheets and logos that ship with the program, read when first asked for.
#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace vindolo::service {

class Router;

class StyleSheets {
public:
    /// The folder holds the list and, in a folder named by each sheet's id, its logos.
    explicit StyleSheets(const QString &folder) : m_folder(folder) {}

    /// Adds the route that serves the logos.
    void mount(Router &router);

    const QJsonArray &all();
    /// The sheet with that id, else the default one; undefined when no sheets are installed.
    QJsonValue active(const QString &id);

private:
    QJsonObject published(QJsonObject sheet) const;
    QString logoFile(const QString &sheetId, const QString &key) const;

    QDir m_folder;
    std::optional<QJsonArray> m_sheets;
};

} // namespace vindolo::service
