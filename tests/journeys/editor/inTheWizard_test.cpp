/*
 * Plays an author's work in the question editor from the opening of a sample quiz's question to
 * the saved result, once for each device that the suite is given. An Author taps, types and drags
 * by the names of nodes, and the checks then read either the live canvas elements or the quiz that
 * came out of the save. Steps within a test build on each other: a text must be tapped before its
 * handles can be reached, and editing is finished before the quiz is saved or another text is
 * opened.
 */
#include "components/editor/image/tag.h"
#include "components/editor/text/textElement.h"
#include "engine/widgets/switch.h"
#include "journeys/editor/page.h"
#include "support/author.h"

namespace vindolo::test {
namespace {

struct EditingInTheWizard : JourneyOnEach {};
ON_DESKTOP_PHONE_AND_TABLET(EditingInTheWizard);

TEST_P(EditingInTheWizard, ASmallAnswerBoxHasRoomForHandlesAndTheWebSearch)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions("A Trip Through Space").tap("question 3");
    ada.await(Screen::Create).tap("8 hours").wait(1s).snap("editor-answer-text");
    // A tap 20 to the left of the slider moves the caret one letter back, so the mark lands before
    // the last letter: "8 hours" becomes "8 hour!s".
    ada.tapAt(ada.reach("cursor_slider") - QPointF(20, 0)).type("!");
    EXPECT_TRUE(ada.shows("8 hour!s"));
    ada.finishEditing().rig.settle();

    ada.tap("add_plus", 2).tap("add_image");
    ada.tapKey("google").type("space\n").find("thumbnail");
    ada.snap("editor-answer-search").tap("thumbnail");
    // The rest of the test needs the picked picture in the box, so a search that stays open ends
    // the test here.
    ASSERT_TRUE(ada.lacks("thumbnail"));
    // A credit far longer than the box is wide keeps within the box, below its switch and beside its add button.
    const QString longCredit =
        QString("Photograph by the Orbital Survey Archive, reproduced by kind permission ").repeated(3);
    // The credit is 72 characters repeated three times, 216 in all. The line break after it ends
    // the input and is not part of the text compared below.
    ada.tap("tag").type(longCredit + "\n");
    // The cast to a reference throws if the text's parent is not a canvas element, so a changed
    // node tree fails here and not in a later check.
    const auto &surface = dynamic_cast<CanvasElement &>(*ada.find("8 minutes").parent()).surface();
    const QRectF credit = surface.topmost(ObjectKind::Tag)->contentBounds();
    EXPECT_TRUE(surface.contentBounds().contains(credit));
    EXPECT_GT(credit.top(), ada.find("switch 2").contentBounds().bottom());
    const QRectF answer = ada.find("8 minutes").contentBounds();
    // The vertical coordinate grows downwards, so a top that is not smaller than the answer's
    // bottom means that the credit lies below the text.
    EXPECT_GE(credit.top(), answer.bottom()) << "the band keeps to the margin below the answer's text";
    // Fitting the credit into the box may change only how it is drawn: the caption still has to
    // hold all 216 characters, with the space at the end.
    EXPECT_EQ(dynamic_cast<CreditCaption &>(*surface.topmost(ObjectKind::Tag)).text(), longCredit);
    ada.snap("editor-answer-long-credit");
    ada.tap("tag").fill("credit field", "Bo").type("\n").snap("editor-answer-image");
    ada.finishEditing().save();

    // Positions count from zero here, while the names on the screen count from one: "question 3"
    // is at(2), and the box that held "8 minutes" is at(1).
    const Canvas canvas = ada.quiz().questions.at(2).answers.at(1).canvas.value();
    ASSERT_TRUE(canvas.picture());
    EXPECT_EQ(canvas.objects.back().content, "Bo");
    ada.snap("editor-answer-saved").tap("question 3");
    ada.await(Screen::Create).snap("editor-answer-loaded");
    // The question has been opened anew, so the box is looked up again, by the short credit that
    // replaced the long one.
    auto &box = dynamic_cast<CanvasElement &>(*ada.find("Bo").parent()).surface();
    const QImage preview = decodePicture(service.fetch(canvas.previewUri()));
    // The stored preview is compared with a fresh drawing of the loaded box at the same size. The
    // limit is a mean of 3 out of 255 per colour channel, and a preview that cannot be decoded
    // counts as 255 and fails.
    EXPECT_LT(difference(preview, box.capture(CanvasSurface::Layers::Preview, preview.size(), white)), 3);
}

// The wide text of the last box has its side handles beside the box's switch and its close button.
TEST_P(EditingInTheWizard, EveryHandleOfAWideAnswerTextCanBeReachedBesideTheBoxsButtons)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions("A Trip Through Space").tap("question 3");
    ada.await(Screen::Create).tap("8 hours").wait(1s);
    // This reference is used again after the editing has been closed and reopened, so the element
    // has to stay the same object all through the test.
    auto &text = dynamic_cast<TextElement &>(*ada.find("8 hours").parent());
    const double width = text.params().width;
    // Each handle is dragged 10 outwards, the right one first. A drag is expected to widen the
    // text by 20, twice its own length, which makes the 40 checked below.
    for (const int side : {1, 0}) {
        const QPointF handle = ada.reach("text_arrows", side);
        ada.drag(handle, handle + QPointF(side == 1 ? 10 : -10, 0));
    }
    EXPECT_NEAR(text.params().width, width + 40, 1);

    auto &toggle = dynamic_cast<Switch &>(ada.find("switch 3"));
    ada.tap(toggle);
    EXPECT_TRUE(toggle.isOn());
    ada.finishEditing();
    EXPECT_TRUE(ada.lacks("text_arrows"));

    ada.tap("8 hours").wait(1s);
    // The mark is dragged to a point straight below the text's centre. That is about a quarter
    // turn, and the checks allow 45 degrees to either side of 90.
    ada.drag(ada.reach("text_rotation"), text.contentBounds().center() + QPointF(0, 300));
    EXPECT_GT(text.rotation(), 45);
    EXPECT_LT(text.rotation(), 135);
}

// A Grid4 box's text that is widened to the box's edge has its rotate mark on the box's close button. Where they
// overlap, a tap closes, a drag turns.
TEST_P(EditingInTheWizard, WhereTheRotateMarkLiesOnTheCloseButtonATapClosesAndADragTurns)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions("A Trip Through Space").tap("question 1");
    // The close button is the plus that is turned. One has to be turned at the time of the call,
    // so both uses come after a tap on the text.
    const auto turnedPlus = [&ada] {
        const std::vector<Node *> pluses = ada.findAll("add_plus");
        return *std::ranges::find_if(pluses, [](const Node *node) { return node->rotation() != 0; });
    };
    ada.await(Screen::Create).tap("Earth").wait(1s);
    const QRectF handleArea = ada.find("text_arrows", 1).contentBounds();
    const QRectF button = turnedPlus()->contentBounds();
    EXPECT_FALSE(handleArea.contains(button.center()) || button.contains(handleArea.center()))
        << "the sample's text leaves its width handle clear of the button";
    const QPointF handle = ada.reach("text_arrows", 1);
    ada.drag(handle, handle + QPointF(90, 0));
    // The editing is closed here because the lambda below starts by opening it with a tap on the
    // text.
    ada.finishEditing();
    // The point of the mark that is farthest into the button, and nearer to the mark's middle than to the button's.
    const auto overlap = [&ada, &turnedPlus] {
        ada.tap("Earth").wait(1s);
        const auto &surface = dynamic_cast<CanvasElement &>(*ada.find("Earth").parent()).surface();
        const Node *plus = turnedPlus();
        const QRectF mark = ada.find("text_rotation").contentBounds();
        const QPointF button = plus->contentBounds().center();
        QPointF point = mark.center();
        // The share runs from 1, the mark's centre, down to just above 0.5, halfway to the button,
        // and the last match wins. With the centres 40 apart, a share of 0.6 gives a point 16 from
        // the mark and 24 from the button.
        for (double share = 1; share > 0.5; share -= 0.01) {
            const QPointF along = button + (mark.center() - button) * share;
            // The plus is drawn two levels inside the control that takes the touches, hence the
            // comparison with its grandparent.
            if (mark.contains(along) && surface.controlAt(along) == plus->parent()->parent())
                point = along;
        }
        EXPECT_LT(QLineF(point, mark.center()).length(), QLineF(point, button).length());
        EXPECT_TRUE(surface.controlAt(point));
        return point;
    };

    ada.tapAt(overlap());
    EXPECT_TRUE(ada.lacks("text_rotation")) << "the tap closes the editing";

    auto &text = dynamic_cast<TextElement &>(*ada.find("Earth").parent());
    // The lambda opens the editing again, which the tap before has closed, and gives a point in
    // the same overlap for the drag.
    ada.drag(overlap(), text.contentBounds().center() + QPointF(0, 300));
    EXPECT_GT(text.rotation(), 45);
    EXPECT_LT(text.rotation(), 135);
    EXPECT_TRUE(ada.shows("text_rotation")) << "the drag leaves the editing open";
}

TEST_P(EditingInTheWizard, AnExplanationIsTidiedAndStored)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions("A Trip Through Space").tap("question 1");
    ada.await(Screen::Create);
    ada.add("info").fill("link address", "example.org/mars").fill("explanation", "Its dust is rusty.");
    ada.snap("editor-explanation");
    // On a phone or tablet the title field is hidden until the address field is tapped.
    if (!ada.device().isDesktop()) {
        EXPECT_TRUE(ada.lacks("link title")) << "a raised form does not squeeze the title under the header";
        ada.tap("link address");
        EXPECT_TRUE(ada.shows("link title"));
    }
    ada.tap(ada.text("done"));
    EXPECT_TRUE(ada.shows(ada.text("answers")));
    ada.save();

    const QJsonValue question = ada.storedQuiz()["questions"].toArray().at(0);
    EXPECT_EQ(question["explanation"], "Its dust is rusty.");
    // The address was typed without a scheme and is stored with one. The title was left empty and
    // is stored as "Read more".
    EXPECT_EQ(question["explanation_link_url"], "http://example.org/mars");
    EXPECT_EQ(question["explanation_link_title"], "Read more");
}

TEST_P(EditingInTheWizard, AStepTabLeadsFromTheExplanationToAScreenWithItsButtons)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions("A Trip Through Space").tap("question 1");
    ada.await(Screen::Create);
    // The form is still open when the step's key is tapped. The back key must then work on the new
    // screen, which it can only do if that screen has its buttons.
    ada.add("info").reach("explanation");
    ada.tapKey("start").await(Screen::New).wait(1s);
    ada.tapKey("back").await(Screen::MyChannel);
}

} // namespace
} // namespace vindolo::test
