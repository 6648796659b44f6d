// The default style sheets: a complete archive, and colours that are readable wherever a screen combines them.

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The least contrast ratios, as the web accessibility guidelines count them.
constexpr double textContrast = 4.5;
constexpr double largeTextContrast = 3;
constexpr double surfaceContrast = 1.15; // enough to see where a box ends

// Opens the archive anew for each entry and closes it without writing. A missing archive or entry
// gives empty bytes rather than a failure, which the logo test relies on to tell an absent file.
QByteArray fromArchive(const QString &name)
{
    const std::unique_ptr<zip_t, void (*)(zip_t *)> archive(
        zip_open(VINDOLO_RESOURCE_DIR "/stylesheets.zip", ZIP_RDONLY, nullptr), zip_discard);
    zip_stat_t entry;
    if (!archive || zip_stat(archive.get(), qPrintable(name), 0, &entry) != 0)
        return {};
    // The entry's size is the uncompressed one, so the buffer takes the whole content.
    QByteArray content(qsizetype(entry.size), 0);
    zip_file_t *file = zip_fopen_index(archive.get(), entry.index, 0);
    zip_fread(file, content.data(), entry.size);
    zip_fclose(file);
    return content;
}

QJsonArray defaultList()
{
    return QJsonDocument::fromJson(fromArchive("stylesheets/default.json")).array();
}

// Accepts forms such as "rgb(10, 20, 30)" and "rgba(10, 20, 30, 0.5)", with exactly one blank
// after each comma. Other text fails the expectation and goes on as black, since empty captures
// convert to 0. Without a fourth number the colour is opaque.
QColor colour(const QJsonValue &sheet, const char *key)
{
    const QRegularExpression form(R"(^rgba?\((\d+), (\d+), (\d+)(?:, ([\d.]+))?\)$)");
    const auto match = form.match(sheet["settings"][key].toString());
    EXPECT_TRUE(match.hasMatch()) << key << " is missing or not a colour";
    QColor result(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (match.hasCaptured(4))
        result.setAlphaF(match.captured(4).toFloat());
    return result;
}

// Replaces the alpha value rather than multiplying it, so a colour that is translucent already
// loses its own.
QColor faded(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// Blends each channel from the ground towards the top by the top's alpha: white at 0.1 over black
// gives 0.1 in every channel. The result is opaque, and the ground's own alpha is ignored.
QColor over(const QColor &top, const QColor &ground)
{
    const auto mix = [&](float (QColor::*channel)() const) {
        return std::lerp((ground.*channel)(), (top.*channel)(), top.alphaF());
    };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF));
}

// The relative luminance of an sRGB colour, from 0 for black to 1 for white. Channels are made
// linear before they are weighted, and alpha plays no part, so translucent colours have to be
// blended first.
double luminance(const QColor &colour)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// One front colour on one ground. The front may be translucent, as contrast() lays it over the
// ground; the ground counts as opaque, so a layered one has to be built with over().
struct Pairing {
    const char *where;
    QColor front;
    QColor ground;
    double least = textContrast;

    double contrast() const
    {
        const double ratio = (luminance(over(front, ground)) + 0.05) / (luminance(ground) + 0.05);
        // Makes the order of light and dark irrelevant: white on black gives 1.05 / 0.05 = 21,
        // black on white 1 / 21, and both end as 21. Equal colours give 1.
        return std::max(ratio, 1 / ratio);
    }
};

std::vector<Pairing> pairings(const QJsonValue &sheet)
{
    const QColor text = colour(sheet, "g_txt_c");
    const QColor top = colour(sheet, "g_answ_bg_t");
    const QColor bottom = colour(sheet, "g_answ_bg_b");
    const QColor question = colour(sheet, "g_q_bg_c");
    const QColor answer = colour(sheet, "g_a_bg_c");
    const QColor overlay = colour(sheet, "g_trns_ovrl_c");
    const QColor band = colour(sheet, "g_trns_ovrl_c_opacity");
    // Grounds are built from the bottom up. For the pressed start button the text colour at 85
    // percent is laid on the page's bottom colour, and contrast() then lays the band colour at 85
    // percent on that.
    return {
        {"page top, pie centre, explanation", text, top},
        {"page bottom, style tiles, tags", text, bottom},
        {"value boxes, pie, buttons, review counter", text, overlay},
        {"evaluation backdrop", text, over(faded(text, 0.1f), top)},
        {"title and description boxes", text, over(faded(text, 0.15f), bottom)},
        {"band over a black cover", text, over(band, Qt::black)},
        {"band over a white cover", text, over(band, Qt::white)},
        {"pressed start button", faded(band, 0.85f), over(faded(text, 0.85f), bottom)},
        {"pressed tag button", bottom, over(faded(text, 0.7f), bottom), largeTextContrast},
        {"explanation link", overlay, over(faded(text, 0.8f), top)},
        {"question prompt", faded(text, 0.6f), question, largeTextContrast},
        {"answers prompt", faded(text, 0.6f), bottom, largeTextContrast},
        {"new text on a question", Qt::black, question},
        {"new text on an answer", Qt::black, answer},
        {"question swatch", colour(sheet, "question_text_color"), question},
        {"answer swatch", colour(sheet, "answer_text_color"), answer},
        {"icon on an answer", text, answer},
        {"white on the header strip", Qt::white, colour(sheet, "h_bg")},
        {"answer box on the page", answer, bottom, surfaceContrast},
        {"untinted mark on an answer", Qt::white, answer, 1.5},
        {"green tick on an answer", QColor::fromRgbF(0.2f, 0.7f, 0.2f), answer, 1.4},
        {"red cross on an answer", QColor::fromRgbF(0.8f, 0.2f, 0.2f), answer, 2.5},
    };
}

} // namespace

TEST(DefaultStyleSheets, HaveDistinctIdsAndOneDefault)
{
    const QJsonArray list = defaultList();
    QSet<QString> ids;
    int defaults = 0;
    for (const QJsonValue sheet : list) {
        ids.insert(sheet["_id"].toString());
        defaults += sheet["is_default"].toBool();
        EXPECT_FALSE(sheet["name"].toString().isEmpty());
        EXPECT_TRUE(sheet["updated_at"].isDouble());
    }
    // An unreadable archive gives an empty list, which fails here; the other two tests loop over
    // the list and would pass without checking anything.
    EXPECT_GE(list.size(), 6);
    // The set drops repeated ids, so two sheets with one id, or two without any, make it smaller
    // than the list.
    EXPECT_EQ(ids.size(), list.size());
    EXPECT_EQ(defaults, 1);
}

// A sheet that the service has not changed is never fetched, so a logo that the archive lacks would stay missing.
TEST(DefaultStyleSheets, ArchiveHoldsExactlyTheLogosThatTheListNames)
{
    for (const QJsonValue sheet : defaultList()) {
        for (const QString key : {"header1", "header2", "header3"}) {
            const QString file = "stylesheets/" + sheet["_id"].toString() + "/" + key + ".png";
            SCOPED_TRACE(file.toStdString());
            const QImage logo = QImage::fromData(fromArchive(file), "PNG");
            // Holds in both directions: a named logo must decode as PNG, and where the archive has
            // none the list must say "none". An image that the list leaves out fails too.
            EXPECT_EQ(sheet["logo_urls"][key].toString().toStdString(), logo.isNull() ? "none" : file.toStdString());
            if (key != "header1") {
                EXPECT_LE(logo.height(), 100) << "the side logos are shown unscaled on the strip";
            }
        }
    }
}

TEST(DefaultStyleSheets, AreReadableOnEveryScreen)
{
    for (const QJsonValue sheet : defaultList()) {
        SCOPED_TRACE(sheet["name"].toString().toStdString());
        // Goes on after a failure, so that one run reports every unreadable pairing of every
        // sheet.
        for (const Pairing &pairing : pairings(sheet))
            EXPECT_GE(pairing.contrast(), pairing.least) << pairing.where;
    }
}
