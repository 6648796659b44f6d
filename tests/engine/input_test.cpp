/*
 * Puts nodes on a bare stage, acts on them as fingers, a wheel and a keyboard would, and checks
 * which handlers ran and in what order. Handlers add short marks to one shared string, so a single
 * comparison covers order, repeats and events that should not have come. The fixture's members are
 * built from the top down: the screen needs the rig, and the root and its input are taken from the
 * screen.
 */
#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "engine/widgets/tableView.h"
#include "support/driver.h"

namespace vindolo::test {

namespace {
struct Touches : testing::Test {
    Rig rig;
    Driver screen{rig, Profile::Compact};
    Group &root = screen.engine().stage.root();
    Input &input = root.input();
    Owner owner;
    QString log;

    void listen(Node &node, char mark, bool consumes)
    {
        // The mark and the answer are copied, since the handler runs long after this call. Only
        // the Began phase is logged, so one tap leaves one mark.
        node.onTouch([=, this](const Touch &touch) {
            log += touch.phase == Phase::Began ? QString(mark) : QString();
            return consumes;
        });
    }
};
} // namespace

TEST_F(Touches, TravelFrontToBackThroughWhatCanBeHit)
{
    listen(root.add<Rect>({}, 400, 400), 'z', true);
    listen(root.add<Rect>({}, 400, 400, transparent), 'e', true);
    auto &group = root.add<Group>();
    listen(group, 'd', false);
    listen(group.add<Rect>({}, 400, 400), 'c', false);
    listen(root.add<Rect>({.alpha = 0}, 400, 400), 'y', true);
    listen(root.add<Container>({}, 10, 10).add<Rect>({}, 400, 400), 'x', true);
    auto &ghost = root.add<Rect>({.alpha = 0}, 400, 400);
    ghost.setHitTestable(true);
    listen(ghost, 'b', false);
    // The hidden 'y' is passed over and 'x' is cut off by its container of 10 by 10, but 'b',
    // hidden too, is hit because it was made hit-testable. The child 'c' comes before its group
    // 'd', and the transparent 'e' consumes the touch, so 'z' behind it hears nothing.
    screen.tapAt({100, 100});
    EXPECT_EQ(log, "bcde");

    // A node that swallows touches stops them though its handler returns false, so the first tap
    // adds only 'b'. The second meets no node and adds the 't'.
    ghost.setSwallowsTouches(true);
    input.unconsumedTap.connect(owner, [&](const Tap &) { log += 't'; });
    screen.tapAt({100, 100}).tapAt({700, 700});
    EXPECT_EQ(log, "bcdebt");
}

TEST_F(Touches, EachFingerKeepsItsOwnFocus)
{
    std::map<int, QPointF> ends;
    for (const double x : {100.0, 300.0}) {
        auto &pad = root.add<Rect>({.x = x, .y = 100}, 50, 50);
        pad.onTouch([&, x](const Touch &touch) {
            // The focus keeps the rest of this finger's touches on the pad that took it. Without
            // it the first finger, which ends at (300, 100), would end on the other pad.
            input.setFocus(touch, &pad);
            ends[int(x)] = touch.position;
            return true;
        });
    }
    const QLineF first(100, 100, 300, 100);
    const QLineF second(300, 100, 700, 700);
    screen.pinch(first, second);
    EXPECT_FALSE(ends.contains(300));
    input.setMultiTouch(true);
    screen.pinch(first, second);
    EXPECT_EQ(ends[100], first.p2());
    EXPECT_EQ(ends[300], second.p2());
}

TEST_F(Touches, AListTakesOverDragsFlingsAndBouncesBack)
{
    // 30 rows of 100 in a view of 600 leave 3000 - 600 = 2400 to scroll, so the offset runs from 0
    // at the top to -2400 at the end.
    auto &list = root.add<TableView>({}, QRectF(0, 100, 800, 600));
    for (int row = 0; row < 30; ++row)
        list.addRow(100).add<Text>({.x = 100, .y = 50}, QString::number(row));
    list.rowReleased.connect(owner, [&](int row) { log += QString("row %1,").arg(row); });
    list.limitReached.connect(owner, [&](Edge edge) { log += edge == Edge::Top ? "top," : "bottom,"; });

    screen.tap("2").drag({400, 600}, {400, 300});
    EXPECT_NEAR(list.offset().y(), -300, 20);
    screen.drag({400, 150}, {400, 690}).wait(1s);
    EXPECT_EQ(list.offset().y(), 0);
    screen.drag({400, 690}, {400, 110}, 100ms, true).wait(4s);
    EXPECT_EQ(list.offset().y(), -2400);
    screen.wheel({400, 400}, -120);
    EXPECT_EQ(list.offset().y(), -2280);
    screen.tap("7");
    EXPECT_EQ(log, "row 2,top,bottom,row 7,");
}

TEST_F(Touches, AButtonMayRemoveItselfAndIsNotReleasedFromAfar)
{
    auto &button = root.add<Button>({.x = 400, .y = 400}, "Go", ButtonStyle{});
    button.released.connect(owner, [&] {
        // The button goes away inside its own signal, so the emission and this handler have to
        // outlive the node.
        button.remove();
        log += 'r';
    });
    screen.drag({400, 400}, {400, 900}).drag({400, 900}, {400, 400});
    EXPECT_EQ(log, "");
    screen.tap("Go");
    EXPECT_EQ(log, "r");
    EXPECT_TRUE(screen.lacks("Go"));
}

TEST_F(Touches, TextInputsEditWholeCharactersAndKeepSecrets)
{
    auto &name = root.add<TextInput>({.x = 400, .y = 100}, TextInputStyle{.placeholder = "Name"});
    auto &secret = root.add<TextInput>({.x = 400, .y = 200}, TextInputStyle{.isSecure = true});
    secret.submitted.connect(owner, [&] { log += secret.text(); });

    // The apple takes two UTF-16 units. Left steps back over the '!', and Backspace has to remove
    // both units at once to leave a valid text.
    screen.fill("Name", "æble 🍎!").press(Qt::Key_Left).press(Qt::Key_Backspace).type("pie");
    EXPECT_EQ(name.text(), "æble pie!");
    screen.press(Qt::Key_Z, Qt::ControlModifier).press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "æble 🍎!");
    screen.outside.clipboardText = "two\nlines";
    // The selection covers the first word without the space after it, and the pasted line break
    // turns into a space because this field has a single line.
    screen.press(Qt::Key_Home)
        .press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier)
        .press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "two lines 🍎!");

    screen.press(Qt::Key_Tab)
        .type("abc")
        .press(Qt::Key_A, Qt::ControlModifier)
        .press(Qt::Key_C, Qt::ControlModifier)
        .type("\n");
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(screen.outside.clipboardText, "two\nlines");
    EXPECT_FALSE(screen.texts().contains("abc"));
}

TEST_F(Touches, AMultiLineBoxFollowsTheCaretAndStartsAtItsFirstLineOnceTypingEnds)
{
    auto &box = root.add<TextInput>({.x = 400, .y = 300},
                                    TextInputStyle{.height = 130, .isMultiLine = true, .placeholder = "Notes"});
    screen.fill("Notes", "one\ntwo\nthree\nfour\nfive\nsix");
    const Node &text = screen.find(box.text());
    const double firstLine = box.contentBounds().top() + box.style().padding;
    EXPECT_LT(text.contentBounds().top(), firstLine - 100) << "scrolled to the caret on the last line";
    input.dismissKeyboard();
    EXPECT_NEAR(text.contentBounds().top(), firstLine, 1);
}

TEST_F(Touches, AlertsQueueCoverTheStageAndAnswerToKeys)
{
    listen(root.add<Rect>({}, screen.device().contentArea(), grey(0.8)), 'x', true);
    const auto note = [&](int button) { log += QString::number(button); };
    Alerts &alerts = screen.engine().alerts;
    alerts.show({"Notice", "Do you want to keep <i>this</i> quiz?", {"No", "Yes"}}, owner, note);
    alerts.show({"Second", "", {"No", "Yes"}}, owner, note);
    alerts.show({"Third", "", {"One", "Two", "Cancel"}, 2}, owner, note);
    // The tap beside the alert adds no 'x', so nothing behind it was reached. Return then picks
    // "Yes" (1) in the first alert, Escape "No" (0) in the second, and "Two" is button 1 of the
    // third.
    screen.snap("engine-alert").tapAt({10, 10}).press(Qt::Key_Return).press(Qt::Key_Escape).answer("Two");
    EXPECT_EQ(log, "101");
    EXPECT_FALSE(screen.hasAlert());
}

TEST(Alerts, StandOverTheMiddleOfTheWindow)
{
    // On the desktop edition the content area lies right of the middle, beside the docked menu.
    Rig rig;
    for (const Profile profile : {Profile::Desktop, Profile::Phone}) {
        Driver screen{rig, profile};
        screen.engine().alerts.setSystemActivityIndicator(true);
        screen.engine().alerts.show({"Notice", "Saved.", {"OK"}});
        screen.wait(200ms);
        const double middle = screen.device().visibleArea().center().x();
        EXPECT_NEAR(screen.find("Notice").contentBounds().center().x(), middle, 1) << nameOf(profile).toStdString();
        EXPECT_NEAR(screen.find("OK").contentBounds().center().x(), middle, 1) << nameOf(profile).toStdString();
    }
}

} // namespace vindolo::test
