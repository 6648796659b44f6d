/*
 * Checks how stored records turn into values and back, and the small conversions around them:
 * colours, file names, result bands, session figures and school tags. For records the round trip
 * is the point: fields that could not be read must survive being written, while changed ones must
 * replace what was stored. The rest are tables of inputs and expected texts, with the broken and
 * borderline inputs in the same table as the ordinary ones.
 */
#include "data/colors.h"
#include "data/fileNames.h"
#include "data/json.h"
#include "data/models.h"
#include "data/schooltags.h"
#include "data/statistics.h"
#include "engine/display/color.h"
#include "support/printers.h"

namespace vindolo::test {
namespace {

TEST(Records, WhatIsNotUnderstoodReadsAsAbsentAndIsWrittenBack)
{
    // Nearly every field here has a wrong type or value: a number as title, an unknown visibility,
    // a count too large for its field, coordinates with one number. They read as empty, zero or
    // absent, yet the record must be written back equal to what was stored, down to the author's
    // age and the sponsor, so that saving does not destroy data.
    const QJsonValue stored = json("{'_id': 'q', 'title': 7, 'description': '', 'visibility': 'galaxy', 'poll': false,"
                                   " 'published_at': null, 'updated_at': 1767225600123, 'number_of_takes': 1e99,"
                                   " 'banner': [1], 'author': {'_id': 'u', 'age': 3}, 'questions': 'none',"
                                   " 'location': {'coordinates': [1]}, 'prize': {'name': 'Pie', 'sponsor': 'x'}}");
    const Quiz quiz = fromJson<Quiz>(stored).value();
    EXPECT_TRUE(quiz.title.isEmpty() && quiz.questions.empty() && quiz.numberOfTakes == 0);
    EXPECT_FALSE(quiz.visibility || quiz.publishedAt || quiz.location);
    EXPECT_EQ(quiz.updatedAt, 1767225600123);
    EXPECT_EQ(quiz.authorId, "u");
    EXPECT_EQ(toJson(quiz), stored);
    // A record has to be an object; an array gives no quiz at all rather than an empty one.
    EXPECT_FALSE(fromJson<Quiz>(json("[]")));
}

TEST(Records, EmptyingAFieldReachesTheWebServiceButAnUnreadOneIsLeftAlone)
{
    Quiz quiz = *fromJson<Quiz>(json("{'tags': ['a'], 'show_correct_answers': true, 'shouldUpdate': true}"));
    quiz.tags.clear();
    quiz.showCorrectAnswers = quiz.shouldUpdate = false;
    // The cleared tags are written as an empty list and the setting as false, because both were
    // read before and leaving them out would look like no change. Fields that were not in the
    // record stay out, and shouldUpdate is dropped once it is false.
    EXPECT_EQ(toJson(quiz), json("{'tags': [], 'show_correct_answers': false}"));
}

TEST(Records, EachKindOfCanvasObjectIsStoredWithItsOwnFields)
{
    // QJsonObject lists its keys in alphabetical order, so the expected names must be in that
    // order too. The type is matched by more than its exact spelling: "Image" has a capital and
    // "audio/wav" its format behind the slash.
    const std::pair<const char *, const char *> kinds[]{
        {"Image", "height layer_index object_type width x y"},
        {"text", "align background content cw_angle height layer_index object_type width x y"},
        {"glyph", "content cw_angle height layer_index object_type width x y"},
        {"caption", "content object_type"},
        {"audio/wav", "object_type x y"},
    };
    for (const auto &[type, keys] : kinds)
        EXPECT_EQ(toJson(CanvasObject{.objectType = type}).keys().join(' '), keys);
}

TEST(Records, AStyleSheetsColoursAreCachedAsNumbersAndReadEitherWay)
{
    const auto sheet = *fromJson<StyleSheet>(json("{'settings': {'g_txt_c': 'rgba(255, 128, 0, 0.5)'}}"));
    // Colour parts are cut to three decimals, not rounded: 128 / 255 is 0.50196 and becomes 0.501.
    // The next line reads the list of numbers back, so both forms must be accepted.
    EXPECT_EQ(toJson(sheet), json("{'settings': {'g_txt_c': [1, 0.501, 0, 0.5]}}"));
    EXPECT_EQ(fromJson<StyleSheet>(toJson(sheet))->color(StyleColor::QuestionText), rgb(1, 0.501, 0, 0.5));
}

TEST(Colors, TextsBothWays)
{
    EXPECT_EQ(stringToRgb("rgb(0,0,255)"), rgb(0, 0, 1));
    // Text that is no colour, lacks a part or holds something other than numbers falls back to
    // black.
    for (const char *text : {"red", "rgb(1, 2)", "rgb(nan, x, )"})
        EXPECT_EQ(stringToRgb(text), black) << text;
    // Parts are cut to whole numbers, so 0.5 * 255 = 127.5 gives 127, and the alpha is left out.
    // The next line checks that whole parts come back unchanged after being held as fractions.
    EXPECT_EQ(rgbToString(rgb(1, 0.5, 0, 0.3)), "rgb(255, 127, 0)");
    EXPECT_EQ(rgbToString(rgb255(125, 193, 148)), "rgb(125, 193, 148)");
}

TEST(FileNames, MediaAddresses)
{
    // The name starts after the first "own/", so a later one stays part of it. The extension comes
    // from a search of the whole address, which is why jpg in the host wins over .png at the end;
    // an unknown one becomes .png. Doubled slashes collapse, and a part that is just two dots is
    // escaped, as is a backslash, so the name cannot climb out of its folder.
    const std::array<QString, 3> cases[]{
        {"https://s/own/title_preview.jpg", "title_preview", ".jpg"},
        {"https://s/own/question01_sound.wav", "question01_sound", ".wav"},
        {"https://s/own/a/own/b.aif", "a/own/b", ".aif"},
        {"https://jpg.s/own/a.png", "a", ".jpg"},
        {"https://s/own/a.gif", "a", ".png"},
        {"https://s/converted/abcdef.mp3", "converted/abc", ".mp3"},
        {"https://s/elsewhere/a.jpg", "a", ".jpg"},
        {"https://s/own//../..\\data.txt", "%2E%2E/..%5Cdata", ".png"},
        {"", "", ""},
    };
    for (const auto &[address, stem, extension] : cases) {
        EXPECT_EQ(getResourceNameFromUrl(address, true), stem);
        EXPECT_EQ(getResourceNameFromUrl(address), stem + extension);
    }
    EXPECT_EQ(quizFolder("..").name, "quizzes/%2E%2E");
    // A slash inside an id is escaped, so the id stays a single folder below quizzes.
    EXPECT_EQ(quizFolder("../users").name, "quizzes/..%2Fusers");
}

TEST(Models, TheFirstBandThatCoversAPercentageWins)
{
    const std::vector<ResultValue> bands{{.name = "low", .from = 0, .to = 54},
                                         {.name = "mid", .from = 55, .to = 74},
                                         {.name = "top", .from = 70, .to = 100}};
    EXPECT_EQ(models::getResultValue(54, bands).value().name, "low");
    EXPECT_EQ(models::getResultValue(72, bands).value().name, "mid");
    EXPECT_FALSE(models::getResultValue(54.5, bands));
}

TEST(SessionTotals, Texts)
{
    // Times are in milliseconds. Up to and including 60,000 they are shown in seconds with at most
    // one decimal, so 59,950 rounds to 60 sec; from 60,001 on they turn into minutes and whole
    // seconds. A missing rate gives an empty text, a missing time two dashes.
    const struct {
        std::optional<double> rate, time;
        QString rateText, timeText;
    } cases[]{{73, 75'400, "73 %", "1:15 min"},   {73.46, 60'001, "73.5 %", "1:00 min"}, {0, 60'000, "0 %", "60 sec"},
              {99.96, 59'950, "100 %", "60 sec"}, {{}, 42'360, "", "42.4 sec"},          {{}, {}, "", "--"}};
    for (const auto &each : cases) {
        const SessionTotals totals = totalsOf({.averageCorrectnessRate = each.rate, .averageSessionTime = each.time});
        EXPECT_EQ(totals.averageCorrectnessRate, each.rateText);
        EXPECT_EQ(totals.averageSessionTime, each.timeText);
    }
}

TEST(SchoolTags, TheStaircase)
{
    // Tags lead from subject to grade to skill to a last step, and the first of these that is
    // missing is what gets offered. Names are matched by case, so "dansk" is no subject and the
    // subjects are offered again. With two subjects and two grades the skills offered are those of
    // Matematik. The grade also steers the last step: 3klasse and 6klasse offer different tags for
    // the same skill. An empty step means that there is nothing more to choose.
    const struct {
        QString tags;
        int count;
        QString offered, withheld;
    } cases[]{
        {"", 30, "Dansk"},
        {"dansk 3klasse", 30, "Dansk"},
        {"Dansk Matematik", 13, "3g"},
        {"Dansk Matematik 2g 10klasse", 4, "TalOgAlgebra", "Læsning"},
        {"Dansk 2g", 0},
        {"Dansk 3klasse Læsning", 19, "HåndskriftOgLayout", "Planlægning"},
        {"Dansk 6klasse Læsning", 19, "Planlægning", "HåndskriftOgLayout"},
        {"Dansk 3klasse Læsning Dialog", 0},
    };
    for (const auto &each : cases) {
        const QStringList step = schooltags::get(each.tags.split(' '));
        EXPECT_EQ(step.size(), each.count) << each.tags;
        EXPECT_TRUE(step.isEmpty() || (step.contains(each.offered) && !step.contains(each.withheld))) << each.tags;
    }
}

TEST(SchoolTags, EverySubjectLeadsThroughAllFourSteps)
{
    for (const QString &subject : schooltags::get({})) {
        // Grades are limited to these two because a subject may have no skills for others, as
        // Dansk has none for 2g.
        for (const char *grade : {"1klasse", "10klasse"}) {
            const QStringList skills = schooltags::get({subject, grade});
            EXPECT_FALSE(skills.isEmpty()) << subject;
            for (const QString &skill : skills)
                EXPECT_FALSE(schooltags::get({subject, grade, skill}).isEmpty()) << subject << ' ' << skill;
        }
    }
}

} // namespace
} // namespace vindolo::test
