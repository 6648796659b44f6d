/*
 * Checks the display engine by what ends up in the pixels, and its controls by what touches do to
 * them. A fixture gives the tests a rig, a driver and an empty stage; they build nodes on the root
 * and read the screen through the driver. Several tests compare two ways of drawing the same
 * scene, such as partial against full repainting or a still against the live nodes, and demand
 * equal images. That way they need no stored pictures and catch stale caches.
 */
#include "engine/display/image.h"
#include "engine/native/mapView.h"
#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"
#include "support/driver.h"

#include <QPainter>

namespace vindolo::test {

namespace {
// The order of the members matters: the driver is built on the rig, and the stage and root are
// references into the driver's engine.
struct Display : testing::Test {
    Rig rig;
    Driver screen{rig, Profile::Compact};
    Stage &stage = screen.engine().stage;
    Group &root = stage.root();

    // Takes content coordinates and maps them to pixels, as the screen need not have one pixel to
    // a unit. Each call fetches the screen's picture again, so it sees changes made since the last
    // one.
    QColor colorAt(double x, double y) { return screen.picture().pixelColor(stage.toPixels().map(QPoint(x, y))); }
};

QImage stripes()
{
    // Red grows by 2 with x and blue by 3 with y, reaching 238 and 237 and so staying within a
    // byte. No two pixels are alike, which makes a shift, a turn or a mirrored copy show up in a
    // comparison; the green squares of 6 pixels add hard edges.
    QImage image(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, (x / 6 + y / 6) % 2 * 255, y * 3));
    }
    return image;
}
} // namespace

TEST(Device, ProfilesHaveTheirContentAreas)
{
    const std::pair<Profile, QSizeF> cases[] = {{Profile::Desktop, {900, 1200}},
                                                {Profile::Phone, {800, 1420}},
                                                {Profile::Compact, {800, 1200}},
                                                {Profile::Tablet, {900, 1200}},
                                                {Profile::Android, {800, 1423}}};
    for (const auto &[profile, size] : cases)
        EXPECT_EQ(Device{profile}.contentArea(), QRectF({}, size));
    // The window is wider than the content: it starts 590 left of the content area and ends at
    // 1010, which is 110 past the right edge of 900.
    EXPECT_EQ(Device{Profile::Desktop}.visibleArea(), QRectF(-590, 0, 1600, 1200));
}

TEST_F(Display, AnchorsScaleAndTurnAboutTheirPoint)
{
    auto &group = root.add<Group>({.x = 100, .y = 100, .scale = 2});
    auto &box = group.add<Rect>({.x = 10, .anchor = Anchor::topLeft, .rotation = 90}, 40, 20);
    // The anchored corner lands at x = 100 + 2 * 10 = 120 and y = 100. Turned by 90 degrees about
    // it, the 40 by 20 box reaches 20 to the left and 40 down, doubled by the group's scale: x
    // from 80 to 120, y from 100 to 180.
    EXPECT_EQ(box.contentBounds(), QRectF(80, 100, 40, 80));
    // Moving the box to another parent keeps its own position and turn, not its place on the
    // screen. Without the group's offset and scale the corner is at (10, 0).
    root.insert(box);
    EXPECT_EQ(box.contentBounds(), QRectF(-10, 0, 20, 40));
}

TEST_F(Display, ContainersClipMasksMaskAndTintsMultiply)
{
    // Nodes lie centred on their position by default, so the container spans 50 to 150 and cuts
    // the larger red square there: 140 is inside, 160 outside.
    root.add<Container>({.x = 100, .y = 100}, 100, 100).add<Rect>({}, 400, 400, rgb(1, 0, 0));
    QImage half(2, 1, QImage::Format_RGB32);
    half.setPixel(0, 0, qRgb(255, 255, 255));
    half.setPixel(1, 0, qRgb(0, 0, 0));
    auto &masked = root.add<Group>({.x = 400, .y = 100});
    masked.add<Rect>({}, 200, 100, rgb(0, 1, 0));
    // The mask is stretched over the group's bounds, x from 300 to 500. Its white left half lets
    // the group show and its black right half hides it.
    masked.setMask(half, masked.localBounds());
    // The tint is multiplied in, so the white half of the picture turns blue.
    root.add<Image>({.x = 400, .y = 400}, Picture(half), 200, 100).setTint(rgb(0, 0, 1));

    EXPECT_EQ(colorAt(140, 100), Qt::red);
    EXPECT_EQ(colorAt(160, 100), Qt::black);
    EXPECT_EQ(colorAt(310, 100), Qt::green);
    EXPECT_EQ(colorAt(490, 100), Qt::black);
    EXPECT_EQ(colorAt(310, 400), Qt::blue);
}

TEST_F(Display, AGroupThatFadesAsOneShowsWhatIsBehindEvenlyAndTheOthersDoNot)
{
    // A white box on a white panel, half faded in over black: drawn child by child, the box lets through only a
    // quarter of the black, and so stands out lighter than the panel.
    for (const bool asOne : {false, true}) {
        auto &page = root.add<Group>({.x = 400, .y = 600, .alpha = 0.5});
        page.setFadesAsOne(asOne);
        page.add<Rect>({}, 400, 400, white);
        page.add<Rect>({}, 200, 100, white);
        const QColor panel = colorAt(400, 750), box = colorAt(400, 600);
        EXPECT_NEAR(panel.red(), 128, 1);
        if (asOne)
            EXPECT_EQ(box, panel);
        else
            EXPECT_NEAR(box.red(), 191, 1);
        // The next page stands in the same place and is half transparent, so this one would shine
        // through it.
        page.remove();
    }
}

TEST_F(Display, RepaintingOnlyWhatChangedGivesTheWholePicture)
{
    // This image is kept from step to step and just the damaged areas are painted anew. A change
    // that reports too little damage leaves old pixels behind and makes the comparison fail.
    QImage canvas(screen.device().screenSize(), QImage::Format_RGB32);
    const auto repaint = [&] {
        QPainter painter(&canvas);
        const QList<QRect> damage = stage.takeDamage();
        for (const QRect &area : damage)
            stage.paint(painter, area, true);
        return damage.size();
    };
    // Plain pointers will do for groups because the loop removes nothing but rectangles. The nodes
    // are held by Ref, which turns null when its node is removed, and the loop skips those.
    std::vector<Group *> groups{&root};
    std::vector<Ref<Node>> nodes;
    for (int step = 0; step < 300; ++step) {
        const auto draw = [&](int high) { return rig.clock.random(0, high); };
        // This refers to the group itself and not to its entry in the vector, so it stays valid
        // when the vector grows below.
        Group &group = *groups[draw(int(groups.size()) - 1)];
        // The first six steps build nested groups, so there is a node to change from the start.
        // Later every fifth step adds a rectangle.
        if (step < 6)
            nodes.emplace_back(groups.emplace_back(&group.add<Group>({.x = 20, .y = 30})));
        else if (step % 5 == 0)
            nodes.emplace_back(
                group.add<Rect>({.x = 1.0 * draw(700), .y = 1.0 * draw(900)}, 90, 60, rgb255(draw(255), 90, 0)));
        for (int change = 0; change < 3; ++change) {
            Node *node = nodes[draw(int(nodes.size()) - 1)];
            switch (node ? draw(5) : -1) {
            case 0: node->moveBy(draw(60) - 30, draw(60) - 30); break;
            case 1: node->setVisible(draw(3) > 0); break;
            case 2: node->setAlpha(draw(2) / 2.0); break;
            case 3: node->toBack(); break;
            // The draw may pick the group itself or one of its own ancestors, so insert is also
            // asked for moves that would close a loop in the tree.
            case 4: group.insert(*node); break;
            // Just one in four of these draws removes a rectangle, so that enough of them remain;
            // groups go to the front instead.
            case 5: dynamic_cast<Rect *>(node) && draw(3) == 0 ? node->remove() : node->toFront(); break;
            default: break;
            }
        }
        repaint();
        ASSERT_TRUE(canvas == screen.picture()) << "at step " << step;
    }
    rig.wait(1s);
    screen.engine().reclaimMemory();
    // Once things have settled, giving back memory must not mark any area as changed.
    EXPECT_EQ(repaint(), 0);
}

TEST_F(Display, SnapshotsOfMovingGroupsNeverGoStale)
{
    auto &list = root.add<Group>();
    // Tells the engine that this group is there to move its children about, the case in which they
    // can be drawn from snapshots.
    list.setMovesChildren(true);
    auto &card = list.add<Group>({.x = 200, .y = 200});
    auto &inner = card.add<Container>({}, 200, 200);
    auto &box = inner.add<Rect>({}, 150, 150, rgb(1, 0, 0));
    // Each change touches something a snapshot of the card could have captured, at different
    // depths. The box moves while its container is hidden, so the move has to show when the
    // container appears again in the next change.
    const Action changes[] = {[&] { box.setFill(rgb(0, 1, 0)); },
                              [&] { inner.setSize(90, 90); },
                              [&] { inner.setVisible(false); },
                              [&] { box.moveBy(30, 0); },
                              [&] { inner.setVisible(true); },
                              [&] { card.setScale(2); },
                              [&] { card.setClip(QRectF(0, 0, 20, 20)); },
                              [&] { box.remove(); }};
    QImage canvas(screen.device().screenSize(), QImage::Format_RGB32);
    for (const Action &change : changes) {
        for (int frame = 0; frame < 4; ++frame) {
            // Three frames of pure movement come before each change, so that snapshots are in use
            // when it happens. The step of 7.3 also puts the card between whole pixels.
            frame == 3 ? change() : list.moveBy(0, 7.3);
            QPainter painter(&canvas);
            stage.paint(painter, canvas.rect());
            ASSERT_TRUE(canvas == screen.picture()) << "change " << &change - changes << ", frame " << frame;
        }
    }
}

TEST_F(Display, AStillPictureOfAGroupWhereItStandsMatchesTheScreen)
{
    // As in the application, where the scenes lie in a layer that slides them, at a place that is no whole pixel.
    auto &scenes = root.add<Group>({.x = 12.3, .y = 4.6});
    scenes.setMovesChildren(true);
    auto &scene = scenes.add<Group>({.x = 0.4, .y = 0.3});
    scene.add<Rect>({.anchor = Anchor::topLeft}, 800, 1200, grey(0.8));
    auto &list = scene.add<Group>({.y = -37.4});
    list.setMovesChildren(true);
    for (int index = 0; index < 4; ++index) {
        auto &card = list.add<Group>({.x = 230.5 + 440 * (index % 2), .y = 200.25 + 190 * (index / 2), .scale = 0.55});
        card.add<Rect>({}, 640, 410, rgb(0.2, 0.3, 0.9));
        card.add<Image>({.x = 5.5}, Picture(stripes()), 300, 200);
        card.add<Text>({.y = -269}, "A title", TextStyle{.size = 30});
    }
    const QImage screenBefore = screen.picture();
    stage.coverWithStill(scene, black);
    // Hiding the list beneath proves that the still is what is shown: without it the cards would
    // vanish from the picture.
    list.setVisible(false);
    EXPECT_TRUE(screen.picture() == screenBefore);
}

TEST_F(Display, TextWrapsShrinksAndKnowsItsCaret)
{
    auto &text =
        root.add<Text>({}, "<b>one</b> two three four", TextStyle{.size = 40, .width = 220, .align = Align::Center});
    // With a fixed width the text reports that width, not the length of its longest line.
    EXPECT_EQ(text.width(), 220);
    EXPECT_EQ(text.lineCount(), 3);
    // Positions count the characters of the string as given, its tags included: 25 is its end,
    // whereas the words alone have 18. The caret's place and the lookup by point must be each
    // other's inverse, also across the line breaks.
    for (const int position : {0, 4, 12, 25})
        EXPECT_EQ(text.positionAt(text.caretRect(position).center()), position);
    // A text with a maxWidth instead is shrunk until it fits, here down to 100.
    EXPECT_NEAR(root.add<Text>({}, "A rather long label", TextStyle{.size = 40, .maxWidth = 100}).width(), 100, 0.01);
}

TEST_F(Display, PicturesAreSavedAndRefusedWhenUnreasonable)
{
    Pictures &pictures = stage.pictures();
    auto &photo = root.add<Image>({.x = 300, .y = 300, .scale = 2}, Picture(stripes()));
    // The capture is asked for in the picture's own size, so the node's scale of 2 must leave no
    // trace, and PNG keeps the pixels exact. Both sides of the comparison need the same format,
    // hence the conversion.
    ASSERT_TRUE(pictures.save(stage.capture(photo, {120, 80}), inCaches("a/photo.png")));
    EXPECT_TRUE(pictures.pixels(pictures.file(inCaches("a/photo.png"))).convertToFormat(QImage::Format_RGB32)
                == stripes());

    QByteArray giant = encodePicture(stripes(), ".jpg");
    // In a JPEG the height and width follow the frame marker after two bytes of length and one of
    // precision, hence the offset of 5. The size must be refused from this claim, since the data
    // behind it is still that of a small picture.
    giant.replace(giant.indexOf("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01"); // claims 61441 pixels each way
    EXPECT_TRUE(decodePicture(giant).isNull());
    EXPECT_TRUE(decodePicture("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>").isNull());

    // A camera stores a photo as it lay on the sensor, and says in its EXIF mark how to turn it upright.
    const QByteArray turned("\xff\xe1\x00\x22"
                            "Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0",
                            36);
    // The mark goes in right behind the two bytes that open a JPEG. Its length of 36 is given
    // because it holds zero bytes, at which a plain string would end. The turn swaps the sides, so
    // 120 by 80 comes out as 80 by 120.
    EXPECT_EQ(decodePicture(encodePicture(stripes(), ".jpg").insert(2, turned)).size(), stripes().size().transposed());
}

TEST_F(Display, ALazyPictureAppearsOnceItIsDecoded)
{
    ASSERT_TRUE(stage.pictures().save(stripes(), inCaches("card.png")));
    root.add<Image>({.x = 400, .y = 600}, stage.pictures().lazyFile(inCaches("card.png")), 800, 1200);
    QImage canvas(screen.device().screenSize(), QImage::Format_RGB32);
    // Asking also paints, so the wait below keeps drawing the stage until the picture is there.
    const auto isPainted = [&] {
        QPainter painter(&canvas);
        stage.paint(painter, canvas.rect());
        return canvas.pixelColor(600, 900) != Qt::black;
    };
    // The first paint must not wait for the decoding, so the spot is still black.
    EXPECT_FALSE(isPainted());
    EXPECT_TRUE(rig.untilInRealTime(isPainted));
    // A picture that is still on the stage must survive repeated reclaiming, and be there at the
    // first paint afterwards.
    for (int round = 0; round < 3; ++round)
        stage.reclaim();
    EXPECT_TRUE(isPainted());
}

TEST(Filters, ChangeThePictureExceptAtTheirNeutralValue)
{
    using enum Filter::Kind;
    // Holds a strength that must change the picture and a neutral one that must not: 1 for
    // Pixelate and Bulge, 0 for the others. Crystallize has no neutral value, so its second check
    // is skipped.
    const std::tuple<Filter::Kind, double, std::optional<double>> cases[] = {
        {Pixelate, 10, 1}, {LinearWipe, 0.5, 0}, {Swirl, 1, 0}, {Crystallize, 8, {}},
        {Bulge, 2, 1},     {Blur, 8, 0},         {Wobble, 9, 0}};
    // Images in different formats do not compare reliably, so both are brought to ARGB32 first.
    const auto isUnchanged = [](const Filter &filter) {
        return applyFilter(stripes(), filter).convertToFormat(QImage::Format_ARGB32)
               == stripes().convertToFormat(QImage::Format_ARGB32);
    };
    for (const auto &[kind, strong, neutral] : cases) {
        EXPECT_FALSE(isUnchanged({kind, strong})) << int(kind);
        EXPECT_TRUE(!neutral || isUnchanged({kind, *neutral})) << int(kind);
    }
}

TEST_F(Display, ControlsAndTheMapAnswerToTouches)
{
    const auto frame = [&](const QString &name) {
        return stage.pictures().frame("editor", "slider_" + name + "Frame");
    };
    root.add<Rect>({}, screen.device().contentArea(), grey(0.85));
    auto &slider = root.add<Slider>({.x = 400, .y = 80}, SliderStyle{700, frame("left"), frame("middle"),
                                                                     frame("right"), frame("fill"), frame("handle")});
    // The two radio switches share a parent, so tapping the second turns the first off. The box
    // beside them is of another kind and turns on without disturbing them.
    auto &first = root.add<Switch>({.x = 100, .y = 200}, SwitchStyle{SwitchStyle::Kind::Radio}, true);
    auto &second = root.add<Switch>({.x = 200, .y = 200}, SwitchStyle{SwitchStyle::Kind::Radio});
    auto &box = root.add<Switch>({.x = 300, .y = 200}, SwitchStyle{});
    root.add<Switch>({.x = 420, .y = 200}, SwitchStyle{SwitchStyle::Kind::Sliding}, true);
    root.add<TextInput>({.x = 400, .y = 300}, TextInputStyle{.width = 700, .hasFrame = true}).setText("Blåbær 🍓 grød");
    auto &map = root.add<MapView>({.x = 400, .y = 780}, screen.engine().http, screen.engine().settings, 800, 800);
    map.setRegion({56, 10}, 4, 4, false);
    GeoPoint tapped;
    map.tapped.connect(map, [&](GeoPoint point) {
        tapped = point;
        map.addMarker({point, "A title", "by somebody", stage.pictures().resource("assets/marker.png")});
    });

    // The slider's handle is let go 165 right of its middle, which reads 75. On the map the drag
    // carries the point that was in the centre 200 to the left, and the tap follows it there. It
    // must therefore report the region's old centre, 56 and 10, while the map's new centre lies
    // further east.
    screen.drag({400, 80}, {565, 80}).tap(second).tap(box).drag({400, 780}, {200, 780}).tapAt({200, 780});
    EXPECT_NEAR(slider.value(), 75, 0.01);
    EXPECT_TRUE(!first.isOn() && second.isOn() && box.isOn());
    EXPECT_NEAR(tapped.latitude, 56, 1e-6);
    EXPECT_NEAR(tapped.longitude, 10, 1e-6);
    EXPECT_GT(map.center().longitude, 11);
    screen.snap("engine-controls");
}

} // namespace vindolo::test
