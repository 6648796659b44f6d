/*
 * Walks through the sample data of a service started with --demo, signing in as its users and
 * checking that their quizzes, friends, walls and groups are there. The picture checks fetch the
 * addresses found in the records, so a record that points to a missing file fails as well. Two
 * tests call crashAndMove() before they read, to show that samples and later changes outlive the
 * running program.
 */
#include "demo_rig.h"

#include <QSize>

namespace vindolo::service::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SampleContent : public DemoTest {
protected:
    void expectPicture(const QJsonValue &address)
    {
        // JPEG data begins with these two bytes, so an error page or another picture format fails
        // too.
        EXPECT_TRUE(visit(address.toString()).body.startsWith("\xFF\xD8")) << address.toString().toStdString();
    }

    /// What the player and the editor need of a canvas.
    void expectCanvas(const QJsonValue &canvas, const QSize &size)
    {
        const QJsonValue preview = canvas["previews"][0];
        EXPECT_EQ(QSize(preview["width"].toInt(), preview["height"].toInt()), size);
        expectPicture(preview["uri"]);
        EXPECT_THAT(each(canvas["objects"], "object_type"), testing::Contains("text"));
        for (const QJsonValue &object : canvas["objects"].toArray()) {
            if (object["object_type"] == "Image") {
                // An image has to equal the first object, so one that comes later in the list
                // fails unless it is an exact copy.
                EXPECT_EQ(object, canvas["objects"][0]);
                expectPicture(object["resource_url"]);
            } else if (object["object_type"] == "audio/wav") {
                // The lower limit on the size catches an empty or very short reply in place of
                // sound.
                EXPECT_GT(visit(object["alt_resource_urls"]["mp3"].toString()).body.size(), 2000);
            }
        }
    }
};

TEST_F(SampleContent, EveryQuizCanBePlayedAndEdited)
{
    // The size of an answer's canvas depends on the question's template. For a template not listed
    // here the const hash returns a default QSize, -1 by -1, so the size check fails instead of
    // being skipped.
    const QHash<QString, QSize> boxes{
        {"List2", {612, 174}}, {"List3", {612, 112}}, {"Grid2", {299, 360}}, {"Grid4", {299, 174}}};
    const User pupil = signIn("alma");
    QStringList ids;
    for (const char *visibility : {"public", "parent", "group"})
        ids += each(pupil.get(QString("quizzes.json?per_page=20&visibility=") + visibility)["page"], "_id");
    // A page takes 20 quizzes, so the lists are not cut short. A quiz found under two visibilities
    // would count twice.
    EXPECT_EQ(ids.size(), 10);

    QSet<QString> kinds;
    for (const QString &id : ids) {
        const QJsonValue quiz = pupil.get("quizzes/" + id + ".json");
        // Names the quiz in failures below, which would otherwise show just sizes and addresses.
        SCOPED_TRACE(quiz["title"].toString().toStdString());
        expectCanvas(quiz["quiz_image_canvas"], {640, 410});
        expectPicture(quiz["thumbnail_uri"]);
        expectPicture(quiz["title_preview_uri"]);
        EXPECT_EQ(quiz["active_style_sheet"]["_id"], quiz["style_sheet_id"]);
        for (const QJsonValue &question : quiz["questions"].toArray()) {
            // Templates and question types share one set, so the check after the loop demands each
            // of the six values at least once and no other.
            kinds << question["template_type"].toString() << question["type"].toString();
            expectCanvas(question["canvas"], {640, 360});
            expectPicture(question["preview_uri"]);
            // A poll has no right answer; in other quizzes each question has exactly one.
            EXPECT_EQ(each(question["answers"], "right").count("true"), quiz["poll"].toBool() ? 0 : 1);
            for (const QJsonValue &answer : question["answers"].toArray())
                expectCanvas(answer["canvas"], boxes[question["template_type"].toString()]);
        }
    }
    EXPECT_THAT(kinds, UnorderedElementsAre("List2", "List3", "Grid2", "Grid4", "text", "audio"));

    const QJsonValue space = quizTitled(pupil, "space");
    expectPicture(space["active_countdown_image_canvas"]["previews"][0]["uri"]);
    EXPECT_TRUE(space["questions"][0]["explanation"].isString());
    EXPECT_EQ(quizTitled(pupil, "perfect")["poll"], true);
    const QJsonValue prize = quizTitled(pupil, "kitchen")["prize"];
    expectPicture(prize["thumbnail_uri"]);
    pupil.post("prizes/" + idOf(prize) + "/submissions",
               "{'submission': {'first_name': 'A', 'last_name': 'F', 'email': 'a@f.dk', 'terms_accepted': true}}");
}

TEST_F(SampleContent, AdaHasFriendsAHistoryAndAWaitingBattleAlsoAfterARestart)
{
    // The restart comes before the sign-in, so everything below is read from what the program
    // kept.
    program.crashAndMove();
    const User ada = signIn("ada");
    EXPECT_THAT(each(ada.get("quizzes.json?visibility=public&language_code=en&sort=featured_at:desc")["page"], "title"),
                ElementsAre("A Trip Through Space", "Animal Champions", "Capitals of the World",
                            "Fresh from the Kitchen", "Listen Closely", "Your Perfect Day"));
    EXPECT_THAT(each(ada.get("friends.json"), "username"), UnorderedElementsAre("bo", "cleo", "tess"));
    EXPECT_THAT(each(ada.get("quiz_sessions.json?limit=10&offset=0")["page"], "correctness_rate"),
                ElementsAre("80", "75", "75"));
    EXPECT_EQ(ada.get("quiz_sessions/stats.json")["nb_of_battles_won"], 1);

    const QJsonArray walls = ada.get("walls.json?from_time=0").toArray();
    // The walls are read by index from here on, so another number has to stop the test.
    ASSERT_EQ(walls.size(), 3);
    EXPECT_EQ(walls[2]["messages"].toArray().size(), 2);
    const QJsonValue battle = walls[0]["custom"];
    // Playing with the battle_id from the wall makes this run an answer, which is why Bo's run
    // comes along as opponent_session.
    const QJsonValue run =
        ada.play(ada.get("quizzes/" + battle["quiz_id"].toString()), {true}, battle["battle_id"].toString());
    EXPECT_EQ(run["opponent_session"]["taker"]["display_name"], "Bo Madsen");
    EXPECT_EQ(run["opponent_session"]["correct_inputs_count"], 3);
    // The clock was let go after the samples were made.
    EXPECT_NEAR(run["closed_at"].toDouble(), double(QDateTime::currentMSecsSinceEpoch()), 60'000);
}

TEST_F(SampleContent, TheSchoolHasClassScoresAndTheGuestIsAGuest)
{
    const User teacher = signIn("karen");
    const QJsonValue groups = teacher.get("users/current.json")["groups"];
    // Stops the test unless both groups are there, as groups[0] picks the class whose scores are
    // counted below.
    ASSERT_EQ(groups.toArray().size(), 2);
    const QJsonValue fractions = teacher.get("quizzes.json?visibility=group")["page"][0];
    EXPECT_EQ(teacher.get(quizPath(fractions, "/quiz_sessions/high_score?user_last=true&group_id="
                                                  + idOf(groups[0]["group"])))["total_count"],
              4);
    // Ida signs in like the others but gets no group quiz, so such quizzes are not listed for
    // everyone.
    EXPECT_EQ(signIn("ida").get("quizzes.json?visibility=group")["total_count"], 0);
    EXPECT_TRUE(signIn("guest").get("users/current.json")["provided_id"].toString().startsWith("guest"));
}

TEST_F(SampleContent, AChangedPasswordOutlivesARestartAndIsNotShared)
{
    signIn("ada").post("users/current.json", "{'user': {'password': 'my own'}}");
    program.crashAndMove();
    const auto status = [&](const QString &name) {
        // signIn() would not do here: it sends the demo password and expects 201, while Bo's
        // attempt has to end in 401.
        return program.nobody()
            .attempt("POST", "users/sign_in.json", "{'username': '" + name + "', 'password': 'my own'}")
            .status;
    };
    EXPECT_EQ(status("ada"), 201);
    EXPECT_EQ(status("bo"), 401);
}

} // namespace
} // namespace vindolo::service::test
