/*
 * Maps a sheet to and from JSON and finds its colours and logos. The mapping fills `settings` and
 * `logoUrls`, and the lookups search both by the spelled enum value. A colour that the sheet lacks
 * comes from a constant or from another key.
 */
#include "data/styleSheet.h"

#include "data/colors.h"
#include "data/fileNames.h"
#include "data/json.h"
#include "engine/display/color.h"

namespace vindolo {

namespace {
// Gives an invalid colour for a value that is neither a text nor a list of at least three numbers.
QColor readColor(const QJsonValue &value)
{
    if (value.isString())
        return stringToRgb(value.toString());
    if (value.toArray().size() < 3)
        return {};
    // The fourth number may be missing: [0.2, 0.4, 0.6] gets an alpha of 1.
    return rgb(value[0].toDouble(), value[1].toDouble(), value[2].toDouble(), value[3].toDouble(1));
}

QJsonArray writeColor(const QColor &color)
{
    QJsonArray components;
    // Three decimals are kept, so a red of 39 out of 255 is written as 0.153.
    for (const double component : {color.redF(), color.greenF(), color.blueF(), color.alphaF()})
        components.append(qRound(component * 1000) / 1000.0);
    return components;
}

/// Colours arrive as texts and are cached as four numbers each.
void colorFields(Mapping &map, QMap<QString, QColor> &colors)
{
    for (const QString &key : map.isReading() ? map.keys() : colors.keys()) {
        QJsonValue value = map.isReading() ? QJsonValue() : writeColor(colors.value(key));
        map(key, value);
        // An unreadable colour is not stored, so `has` stays false and the built-in one shows.
        if (const QColor color = readColor(value); map.isReading() && color.isValid())
            colors.insert(key, color);
    }
}
} // namespace

QColor StyleSheet::color(StyleColor key) const
{
    if (has(key))
        return settings.value(spell(key));
    switch (key) {
    case StyleColor::Header: return rgb255(39, 64, 107);
    case StyleColor::Text: return rgb255(27, 45, 79);
    case StyleColor::BackgroundTop: return rgb255(243, 247, 253);
    case StyleColor::BackgroundBottom: return rgb255(211, 226, 247);
    case StyleColor::AnswerBackground: return rgb255(84, 132, 200);
    case StyleColor::TranslucentOverlay: return rgb255(243, 247, 253, 0.88);
    // Asking through `color` again lets a sheet that sets only `g_txt_c` colour its questions too.
    case StyleColor::QuestionText: return color(StyleColor::Text);
    case StyleColor::AnswerText: return color(StyleColor::Overlay);
    case StyleColor::QuestionBackground:
    case StyleColor::Overlay: break;
    }
    return white;
}

QString StyleSheet::logoUrl(HeaderLogo logo) const
{
    const QString address = logoUrls.value(spell(logo));
    // The text "none" counts as having no logo, just like a missing entry.
    return address == "none" ? QString() : address;
}

Path StyleSheet::logoFolder() const
{
    return inCaches("stylesheets/" + pathSegment(id));
}

std::optional<Path> StyleSheet::logoFile(HeaderLogo logo) const
{
    const QString address = logoUrl(logo);
    if (address.isEmpty())
        return std::nullopt;
    return inCaches(logoFolder().name + '/' + spell(logo) + downloadExtension(address));
}

void fields(Mapping &map, StyleSheet &sheet)
{
    map("_id", sheet.id);
    map("name", sheet.name);
    map("is_default", sheet.isDefault);
    map("updated_at", sheet.updatedAt);
    map.inside("settings", [&](Mapping &settings) { colorFields(settings, sheet.settings); });
    map("logo_urls", sheet.logoUrls);
}

} // namespace vindolo
