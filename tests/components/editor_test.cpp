/*
 * Checks the editor's geometry, its rules for stored content, and what ends up on a canvas. The
 * first tests run plain functions over tables of inputs and expected results. The later ones use a
 * fixture that puts a question canvas on a driven stage, adds elements and then looks at their
 * order, bounds, stored form or captured pixels.
 */
#include "components/editor/effectPreview.h"
#include "components/editor/explanation.h"
#include "components/editor/image/imageviewer.h"
#include "components/editor/image/picture.h"
#include "components/editor/shared/crop.h"
#include "components/editor/shared/swatches.h"
#include "components/editor/shared/toolBox.h"
#include "components/editor/sound/recorder.h"
#include "components/editor/text/textElement.h"
#include "data/colors.h"
#include "data/icons.h"
#include "support/driver.h"

namespace vindolo::test {
namespace {

using namespace geometry;

// Turning a point by sine and cosine leaves tiny errors, so points are compared by their distance.
MATCHER_P(IsAt, point, "")
{
    return QLineF(arg, point).length() < 1e-6;
}

constexpr QSizeF canvasSize{800, 450};

TEST(EditorGeometry, ATurnedCornerAndItsCentreLeadToEachOther)
{
    // Centres count from the middle of the canvas, corners from its top left. Unturned, the corner
    // is at 400 - 250 = 150 and 225 - 32.5 = 192.5. A turn by 90 takes the offset (-250, -32.5) to
    // (32.5, -250), hence (432.5, -25).
    const struct {
        QPointF centre;
        double rotation;
        QPointF corner;
    } cases[] = {{{0, 0}, 0, {150, 192.5}},     {{-150, -192.5}, 0, {0, 0}}, {{0, 0}, 90, {432.5, -25}},
                 {{10, 20}, 180, {660, 277.5}}, {{0, 0}, -90, {367.5, 475}}, {{0, 0}, 360, {150, 192.5}}};
    for (const auto &each : cases) {
        EXPECT_THAT(topLeftPos(each.centre, {500, 65}, each.rotation, canvasSize), IsAt(each.corner));
        EXPECT_THAT(centreFrom(each.corner, {500, 65}, each.rotation, canvasSize), IsAt(each.centre));
    }
}

TEST(EditorGeometry, APinchKeepsTheObjectUnderTheFingers)
{
    // The object starts at (100, 0). In "one still" the fingers' middle goes from 105 to 115 and
    // their distance from 10 to 30: the object was 5 left of the middle and is now 15 left, at 100
    // again. Where two fingers share one point there is no ratio or angle, so scale and rotation
    // stay.
    const struct {
        const char *name;
        QList<QPointF> before, after;
        Pose pose;
    } cases[] = {
        {"one finger", {{5, 5}}, {{25, -5}}, {{120, -10}, 1, 0}},
        {"apart", {{-10, 0}, {10, 0}}, {{-20, 0}, {20, 0}}, {{200, 0}, 2, 0}},
        {"one still", {{100, 0}, {110, 0}}, {{100, 0}, {130, 0}}, {{100, 0}, 3, 0}},
        {"a quarter turn", {{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}, {{0, 100}, 1, 90}},
        {"from one point", {{0, 0}, {0, 0}}, {{-9, 0}, {9, 0}}, {{100, 0}, 1, 0}},
        {"to one point", {{-9, 0}, {9, 0}}, {{0, 0}, {0, 0}}, {{100, 0}, 1, 0}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const Pose pose = pinched({{100, 0}}, each.before, each.after);
        EXPECT_THAT(pose.position, IsAt(each.pose.position));
        EXPECT_NEAR(pose.scale, each.pose.scale, 1e-9);
        EXPECT_NEAR(pose.rotation, each.pose.rotation, 1e-9);
    }
}

TEST(EditorGeometry, HandlesAndFits)
{
    // Scaling compares lengths, not directions, with 0.01 as the floor and 1 when the start has no
    // length. A width changes by twice the pull, 600 + 2 * 50 = 700, and is held between 130 and
    // 2000. Rotations less than 5 degrees from a full turn snap, and -3 becomes 360 rather than 0.
    const std::pair<double, double> cases[] = {
        {scaleFor({200, 0}, {0, 200}), 1},
        {scaleFor({200, 0}, {0, 0}), 0.01},
        {scaleFor({0, 0}, {0, 0}), 1},
        {draggedWidth(600, +1, 50, 0), 700},
        {draggedWidth(600, -1, 50, 0), 500},
        {draggedWidth(600, +1, 50, -180), 500},
        {draggedWidth(600, +1, 50, 90), 700},
        {draggedWidth(600, +1, 50, 270), 700},
        {draggedWidth(600, +1, -900, 0), 130},
        {draggedWidth(600, +1, 900, 0), 2000},
        {snappedRotation(3), 0},
        {snappedRotation(-3), 360},
        {snappedRotation(5), 5},
        {snappedRotation(355), 355},
        {shrunkFontSize(132), 120},
        {shrunkFontSize(165), 140},
    };
    // The row number is the distance of two addresses, so the loop variable has to stay a
    // reference into the table.
    for (const auto &each : cases)
        EXPECT_NEAR(each.first, each.second, 1e-9) << "row " << &each - cases;
    // The two sides would need factors 2 and 1.5: Fill takes the larger, Letterbox the smaller,
    // and Stretch gives up the proportions.
    EXPECT_EQ(fitted({400, 300}, canvasSize, Fit::Fill), QSizeF(800, 600));
    EXPECT_EQ(fitted({400, 300}, canvasSize, Fit::Letterbox), QSizeF(600, 450));
    EXPECT_EQ(fitted({400, 300}, canvasSize, Fit::Stretch), canvasSize);
}

TEST(EditorRules, AnExplanationsLinkIsTidied)
{
    const struct {
        ExplanationInfo typed;
        const char *language;
        ExplanationInfo stored;
        bool completed;
    } cases[] = {{{" ", "a.example", ""}, "es", {"Leer más", "http://a.example", ""}, true},
                 {{"", "https://a.example", ""}, "fr", {"Read more", "https://a.example", ""}, true},
                 {{"Title", " ", "\n"}, "en", {"", "", "\n"}, false},
                 {{"", "", "Because"}, "da", {"", "", "Because"}, true}};
    for (const auto &each : cases) {
        EXPECT_EQ(tidied(each.typed, each.language), each.stored);
        EXPECT_EQ(isCompleted(each.stored), each.completed);
    }
}

TEST(EditorRules, AStoredColourSurvivesAnyNumberOfSaves)
{
    for (int level = 0; level < 256; ++level) {
        // The two levels are never equal, so swapped channels would show as well as a rounding
        // slip at a single level.
        const QString text = QString("rgb(%1, %2, 0)").arg(level).arg(255 - level);
        EXPECT_EQ(rgbToString(storedColor(text)), text);
    }
}

TEST(EditorRules, TheResultStripFlingsOnlyWhenLetGoFastAndSnapsBackToItsEnds)
{
    // A glide covers four times the velocity: -300 + 4 * 6 = -276, while a speed of 5 is still too
    // slow. A target past an end is cut to it, as -30 + 80 becomes 0. A strip already past an end
    // returns in 500 ms whatever its velocity.
    constexpr double end = -1000; // the strip's far end
    const struct {
        double offset, velocity;
        std::optional<Glide> glide;
    } cases[] = {
        {-300, 5, std::nullopt},     {-300, -5, std::nullopt}, {-300, 6, Glide{-276, 400ms}},
        {-300, -6, {{-324, 400ms}}}, {-30, 20, {{0, 400ms}}},  {-980, -20, {{end, 400ms}}},
        {40, 0, {{0, 500ms}}},       {40, -30, {{0, 500ms}}},  {-1060, 30, {{end, 500ms}}},
    };
    for (const auto &[offset, velocity, glide] : cases)
        EXPECT_EQ(glideAfter(offset, velocity, end, ImageViewer::fling), glide) << offset << " " << velocity;
}

TEST(EditorRules, TimesAndSets)
{
    // Minutes, seconds and hundredths; the last are cut, not rounded, so 509 ms give 50.
    EXPECT_EQ(recorderClockText(61'509ms), "01:01:50");
    EXPECT_EQ(previewOf(EffectName::Pixelate, 50, 0).time, 10s);
    EXPECT_EQ(previewOf(EffectName::Wipe, 50, 0).delay, 1s);
    EXPECT_EQ(icons::setForTags({"Musik", "sjov", "matematik", "musik"}), "mat");
}

// The members build on one another from top to bottom, so their order must stay: the driver needs
// the rig, and the canvas needs the driver's stage.
struct Surface : testing::Test {
    Rig rig;
    Driver driver{rig};
    Group &root = driver.engine().stage.root();
    CanvasSurface &surface = root.add<CanvasSurface>({.x = 400, .y = 400}, SurfaceKind::Question, 800, 450);

    static Picture plain(const QColor &color)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(color);
        return Picture(image);
    }
};

// Stacking does not depend on stored content, so this element has none.
struct Blank : CanvasElement {
    using CanvasElement::CanvasElement;
    std::optional<CanvasObject> toStored() const override { return {}; }
};

// A step places an element (its first letter gives its type), or moves it up (+), down (-) or away (!).
TEST_F(Surface, TheStackKeepsItsRules)
{
    // Stacks are written from the bottom up. A new image goes above the highest image, or below
    // the texts: once i2 has been lifted over t1, i3 lands on i2. Sound and tag stay on top, so t1
    // cannot rise past s1, and a second tag replaces the first.
    const std::pair<QString, QString> cases[] = {
        {"t1 t2 i1 i2", "i1 i2 t1 t2"},
        {"i1 t1 i2 +i2 t2 i3", "i1 t1 i2 i3 t2"},
        {"i1 t1 -t1 i2", "t1 i1 i2"},
        {"c1 s1 t1 i1", "i1 t1 s1 c1"},
        {"c1 t1 c2", "t1 c2"},
        {"i1 t1 +t1 -i1", "i1 t1"},
        {"t1 s1 c1 +t1 +t1", "t1 s1 c1"},
        {"i1 i2 t1 !i1 +i2", "t1 i2"},
    };
    const QMap<QChar, ObjectKind> types{
        {'t', ObjectKind::Text}, {'i', ObjectKind::Image}, {'s', ObjectKind::Sound}, {'c', ObjectKind::Tag}};
    const QMap<QChar, std::function<void(CanvasElement &)>> moves{
        {'+', toolBox::layerUp}, {'-', toolBox::layerDown}, {'!', toolBox::thrash}};
    for (const auto &[steps, expected] : cases) {
        surface.clear();
        QMap<QString, CanvasElement *> named;
        for (const QString &step : steps.split(' ')) {
            if (moves.contains(step[0])) {
                moves[step[0]](*named[step.mid(1)]);
            } else {
                named[step] = &surface.add<Blank>({}, types[step[0]]);
                named[step]->setName(step);
                toolBox::place(*named[step]);
            }
        }
        QStringList stack;
        for (const CanvasElement *element : surface.elements())
            stack += element->name();
        EXPECT_EQ(stack.join(' '), expected) << steps;
    }
}

TEST_F(Surface, StoredIconsComeBackWhereTheyWere)
{
    CanvasObject glyph;
    glyph.x = 100, glyph.y = 40, glyph.width = glyph.height = 80;
    glyph.color = "#ff0000";
    for (const QString &set : icons::sets()) {
        for (const QString &name : icons::get(set)) {
            glyph.content = name;
            const PictureElement *icon = PictureElement::addStoredIcon(surface, glyph);
            ASSERT_TRUE(icon) << name;
            // Stored units are 1.25 times as large as those of the canvas, whose origin is its
            // middle: 100 * 1.25 - 400 = -275, 40 * 1.25 - 225 = -175, and the side is 80 * 1.25 =
            // 100.
            EXPECT_EQ(icon->boundsInParent(), QRectF(-275, -175, 100, 100));
            EXPECT_EQ(icon->toStored()->color, "rgb(0, 0, 0)");
        }
    }
    glyph.content = "../../icon";
    EXPECT_FALSE(PictureElement::addStoredIcon(surface, glyph));
}

TEST_F(Surface, AnOutlinedTextHasCopiesInPlaceOfTheBox)
{
    surface.add<TextElement>({}, TextParams{.text = "Bold", .stroke = true}, TextElement::Backing::Outline);
    EXPECT_EQ(driver.findAll("Bold").size(), 26);
    const QImage picture = surface.capture(CanvasSurface::Layers::Preview, {800, 450}, Qt::red);
    // This pixel is at half the height, well left of the middle; the red background there shows
    // that no box is painted.
    EXPECT_EQ(picture.pixelColor(120, 225), Qt::red);
}

TEST_F(Surface, AStoredTextIsDrawnAndCapturedInItsFace)
{
    CanvasObject stored;
    stored.objectType = "text", stored.content = "Heavy weight";
    stored.fontSize = 50, stored.width = 560, stored.height = 80, stored.color = "rgb(0, 0, 0)";
    QMap<QString, int> ink;
    for (const QString face : {"Roboto-Regular", "Roboto-Bold", "Roboto-Light", "Roboto-Thin", "Handwriting"}) {
        surface.clear();
        stored.fontFamily = face;
        const auto &text = surface.add<TextElement>({}, stored);
        // The stored name is kept even for a face that cannot be drawn, so saving does not change
        // the text's font.
        EXPECT_EQ(text.toStored()->fontFamily, face);
        const QImage picture = surface.capture(CanvasSurface::Layers::Preview, {800, 450}, Qt::white);
        for (int y = 0; y < picture.height(); ++y) {
            // Dark pixels measure the weight of a face. The margins below leave room for
            // differences in rendering: with 10000 for the regular face, bold needs more than
            // 12000 and light fewer than 9000.
            for (int x = 0; x < picture.width(); ++x)
                ink[face] += picture.pixelColor(x, y).lightness() < 128;
        }
    }
    EXPECT_GT(ink["Roboto-Bold"], ink["Roboto-Regular"] * 1.2);
    EXPECT_LT(ink["Roboto-Light"], ink["Roboto-Regular"] * 0.9);
    EXPECT_LT(ink["Roboto-Thin"], ink["Roboto-Light"] * 0.9);
    EXPECT_EQ(ink["Handwriting"], ink["Roboto-Regular"]); // a face this edition lacks is drawn in the regular one
}

TEST_F(Surface, TheCropFrameCutsOutWhatIsBetweenItsHandles)
{
    // The image covers x 200 to 600 and y 750 to 1050. The left handle is pulled to 300; the
    // bottom one is pulled to 1300 but stops at the image's edge, 1050. The untouched top and
    // right stay 2 units inside the image, at 752 and 598.
    auto &crop = root.add<Crop>({}, root.add<Image>({.x = 400, .y = 900}, plain(Qt::green)));
    driver.drag(driver.reach("crop_left"), {300, 900}).drag(driver.reach("crop_bottom"), {400, 1300});
    const Image &cut = crop.it();
    EXPECT_EQ(cut.contentBounds(), QRectF(QPointF(300, 752), QPointF(598, 1050)));
    EXPECT_EQ(driver.engine().stage.pictures().pixels(cut.picture()).pixelColor(1, 150), Qt::green);
    EXPECT_TRUE(driver.lacks("crop_left"));
}

} // namespace
} // namespace vindolo::test
