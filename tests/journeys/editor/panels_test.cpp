/*
 * Drives the editor's panels with taps, drags and keys, and checks what they leave on the canvas.
 * The fixture gives each test a new app, a blank quiz and an open page; a test then opens panels
 * through the page's fan and reads the topmost element of a kind, or its stored form. The steps of
 * a test build on one another: an element stays selected until the editing ends, and an alert has
 * to be answered before the next step.
 */
#include "components/editor/image/tag.h"
#include "components/editor/text/textElement.h"
#include "journeys/editor/page.h"
#include "support/scriptedServer.h"

namespace vindolo::test {
namespace {

using Kind = ObjectKind;

MATCHER_P(IsNear, point, "")
{
    return QLineF(arg, point).length() < 1;
}

// The app is declared first because the page's initialiser uses it. The comma makes the blank quiz
// before the page is opened, which needs a current quiz.
struct Editing : JourneyOnEach {
    App app{rig, service, GetParam(), "ada"};
    EditorPage &page = (startBlankQuiz(app), EditorPage::open(app));

    QPointF onCanvas(double x, double y) const { return page.surface.toStage({x, y}); }
    // Looked up anew at each call, so after a second text is added this means the new one.
    TextElement &text() const { return page.top<TextElement>(Kind::Text); }
    // The answer closes the alert, so that the steps after it reach the editor again.
    void expectAlert(const QString &key)
    {
        EXPECT_EQ(app.alert().message, app.text(key));
        app.answer(app.alert().buttons.first());
    }
};
ON_DESKTOP_PHONE_AND_TABLET(Editing);

TEST_P(Editing, TheCursorStandsWhereTheNextLetterLands)
{
    app.tap("add_plus").snap("editor-fan").tap("add_text").type("Blåbær 👍🏽");
    // The pasted "\r\n" arrives as a single "\n". The pasted part is therefore eight characters
    // long, two, the break and five, which the eight steps below walk back over.
    app.outside.clipboardText = "og\r\nfløde";
    app.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text().params().text, "Blåbær 👍🏽og\nfløde");

    // Eight steps back on the grip, and a ninth over the emoji, whatever it is made of.
    for (int step = 0; step < 9; ++step)
        app.tapAt(app.reach("cursor_slider") - QPointF(20, 0));
    app.type("æ");
    EXPECT_EQ(text().params().text, "Blåbær æ👍🏽og\nfløde");
    const Text &field = text().field();
    // Seven characters stand before the new letter, so the caret behind it has index 8. The drawn
    // cursor has to lie on the middle of that caret.
    EXPECT_THAT(app.find("text cursor").toStage({}), IsNear(field.toStage(field.caretRect(8).center())));

    app.tapAt(field.toStage(field.caretRect(3).center())).type("-");
    // A tap on the panel takes the keyboard away, and the next key brings it back.
    EXPECT_TRUE(app.tap("toggle10").lacks("text cursor"));
    // The plus is expected right behind the hyphen, as in "Blå-+bær": the cursor's place outlasts
    // the loss of the keyboard.
    app.engine().stage.input().key({.code = Qt::Key_Plus, .text = "+"});
    app.tap("text_alignLeft").tap("text_stroke").snap("editor-text");
    const CanvasObject stored = *text().toStored();
    EXPECT_TRUE(stored.content.startsWith("Blå-+bær"));
    EXPECT_EQ(std::tuple(stored.color, stored.colorIndex, stored.align, stored.background),
              std::tuple("rgb(221, 33, 33)", 10, TextAlignment::Left, true));

    // The next text starts with that look, and goes when it is left blank.
    page.done().choose("add_text");
    EXPECT_EQ(text().params().colorIndex, 10);
    app.type(" \n");
    page.done();
    EXPECT_EQ(page.surface.childCount(), 1);
    app.tap(text()).tap("thrash");
    EXPECT_TRUE(page.surface.isEmpty());
    EXPECT_FALSE(page.editor.isEditing());
}

TEST_P(Editing, HandlesShapeAText)
{
    page.choose("add_text");
    app.type("Hello").drag(onCanvas(0, 0), onCanvas(-40, -70));
    EXPECT_THAT(text().position(), IsNear(QPointF(-40, -70)));
    const QPointF handle = app.reach("text_arrows", 1);
    app.drag(handle, handle - QPointF(100, 0));
    EXPECT_NEAR(text().params().width, 400, 0.01);

    // Swings the grip round the text's middle by an angle, positive being clockwise, and returns
    // the rotation once things have settled. The grip is looked up at each call, since it has
    // moved with the text.
    const auto turn = [&](double degrees) {
        const QPointF from = app.reach("text_rotation"), centre = text().toStage({});
        app.drag(from, centre + QTransform().rotate(degrees).map(from - centre)).rig.settle();
        return text().rotation();
    };
    EXPECT_NEAR(turn(-30), 330, 0.01);
    // 330 and 33 make 363, which is 3 degrees past upright; so near to it, the text snaps to 0.
    EXPECT_EQ(turn(33), 0);

    const QPointF knob = app.reach("slider_handleFrame");
    app.drag(knob, knob + QPointF(600, 0));
    EXPECT_EQ(text().params().size, 165);
    // Two more lines are typed and the slider is left alone, yet the size falls from 165 to below
    // 120: the text shrinks to stay lower than the canvas.
    app.type("\nto\nyou");
    EXPECT_LT(text().params().size, 120);
    EXPECT_LT(text().height(), page.surface.height());
}

TEST_P(Editing, ALongPressExplainsTheCursorsGrip)
{
    page.choose("add_text");
    app.type("A long line").holdAt(onCanvas(0, 0), 700ms);
    expectAlert(app.device().isDesktop() ? "move_cursor_desktop" : "move_cursor");
    EXPECT_TRUE(app.shows(app.device().isDesktop() ? "cursor_arrow" : "cursor_hand"));
    // No tap comes between the alert and this key, so the text must still take keys, with its
    // cursor at the end.
    app.wait(3s).type("!");
    EXPECT_EQ(text().params().text, "A long line!");
    EXPECT_TRUE(app.isUsable());
}

TEST_P(Editing, APhotoStaysUnderTheHand)
{
    page.choose("add_image").pickPhoto(Qt::cyan);
    CanvasElement &photo = page.top(Kind::Image);
    EXPECT_EQ(photo.size(), QSizeF(800, 600));
    app.snap("editor-image").tap("letterbox").rig.settle();
    app.wait(1s).drag(onCanvas(0, 0), onCanvas(-50, 20));
    EXPECT_THAT(photo.position(), IsNear(QPointF(-50, 20)));

    if (app.device().isDesktop()) {
        app.drag(app.reach("scale"), onCanvas(100, 20));
        const QPointF from = app.reach("rotate"), centre = photo.toStage({});
        app.drag(from, centre + QTransform().rotate(90).map(from - centre));
    } else {
        // Each pair is the path of one finger. They start 400 apart on a level line and end 200
        // apart on an upright one, both times round (-50, 20): half the size, a quarter turn and
        // the same middle, as the desktop's two grips give.
        app.pinch({onCanvas(-250, 20), onCanvas(-50, -80)}, {onCanvas(150, 20), onCanvas(-50, 120)});
    }
    EXPECT_NEAR(photo.xScale(), 0.5, 0.001);
    EXPECT_NEAR(photo.rotation(), 90, 0.01);
    EXPECT_THAT(photo.position(), IsNear(QPointF(-50, 20)));
    app.snap("editor-image-turned").tap("stretch").rig.settle();
    EXPECT_EQ(photo.boundsInParent(), page.surface.localBounds());

    // The bin hands the focus on.
    page.pickPhoto(Qt::yellow);
    // Nothing is selected between the two taps: the second one removes the photo that was there
    // before.
    app.tap("thrash").tap("thrash");
    EXPECT_TRUE(page.surface.isEmpty());
}

TEST_P(Editing, SourcesThatGiveNoPhotoLeaveTheCanvasAlone)
{
    page.choose("add_image");
    app.tapKey("camera");
    expectAlert("allow_camera_instructions_ios");
    // No photo file has been set yet, and no alert is expected for that, unlike the next try,
    // whose file gives no picture.
    app.tapKey("library").rig.settle();
    app.outside.photoFile = app.engine().files.locate(inCaches("data.txt"));
    app.tapKey("library");
    expectAlert("error_downloading_image");
    app.outside.hasLibrary = false;
    app.tapKey("library");
    expectAlert("allow_library_instructions_ios");
    EXPECT_TRUE(page.surface.isEmpty());

    app.outside.cameraPicture = QImage(64, 48, QImage::Format_RGB32);
    app.outside.cameraPicture.fill(Qt::blue);
    app.tapKey("camera").tap("shutter");
    EXPECT_TRUE(page.top(Kind::Image).isPhoto());
}

TEST_P(Editing, TheWebSearchRecoversAndDelivers)
{
    ScriptedServer faults(rig);
    page.choose("add_image");
    app.tapKey("google").type("animal").snap("editor-search");
    // A silent network and a reply that cannot be read lead to the same alert. Each fault is used
    // up by one request, so the search after the loop succeeds.
    for (const auto &fault : {Scripted::noReply(), Scripted{200, "<html>"}}) {
        faults.intercept(app.engine().http, "customsearch start=9", fault);
        app.tapKey("search");
        expectAlert("alert_unknown_error_try_again");
    }
    app.tapKey("search").find("thumbnail");
    app.snap("editor-search-results");
    faults.intercept(app.engine().http, "/samples/pictures/", Scripted::noReply());
    app.tap("thumbnail");
    expectAlert("alert_unknown_error_try_again");
    // Once a picture has been chosen only another thumbnail may follow: the button neither hides them nor searches.
    const auto searches = app.sent("GET", "customsearch").size();
    app.tapKey("search").wait(1s).snap("editor-search-disabled");
    EXPECT_TRUE(app.shows("thumbnail"));
    EXPECT_EQ(app.sent("GET", "customsearch").size(), searches);

    // A reply that arrives without a picture in it has a message of its own, unlike the silence
    // above.
    faults.intercept(app.engine().http, "/samples/pictures/", {200, "no picture"});
    app.tap("thumbnail");
    expectAlert("error_downloading_image");
    EXPECT_TRUE(page.surface.isEmpty());

    app.tap("thumbnail", 1);
    EXPECT_TRUE(page.top(Kind::Image).isPhoto());
    EXPECT_TRUE(app.lacks("thumbnail"));
    EXPECT_TRUE(app.isUsable());
}

TEST_P(Editing, IconsAndTheCredit)
{
    app.storage().currentQuizData->tags = QStringList{"musik"};
    app.ui().tts.init(); // voice-over, which the desktop edition does without
    page.choose("add_image");
    app.tap("tag").type("  \n");
    EXPECT_FALSE(page.surface.topmost(Kind::Tag));
    EXPECT_FALSE(app.engine().stage.input().keyboardFocus()) << "a blank Return lets go of the keyboard";
    app.fill("credit field", "Bo").snap("editor-credit");
    app.tapKey("save").tap("tag").typeAtOnce(" Madsen\n"); // the field has the keyboard as soon as it opens
    // One line for both cases: the credit is spoken on phones and tablets, and must not be on the
    // desktop.
    EXPECT_EQ(app.outside.spoken.contains("Bo Madsen"), !app.device().isDesktop());
    EXPECT_EQ(page.top<CreditCaption>(Kind::Tag).text(), "Bo Madsen");
    EXPECT_THAT(page.top(Kind::Tag).boundsInParent().bottomLeft(), IsNear(QPointF(-392, 217)));

    app.tapKey("icons").tap("mus");
    const int placed = page.surface.childCount();
    const QPointF star = app.reach("star");
    app.drag(star, star + QPointF(0, 3), 100ms);
    EXPECT_EQ(page.surface.childCount(), placed) << "a slight wiggle scrolls instead of placing";
    EXPECT_EQ(app.find("star").xScale(), 1.2);
    app.tap("toggle10").tap("bubbleleft");
    // The bubble is white although toggle10 has just been tapped; the beard placed next does take
    // that colour.
    EXPECT_EQ(page.top(Kind::Image).toStored()->color, "rgb(255, 255, 255)");
    app.tap("beard").snap("editor-icons");
    EXPECT_EQ(page.top(Kind::Image).toStored()->color, "rgb(221, 33, 33)");
    page.done();
    app.tap("icon beard").tap("toggle11");
    EXPECT_EQ(page.top(Kind::Image).toStored()->color, "rgb(0, 0, 0)");
    // The credit, the bubble and the beard: recolouring the beard after the editing had ended
    // changed it in place.
    EXPECT_EQ(page.surface.childCount(), 3);
}

TEST_P(Editing, TheRecorderKeepsOnlyWhatIsWorthKeeping)
{
    const Path file = quizFile(app.storage().currentQuizId, "question00_sound.aif");
    page.choose("add_sound");
    // Half a second is too short to be kept, and raises no alert. The silent second after it does
    // raise one.
    app.snap("editor-sound").holdAt(app.reach("sound_recordOff"), 500ms);
    app.outside.tone = 0;
    app.holdAt(app.reach("sound_recordOff"), 1s);
    expectAlert("allow_microphone_instructions_ios");
    EXPECT_TRUE(page.surface.isEmpty());

    app.outside.tone = 440;
    app.holdAt(app.reach("sound_recordOff"), 26s).snap("editor-sound-playing");
    // The button was held for 26 seconds, but the file lasts about 24.93: the recording does not
    // run on as long as the finger stays.
    EXPECT_NEAR(app.engine().audio.load(file)->duration().count(), 24930, 50);
    EXPECT_TRUE(page.surface.soundUpdate);

    // Each drag of the icon counts on its own: two small ones are no change, a longer one is.
    const auto nudge = [&](double by) {
        const QPointF at = page.surface.topmost(Kind::Sound)->position();
        app.drag(onCanvas(at.x(), at.y()), onCanvas(at.x() + by, at.y()));
        return page.surface.topmost(Kind::Sound)->position().x() - at.x();
    };
    // Adding the sound has marked the canvas as changed, so the mark is cleared to see what the
    // drags do. If they were added up, 4 + 4 = 8 would already pass the 6 that counts as a change.
    page.surface.update = false;
    EXPECT_NEAR(nudge(4), 4, 0.5);
    EXPECT_NEAR(nudge(4), 4, 0.5);
    EXPECT_FALSE(page.surface.update);
    nudge(6);
    EXPECT_TRUE(page.surface.update);
    app.tap("sound_stop").tap("sound_play").tap("thrash");
    EXPECT_FALSE(app.engine().audio.isPlaying(1));
    // A recording thrown away before it was saved takes its file with it, and leaves no sound
    // marked for saving.
    EXPECT_FALSE(app.engine().files.exists(file) || page.surface.soundUpdate || page.surface.topmost(Kind::Sound));
}

TEST_P(Editing, AnEffectIsPreviewedAndKept)
{
    page.choose("add_image").pickPhoto(Qt::cyan);
    page.done().editor.addObject(Kind::Effects);
    app.tap("Pixelate").snap("editor-effects").tap("sound_stop");
    EXPECT_TRUE(app.lacks("sound_stop"));
    app.drag(app.reach("sound_play"), {0, 900});
    page.editor.dismiss();
    EXPECT_EQ(page.surface.effect, (EffectSettings{{}, EffectName::Pixelate, 5, 50}));
    EXPECT_TRUE(page.surface.isVisible());

    page.editor.addObject(Kind::Effects);
    app.tap("None");
    page.editor.dismiss();
    // Choosing "None" empties the optional; it is not stored as an effect of its own.
    EXPECT_FALSE(page.surface.effect);
}

} // namespace
} // namespace vindolo::test
