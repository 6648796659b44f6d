/*
 * Reads the shipped list of sheets on first use and serves the logos it names. `all` fills the
 * cache on which both the logo route and `active` rely.
 */
#include "core/style_sheets.h"

#include "http/router.h"

#include <QFile>
#include <QJsonDocument>

namespace vindolo::service {
namespace {

constexpr auto listFile = "stylesheets/default.json";
constexpr auto noLogo = "none";

/// The shipped list names each logo by its place in the resource folder, which is also the path it is served at.
QJsonObject withLogoPaths(QJsonObject sheet)
{
    QJsonObject logos = sheet["logo_urls"].toObject();
    // The loop writes through references into a copy, which is why the copy is put back into the
    // sheet afterwards.
    for (QJsonValueRef logo : logos) {
        if (logo.toString() != noLogo)
            logo = QString('/' + logo.toString());
    }
    sheet["logo_urls"] = logos;
    return sheet;
}

} // namespace

void StyleSheets::mount(Router &router)
{
    // The file name comes from the list, so a path that no sheet names is refused. The handler
    // keeps `this`, so the object must outlive the route.
    router.add("GET", "/stylesheets/:sheet/:logo", [this](const Request &request) {
        for (const QJsonValue sheet : all()) {
            for (const QJsonValue logo : sheet["logo_urls"].toObject()) {
                if (logo == request.path)
                    return Response::file(m_resourceFolder + logo.toString());
            }
        }
        throw Refusal::missing("logo");
    });
}

const QJsonArray &StyleSheets::all()
{
    if (m_sheets)
        return *m_sheets;
    // Filled before reading, so a file that cannot be read is reported once and leaves an empty
    // list from then on.
    m_sheets.emplace();
    QFile file(m_resourceFolder + '/' + listFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("No style sheets: cannot read %s", qPrintable(file.fileName()));
        return *m_sheets;
    }
    for (const QJsonValue sheet : QJsonDocument::fromJson(file.readAll()).array())
        m_sheets->append(withLogoPaths(sheet.toObject()));
    return *m_sheets;
}

QJsonValue StyleSheets::active(const QString &id)
{
    // `at(0)` of an empty array is undefined. Otherwise the first sheet stands in until one marked
    // as default is met; of several, the last counts.
    QJsonValue fallback = all().at(0);
    for (const QJsonValue sheet : all()) {
        if (sheet["_id"] == id)
            return sheet;
        if (sheet["is_default"].toBool())
            fallback = sheet;
    }
    return fallback;
}

} // namespace vindolo::service
