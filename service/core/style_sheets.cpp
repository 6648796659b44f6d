#include "core/style_sheets.h"

#include "http/router.h"

#include <QJsonDocument>

namespace vindolo::service {
namespace {

constexpr auto listFile = "default.json";
constexpr auto logoPrefix = "/style_sheets/";
constexpr auto noLogo = "none";
constexpr std::array logoKeys{"header1", "header2", "header3"};

/// The shipped list may hold a colour as four numbers from 0 to 1; the interface sends texts.
QJsonValue colourText(const QJsonValue &colour)
{
    if (!colour.isArray())
        return colour;
    const auto channel = [&colour](int index) { return qRound(colour[index].toDouble() * 255); };
    return QString("rgba(%1, %2, %3, %4)").arg(channel(0)).arg(channel(1)).arg(channel(2)).arg(colour[3].toDouble(1));
}

} // namespace

void StyleSheets::mount(Router &router)
{
    router.add("GET", QString(logoPrefix) + ":sheet/:file", [this](const Request &request) {
        const QString wanted = request.params["sheet"] + '/' + request.params["file"];
        for (const QJsonValue &sheet : all()) {
            for (const char *key : logoKeys) {
                if (sheet["logo_urls"][key] == QString(logoPrefix + wanted))
                    return Response::file(m_folder.filePath(wanted));
            }
        }
        throw Refusal::missing("logo");
    });
}

const QJsonArray &StyleSheets::all()
{
    if (!m_sheets) {
        m_sheets.emplace();
        QFile file(m_folder.filePath(listFile));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("No style sheets: cannot read %s", qPrintable(file.fileName()));
        for (const QJsonValue &sheet : QJsonDocument::fromJson(file.isOpen() ? file.readAll() : "[]").array())
            m_sheets->append(published(sheet.toObject()));
    }
    return *m_sheets;
}

QJsonValue StyleSheets::active(const QString &id)
{
    QJsonValue fallback = all().at(0);
    for (const QJsonValue &sheet : all()) {
        if (sheet["_id"] == id)
            return sheet;
        if (sheet["is_default"].toBool())
            fallback = sheet;
    }
    return fallback;
}

QJsonObject StyleSheets::published(QJsonObject sheet) const
{
    QJsonObject settings = sheet["settings"].toObject();
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        *setting = colourText(*setting);
    sheet["settings"] = settings;

    QJsonObject logos;
    for (const char *key : logoKeys) {
        const QString file = logoFile(sheet["_id"].toString(), key);
        logos[key] = file.isEmpty() ? QString(noLogo) : logoPrefix + file;
    }
    sheet["logo_urls"] = logos;
    return sheet;
}

QString StyleSheets::logoFile(const QString &sheetId, const QString &key) const
{
    for (const char *extension : {".png", ".jpg"}) {
        if (QString file = sheetId + '/' + key + extension; m_folder.exists(file))
            return file;
    }
    return {};
}

} // namespace vindolo::service
