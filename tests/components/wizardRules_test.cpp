/*
 * Checks the rules behind making a quiz: which gap in a form is reported first, how tags are
 * cleaned, where a dragged question lands, and what layout and region data fall back to. Most of
 * it calls plain functions with tables; the last test types into real input fields through the
 * driver. The validation functions return the key of a message, and an empty string means that the
 * form may pass.
 */
#include "components/create/validation.h"
#include "components/new/inputFields_substitute.h"
#include "components/new/tagList.h"
#include "components/questions/questionGrid.h"
#include "data/json.h"
#include "data/locations.h"
#include "data/quiz.h"
#include "support/driver.h"

#include <gmock/gmock.h>

namespace vindolo::test {
namespace {

TEST(WizardRules, AFrontPageNamesTheFirstThingThatIsMissing)
{
    using validation::ofFrontPage;
    EXPECT_EQ(ofFrontPage(false, "", "", {}), "alert_fill_in_images_or_text");
    // Spaces, tabs and line breaks count as blank. The checks run from picture to title,
    // description and tags, and stop at the first gap, so this call reports the title although the
    // description and tags are missing too.
    EXPECT_EQ(ofFrontPage(true, " \t", "", {}), "alert_fill_in_quiz_title");
    EXPECT_EQ(ofFrontPage(true, "Owls", "\n", {}), "alert_fill_in_quiz_description");
    EXPECT_EQ(ofFrontPage(true, "Owls", "At night", {" "}), "alert_fill_in_tags");
    EXPECT_EQ(ofFrontPage(true, "Owls", "At night", {"birds"}), "");
}

TEST(WizardRules, AQuestionNamesTheFirstThingThatIsMissing)
{
    using validation::ofQuestion;
    // The first flag tells that the box has content, the second that it is marked right.
    constexpr validation::Box empty{}, wrong{true, false}, right{true, true};
    EXPECT_EQ(ofQuestion(false, {}), "fill_in_images_text_in_question");
    EXPECT_EQ(ofQuestion(true, {}), "choose_template_and_answers");
    // An empty box is reported before the missing mark, though no answer here is marked right
    // either. Two right answers, as in the last call, are accepted.
    EXPECT_EQ(ofQuestion(true, {wrong, empty, wrong}), "fill_in_images_text_in_answers");
    EXPECT_EQ(ofQuestion(true, {wrong, wrong}), "mark_correct");
    EXPECT_EQ(ofQuestion(true, {right, right}), "");
}

TEST(WizardRules, TagsAreNormalisedDistinctAndFew)
{
    QStringList tags;
    // Hashes, commas and outer spaces are stripped before a tag is compared, so "#science" repeats
    // "science " and is dropped, and "#" and " , " leave nothing to add. The list is full at five,
    // which shuts out "sixth".
    for (const char *typed : {"#math,physics", "science ", "#science", "#", " , ", "a", "b", "c", "sixth"})
        addTag(tags, typed);
    EXPECT_EQ(tags, (QStringList{"mathphysics", "science", "a", "b", "c"}));
    EXPECT_EQ(tagSummary(tags, 40), "#mathphysics, #science, #a, #b, #c");
    // The full line has 34 characters. With a limit of 32 the last tag goes, leaving 30; the
    // closing comma and dots are not counted against the limit.
    EXPECT_EQ(tagSummary(tags, 32), "#mathphysics, #science, #a, #b, ...");
}

TEST(WizardRules, ADraggedTileFindsItsSlot)
{
    struct Case {
        int position;
        QPointF point;
        int count;
        int target;
    };
    // Slots run three to a row, with row centres at y = 177 and 497. A gap means a different slot
    // by direction: a tile coming from behind pushes the right neighbour along and takes its slot,
    // while one coming from before leaves a hole that the others close, so the gap between slots 1
    // and 2 becomes slot 1. A point outside the rows leaves the tile where it was.
    for (const auto &[position, point, count, target] : std::initializer_list<Case>{
             {4, {100, 177}, 5, 0}, // left of the row
             {4, {300, 177}, 5, 1}, // between two tiles, from behind
             {0, {500, 177}, 5, 1}, // and from before
             {0, {700, 497}, 5, 4}, // right of a row that is not full
             {0, {400, 337}, 5, 0}, // between the rows
             {0, {148, 817}, 5, 0}, // below them
             {3, {700, 497}, 4, 3}, // alone in its row
         })
        EXPECT_EQ(targetSlot(position, point, count), target) << position << " to " << point.x() << ", " << point.y();
}

TEST(WizardRules, AnUnknownLayoutIsTheFirstWithRoomForItsAnswers)
{
    for (const auto &[answers, layout] : {std::pair{0, AnswerLayout::List2},
                                          {2, AnswerLayout::List2},
                                          {3, AnswerLayout::List3},
                                          {6, AnswerLayout::Grid4}}) {
        // "Circle" is no known layout, so the number of answers decides. The list is filled with
        // that many empty objects, since their count is what matters here; six are more than four
        // and still get Grid4.
        const QJsonObject record{{"template_type", "Circle"},
                                 {"answers", QJsonArray::fromVariantList(QVariantList(answers, QVariantMap()))}};
        EXPECT_EQ(fromJson<Question>(record).value().templateType, layout);
    }
}

TEST(WizardRules, EveryRegionHasACentreOnTheEarth)
{
    int known = 0;
    // Tries all 676 pairs of letters. A code without a region yields the default point, which lies
    // within the limits too, so the count of 240 is what shows that no region has been lost.
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            const GeoPoint centre = locations::get(QString(first) + second);
            known += centre != GeoPoint();
            EXPECT_TRUE(std::abs(centre.latitude) <= 90 && std::abs(centre.longitude) <= 180) << first << second;
        }
    }
    EXPECT_EQ(known, 240);
    // Capital letters find the region as well as the small ones used in the loop.
    EXPECT_EQ(locations::get("DK"), (GeoPoint{56, 10}));
    EXPECT_EQ(locations::get({}), GeoPoint());
}

TEST(SubstituteInputFields, ReturnLeadsToTheBlankFieldAndThenEndsTheTyping)
{
    Rig rig;
    Driver user(rig);
    Ui ui(user.engine());
    auto &fields = ui.extension.frontLayer().add<SubstituteInputFields>({.x = 400, .y = 600}, ui);
    QList<bool> typing;
    fields.typing.connect(fields, [&](bool isTyping) { typing << isTyping; });
    // The first return finds the description blank and moves there; the second finds no blank
    // field and ends the typing. The move itself sends no signal, so the listener hears one start
    // and one end.
    user.tap("Write quiz title here").type("Owls\nAt night\n");
    EXPECT_EQ(fields.getTitle(), "Owls");
    EXPECT_EQ(fields.getDescription(), "At night");
    EXPECT_EQ(typing, (QList{true, false}));
}

} // namespace
} // namespace vindolo::test
