// The pictures and frames that the screens ask for by name exist, at both densities, and are fit for their use.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

#include <map>

namespace {

using Names = std::vector<std::string>;

// A double space would give an empty name, and where a list runs over several literals, those
// before the last need a closing space of their own.
Names words(const char *text)
{
    Names names;
    for (const QByteArray &word : QByteArray(text).split(' '))
        names.push_back(word.toStdString());
    return names;
}

// Both ends are included: checkmark@2x from 2 to 11 gives ten names, checkmark@2x0002 to
// checkmark@2x0011.
Names numbered(const QString &stem, int first, int last)
{
    Names names;
    for (int number = first; number <= last; ++number)
        names.push_back((stem + QString::number(number).rightJustified(4, '0')).toStdString());
    return names;
}

Names operator+(Names front, const Names &back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// Has to stay above the sheets, which copy it: these variables are initialised in the order they
// are defined, so further down it would not be built yet.
const Names tick = numbered("checkmark@2x", 2, 11);

// Order matters: animations address their frames by number.
const std::map<std::string, Names> sheets{
    {"checkmarks", numbered("CheckmarkAnimNO@2x", 2, 18) + tick},
    {"editor", words("add_effects add_image add_plus add_sound add_text answerRight answerWrong avatar_frame "
                     "card_button channel_play channel_stats")
                   + tick
                   + words("colorPicker_1 colorPicker_empty create_template01 create_template02 create_template03 "
                           "create_template04 credit_camera crop cursor_arrow cursor_hand cursor_slider fill "
                           "image_camera image_library index_delete info keyboardDown keyboardDown_stroke layerDown "
                           "layerUp letterbox library_search library_search_close library_x library_x2 menu_button "
                           "menu_gradient menu_logo menu_notification settings_toggle slider_fillFrame "
                           "slider_handleFrame slider_leftFrame slider_middleFrame slider_rightFrame sound_icon "
                           "sound_play sound_recordOff sound_recordOn sound_stop stretch tag tags_arrow "
                           "text_alignCenter text_alignLeft text_alignRight text_arrows text_rotation text_stroke "
                           "text_stroke_2 thrash")},
    {"flags", words("da de en es fr it nl no se")},
    {"icons_mat", words("matcirkel matfirkant matforkert matkvadratrod matparalellogram matparantes matpi matrigtig "
                        "mattrapez mattrekant mattuborg matuendelig")},
    {"icons_misc", words("arrow1 arrow2 beard bubblecenter bubbleleft bubbleright circle crosshairs1 crosshairs2 flag "
                         "glasses hair hart magnify map rightglyph round square star triangle wrongglyph")},
    {"icons_mus", words("musf musgentagelse musgnogle musguitar musjazz musklassisk musnode musnode1 musnode2 musnode3 "
                        "musnode4 musnode5 musnodepapir mustegn1 mustegn2 mustegn3 mustegn4 mustromme mustrompet")},
    {"library_tabs", words("library_featured library_friends library_popular library_recent")},
    {"speaker", numbered("playSoundBtn", 1, 25)},
};

QString resource(const std::string &path)
{
    return QString::fromStdString(VINDOLO_RESOURCE_DIR "/" + path);
}

// A picture that is missing or unreadable gives a null image, 0 by 0 and without visible pixels,
// which the checks on size and ink then report.
QImage picture(const std::string &stem)
{
    return QImage(resource(stem + ".png")).convertToFormat(QImage::Format_ARGB32);
}

// A sheet's picture with the frame table from the JSON file beside it. names keeps the order of
// the table, repeats included, while places is sorted by name and serves for lookup. stem is
// declared before image because image is loaded from it.
struct Sheet {
    explicit Sheet(const std::string &name) : stem("assets/imagesheets/" + name), image(picture(stem))
    {
        QFile file(resource(stem + ".json"));
        // Fatal assertions cannot be used in a constructor, so a missing table is reported here
        // and then read as empty, leaving no frames.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << stem;
        const QJsonDocument table = QJsonDocument::fromJson(file.readAll());
        size = {table["width"].toInt(), table["height"].toInt()};
        for (const QJsonValue frame : table["frames"].toArray()) {
            names.push_back(frame["name"].toString().toStdString());
            places[names.back()] = {frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(),
                                    frame["height"].toInt()};
        }
    }

    // A name the table does not hold throws here rather than giving an empty picture.
    QImage frame(const std::string &name) const { return image.copy(places.at(name)); }

    std::string stem;
    QImage image;
    QSize size;
    Names names;
    std::map<std::string, QRect> places;
};

// Counts pixels with an alpha above 16 of 255, which leaves out the faintest edges, and of these
// the ones that match. matches is a plain function pointer, so a lambda passed in cannot capture.
int countVisible(
    const QImage &image, bool (*matches)(QRgb) = [](QRgb) { return true; })
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 16 && matches(image.pixel(x, y));
    }
    return count;
}

bool isWhite(const QImage &image)
{
    // Looks for a visible pixel darker than 240 of 255. An image without visible pixels passes as
    // well, so existence is checked separately by expectAtBothDensities.
    return countVisible(image, [](QRgb colour) { return qGray(colour) < 240; }) == 0;
}

void expectAtBothDensities(const std::string &stem)
{
    const QImage single = picture(stem);
    EXPECT_GT(countVisible(single), 0) << stem;
    EXPECT_EQ(picture(stem + "@2x").size(), single.size() * 2) << stem;
}

TEST(Artwork, EverySheetHasItsFramesInOrder)
{
    // The whole list is compared, so an extra frame fails as much as a missing one.
    for (const auto &[name, frames] : sheets)
        EXPECT_EQ(Sheet(name).names, frames) << name;
}

TEST(Artwork, FramesAreDrawnInsideTheirSheetAndKeepApart)
{
    for (const auto &entry : sheets) {
        const Sheet sheet(entry.first);
        expectAtBothDensities(sheet.stem);
        EXPECT_EQ(sheet.image.size(), sheet.size) << sheet.stem;
        for (const auto &[name, place] : sheet.places) {
            EXPECT_TRUE(sheet.image.rect().contains(place)) << name;
            EXPECT_GT(countVisible(sheet.frame(name)), 0) << name;
            // Growing the frame by two pixels on each side demands two clear pixels between
            // neighbours: a frame over columns 10 to 29 grows to 8 to 31, so the next may start at
            // 32. An equal rectangle is passed over, which skips the frame itself and lets two
            // names share one place.
            for (const auto &[neighbour, other] : sheet.places)
                EXPECT_TRUE(other == place || !place.adjusted(-2, -2, 2, 2).intersects(other))
                    << name << " touches " << neighbour;
        }
    }
}

TEST(Artwork, EveryLoosePictureExists)
{
    const Names loose =
        words("addQuestion avatar avatarEditorFrame avatarFrame box boxQuestion cardHolder cloth currentLocation2 "
              "datePickerOverlay flip icon list listDown marker overviewMask pieOverlayCenter spinner star_1 star_2 "
              "star_3 share/facebook share/twitter share/google share/unilogin share/share_friends "
              "share/share_facebook share/share_twitter share/share_message share/share_clipboard share/share_email");
    for (const std::string &name : loose)
        expectAtBothDensities("assets/" + name);
}

TEST(Artwork, EveryIconHasACanvasPictureThatTakesAColour)
{
    for (const std::string set : {"misc", "mat", "mus"}) {
        for (const std::string &name : sheets.at("icons_" + set)) {
            const std::string stem = "assets/icons/" + set + "/" + name;
            expectAtBothDensities(stem);
            // The two bubbles are the exception, and the comparison works both ways: they must
            // hold something darker than white, and the other icons must not.
            const bool outlined = name == "bubbleleft" || name == "bubbleright";
            EXPECT_EQ(isWhite(picture(stem)), !outlined) << name;
        }
    }
}

// A tint multiplies, so anything but white would come out darker than the colour asked for.
TEST(Artwork, WhatTheScreensTintIsWhite)
{
    for (const std::string &name : words("box boxQuestion currentLocation2 pieOverlayCenter"))
        EXPECT_TRUE(isWhite(picture("assets/" + name))) << name;
    for (const char *name : {"checkmarks", "library_tabs"})
        EXPECT_TRUE(isWhite(Sheet(name).image)) << name;

    // In the editor sheet just the frames listed here are looked at, together with the tick frames
    // it has in common with the checkmarks sheet.
    const Sheet editor("editor");
    const Names tinted = words("card_button channel_play cursor_arrow cursor_hand cursor_slider library_search_close "
                               "library_x2 settings_toggle text_arrows text_rotation");
    for (const std::string &name : tinted + tick)
        EXPECT_TRUE(isWhite(editor.frame(name))) << name;
}

TEST(Artwork, TheMarksDrawThemselves)
{
    const Sheet marks("checkmarks");
    for (const Names &animation : {numbered("CheckmarkAnimNO@2x", 2, 18), tick}) {
        std::vector<int> ink;
        for (const std::string &name : animation)
            ink.push_back(countVisible(marks.frame(name)));
        // Ink may stand still from one frame to the next but not shrink, and the last frame needs
        // more than four times that of the first, so a series of equal frames fails.
        EXPECT_TRUE(std::is_sorted(ink.begin(), ink.end())) << testing::PrintToString(ink);
        EXPECT_GT(ink.back(), 4 * ink.front());
    }
}

TEST(Artwork, TheAvatarShowsThroughTheCardHolder)
{
    const QImage holder = picture("assets/cardHolder");
    // Dividing a QPoint rounds to whole pixels, so the avatar's middle lies 263 left of and 237
    // above the centre of the holder.
    const QPoint avatar = holder.rect().center() - QPoint(303, 272) / 1.15;
    EXPECT_EQ(qAlpha(holder.pixel(avatar)), 0);
    // The holder must be clear at the avatar's middle yet fully opaque at the corners of a square
    // 70 wide around it.
    for (const QPoint corner : {QPoint(-35, -35), QPoint(35, -35), QPoint(-35, 35), QPoint(35, 35)})
        EXPECT_EQ(qAlpha(holder.pixel(avatar + corner)), 255);
}

} // namespace
