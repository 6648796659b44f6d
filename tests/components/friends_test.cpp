/*
 * Checks the texts and figures shown for walls, friends and invitations. The wall tests share a
 * fixture with the English texts and one battle, which they alter before asking for a headline, an
 * age or a ranking. The others pass a user or statistics straight to the functions that word them.
 */
#include "components/friends/rules.h"
#include "components/walls/rules.h"
#include "data/emailInvites.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace vindolo::test {
namespace {
using testing::HasSubstr;
using testing::Not;

// The texts come from the build's shared folder, while caches and temporary files go to a
// directory that vanishes with the test. It is declared first because the files need its path.
struct WallTexts : testing::Test {
    QTemporaryDir home;
    Files files{{VINDOLO_BUILD_DIR "/share/vindolo", home.filePath("caches"), home.filePath("temporary")}};
    Language language{files, "en"};
    // The second user has no name at all and appears as "?" in the headlines.
    Wall wall{.ownerId = "bo",
              .users = {{.displayName = "Ada"}, {}},
              .custom = {.action = WallAction::Battle, .sender = {.id = "bo", .name = "Bo"}, .quizTitle = "Owls"}};
};

TEST_F(WallTexts, TheHeadlineDependsOnTheActionAndTheViewer)
{
    const std::tuple<WallAction, const char *, const char *> cases[] = {
        {WallAction::Battle, "bo", "You started a battle in 'Owls' with Ada, ?"},
        {WallAction::Battle, "ada", "Bo challenged you to a battle. Title: 'Owls'"},
        {WallAction::Play, "bo", "You shared 'Owls' with Ada, ?"},
        {WallAction::Play, "ada", "Bo sent you a quiz. Title: 'Owls'"},
        {WallAction::Feedback, "bo", "You sent feedback on this quiz: 'Owls'"},
        {WallAction::Feedback, "ada", "You have feedback on your quiz: 'Owls'"},
        {WallAction::Notify, "ada", ""}};
    for (const auto &[action, viewer, headline] : cases) {
        wall.custom.action = action;
        EXPECT_EQ(headlineOf(wall, viewer, language), headline);
    }
}

TEST_F(WallTexts, AgesAreToldInTheLargestUnit)
{
    // Ages are in seconds, and the table fits 120 being taken off first: 180 leaves 60, one
    // minute; 3719 leaves 3599, 59 whole minutes; 7320 leaves two hours. A negative age, from a
    // clock that is behind, is "Just now".
    const std::pair<qint64, const char *> cases[] = {
        {-9000, "Just now"},   {179, "Just now"},        {180, "1 minute ago"},    {3719, "59 minutes ago"},
        {7320, "2 hours ago"}, {25 * 3600, "1 day ago"}, {50 * 3600, "2 days ago"}};
    for (const auto &[age, text] : cases)
        EXPECT_EQ(relativeTime(1'000'000, 1'000'000 + age, language), text);
}

TEST_F(WallTexts, TheChallengerJoinsTheRankingOnceSomebodyHasPlayed)
{
    wall.custom.score = 7;
    wall.custom.correctnesRate = 140;
    // Bo's own score does not make a ranking while nobody has answered the challenge.
    EXPECT_TRUE(rankingOf(wall).empty());
    EXPECT_TRUE(invitesToPlay(wall, "ada"));
    EXPECT_FALSE(invitesToPlay(wall, "bo"));

    wall.battleResults = {{.score = 3, .custom = {.sender = {.id = "ada"}}}};
    EXPECT_FALSE(invitesToPlay(wall, "ada"));
    // Feeds the ranking back in as results: Bo is in it already and must not be added again, so
    // two entries remain.
    wall.battleResults = rankingOf(wall);
    const auto ranking = rankingOf(wall);
    ASSERT_EQ(ranking.size(), 2);
    // Bo leads with 7 points to 3; his rate of 140 is held at 100, and Ada, who has none, gets a
    // dash.
    EXPECT_EQ(rateOf(ranking[0]), "100%");
    EXPECT_EQ(rateOf(ranking[1]), "-");
}

TEST(FriendTexts, FiguresRoundHalvesUpAndNamesAreCut)
{
    QStringList values;
    // Halves go up: 66.5 becomes 67, 4.25 becomes 4.3, and 59.6 seconds become a full minute. A
    // figure that is not set shows a dash, unlike a real 0.
    const UserStatistics statistics{.quizzesTaken = 12,
                                    .averageCorrectnessRate = 66.5,
                                    .averageSessionTime = 59'600,
                                    .createdQuizzesCount = 1'234'567,
                                    .createdQuizzesAverageRating = 4.25,
                                    .nbOfBattlesWon = 0};
    for (const Figure &figure : figuresOf(statistics, "min"))
        values += figure.value;
    EXPECT_EQ(values.join('|'), "12|67 %|1:00 min|1234567|4.3 / 5|-|0");

    EXPECT_EQ(shownName({.displayName = QString(29, 'a')}, "?"), QString(29, 'a'));
    // The user name stands in for a missing display name; 29 letters fit, 30 are cut to 27 and two
    // dots.
    EXPECT_EQ(shownName({.username = QString(30, 'a')}, "?"), QString(27, 'a') + "..");
    EXPECT_EQ(shownName({}, "?"), "?");
}

TEST(InvitationMails, TheyFollowTheLanguageTheFormAndTheLogin)
{
    const Settings settings({{"webSite", "https://quiz.example"}, {"iosStore", "https://store.example/app"}});
    User sender{.username = "<ada>", .email = "ada@example.org"};

    const InvitationMail html = emailInvites::get(sender, {"da", true, "vd", "q1"}, settings);
    EXPECT_EQ(html.subject, "<ada> har sendt dig en quiz");
    // The name is escaped in the HTML body but not in the subject, which is plain text.
    EXPECT_THAT(html.body.toStdString(), AllOf(HasSubstr("<b>&lt;ada&gt;</b><br><br>"), Not(HasSubstr("<ada>")),
                                               HasSubstr("<a href=\"https://store.example/app?l=da\">iOS app</a>"),
                                               testing::EndsWith(" quiz.example/quiz/vd/q1")));

    sender.displayName = "Ada";
    sender.providerName = provider::facebook;
    // German has no text of its own here and falls back to English. With the third value empty the
    // mail links to the library, although a quiz id is given.
    const InvitationMail plain = emailInvites::get(sender, {"de", false, "", "q1"}, settings);
    EXPECT_EQ(plain.subject, "Ada invites you to join Vindolo");
    EXPECT_THAT(plain.body.toStdString(), AllOf(HasSubstr("ada@example.org\n\n"), HasSubstr("\n\nOr\n\n"),
                                                Not(HasSubstr("<")), testing::EndsWith(" quiz.example/quizlibrary")));
}

} // namespace
} // namespace vindolo::test
