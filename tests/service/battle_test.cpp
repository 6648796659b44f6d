/*
 * Checks how a run is scored and how battles, messages and feedback travel between users. The
 * scoring cases call the functions directly; the Playing tests act as several users of one
 * Program, made afresh for each test. A finished run yields a challenge code, the code puts a wall
 * before the invited users, and an answer comes back on the challenger's wall. Tests keep a wall
 * they have read and ask again from its updated_at to see what came later.
 */
#include "rig.h"

#include "core/scoring.h"

namespace vindolo::service::test {
namespace {

using namespace testing;

struct Playing : Test {
    // A default newestKnown has no updated_at, which toInteger() turns into 0, so the call asks
    // from the beginning. A wall passed in makes its own time the starting point.
    static QJsonValue wallsOf(const User &user, const QJsonValue &newestKnown = {})
    {
        return user.get(QString("walls.json?from_time=%1").arg(newestKnown["updated_at"].toInteger()));
    }

    Program program;
    User ada = program.addUser("ada");
    User bo = program.addUser("bo");
    User cy = program.addUser("cy");
    QJsonValue quiz = program.addUser("author").publish("Capitals", "'visibility': 'public'", 4);
};

TEST(Scoring, RewardsRightAnswersAndSpeed)
{
    // A tally holds answers, right ones and time. The expected points fit the right share of a
    // million less 5 per unit of time, but at least half that share: 3 of 4 in 20'000 gives
    // 750'000 - 100'000 = 650'000, while 1 of 8 in 60'000 stops at 125'000 / 2 = 62'500. Fractions
    // of a point are dropped, and a rate of 12.5 rounds up to 13.
    const std::tuple<Tally, int, int> cases[] = {
        {{4, 3, 20'000}, 75, 650'000}, {{7, 7, 0}, 100, 1'000'000}, {{4, 0, 100}, 0, 0},        {{0, 0, 0}, 0, 0},
        {{8, 1, 60'000}, 13, 62'500},  {{3, 1, 0.5}, 33, 333'330},  {{3, 2, 1e9}, 67, 333'333},
    };
    for (const auto &[tally, rate, points] : cases) {
        EXPECT_EQ(correctnessRate(tally), rate);
        EXPECT_EQ(score(tally), points);
    }
}

TEST_F(Playing, ARunCountsOneInputAQuestionAndClosesOnce)
{
    const QJsonValue questions = quiz["questions"];
    const QString run = quizPath(quiz, "/quiz_sessions/" + idOf(ada.post(quizPath(quiz, "/quiz_sessions"))));
    const auto send = [&](const QString &input) { ada.post(run + "/inputs", "{'quiz_session_input': " + input + "}"); };
    send(inputFor(questions[0], 1, 4000));
    // The first input for a question counts, so this right answer comes too late.
    send(inputFor(questions[0], 0, 1));
    send("{'question_id': '" + idOf(questions[1]) + "', 'time': 999.5}"); // a tap on an empty slot
    // Of these three just the second is added: the first repeats an answered question and the last
    // names an unknown one.
    const QStringList lost{inputFor(questions[0], 0, 1), inputFor(questions[2], 0, 5000.5), "{'question_id': 'gone'}"};

    const QJsonValue result =
        ada.send("PUT", run + "/close", "{'quiz_session': {'inputs_attributes': [" + lost.join(',') + "]}}");
    EXPECT_EQ(result["inputs_count"], 3);
    EXPECT_EQ(result["correct_inputs_count"], 1);
    EXPECT_EQ(result["correctness_rate"], 33);
    // One right of three inputs gives 333'333, less 5 times the total time of 4000 + 999.5 +
    // 5000.5 = 10'000.
    EXPECT_EQ(result["score"], 283'333);
    EXPECT_EQ(result["result_value"], quiz["active_result_value_table"]["result_values"][1]);
    EXPECT_THAT(each(result["inputs"], "correct"), ElementsAre("false", "false", "true"));
    EXPECT_EQ(idOf(result["inputs"][0]["answer"]), idOf(questions[0]["answers"][1]));

    // A closed run stays as it is: a late input, an abort and a second close change nothing and
    // count no second take.
    send(inputFor(questions[3], 0, 1));
    ada.get(run + "/abort");
    EXPECT_EQ(ada.send("PUT", run + "/close"), result);
    EXPECT_EQ(ada.get(quizPath(quiz))["number_of_takes"], 1);

    ada.get(quizPath(quiz, "/quiz_sessions/" + idOf(ada.post(quizPath(quiz, "/quiz_sessions"))) + "/abort"));
    const QJsonValue totals = ada.get("quiz_sessions/stats.json");
    // The open count covers started runs, so the closed and the aborted one both belong to it,
    // while the list below holds just the closed one.
    EXPECT_EQ(totals["open_sessions_count"], 2);
    EXPECT_EQ(totals["closed_sessions_count"], 1);
    EXPECT_EQ(totals["average_session_time"], 10'000);
    EXPECT_EQ(ada.get("quiz_sessions.json?limit=50&offset=0")["total_count"], 1);
}

TEST_F(Playing, ABattleGoesFromChallengeToVerdict)
{
    const QJsonValue challenge = ada.play(quiz, {true, false});
    const QString code = ada.challenge(challenge, {bo, cy});

    const QJsonValue wall = wallsOf(bo)[0];
    EXPECT_EQ(wall["owner_id"], ada.id);
    EXPECT_THAT(each(wall["users"], "display_name"), ElementsAre("bo", "cy"));
    EXPECT_EQ(wall["custom"], json(QString("{'action': 'battle', 'battle_id': '%1', 'quiz_id': '%2', 'score': 490000, "
                                           "'quiz_title': 'Capitals', 'channel_short_name': 'author', "
                                           "'correctness_rate': 50, 'correctnes_rate': 50, "
                                           "'sender': {'id': '%3', 'name': 'ada'}}")
                                       .arg(code, idOf(quiz), ada.id)));
    EXPECT_EQ(wallsOf(ada, wall), json("[]"));

    const QJsonValue answer = bo.play(quiz, {true, true}, code);
    EXPECT_EQ(answer["opponent_session"], challenge);
    EXPECT_EQ(answer["taker"], json("{'_id': '" + bo.id + "', 'display_name': 'bo'}"));
    // Another close must not add a second entry to the battle results.
    bo.send("PUT", quizPath(quiz, "/quiz_sessions/" + idOf(answer) + "/close"));

    const QJsonValue results = wallsOf(ada, wall)[0]["battle_results"];
    EXPECT_THAT(each(results, "quiz_session_id"), ElementsAre(idOf(answer)));
    EXPECT_EQ(results[0]["score"], 990'000);
    EXPECT_EQ(results[0]["custom"]["sender"]["id"], bo.id);
    EXPECT_EQ(results[0]["custom"]["correctness_rate"], 100);
    EXPECT_EQ(ada.get("quiz_sessions/" + idOf(answer)), answer);
    EXPECT_EQ(cy.get("quiz_sessions/" + idOf(answer)), answer);

    // The first pair is spelled out so that the element type can be deduced; the second then
    // converts from plain braces.
    for (const auto &[user, won] : {std::pair(ada, 0), {bo, 1}}) {
        const QJsonValue totals = cy.get("quiz_sessions/stats.json?friend_id=" + user.id);
        EXPECT_EQ(totals["nb_of_battles"], 1);
        EXPECT_EQ(totals["nb_of_battles_won"], won);
    }

    ada.challenge(answer, {cy});
    EXPECT_EQ(wallsOf(cy)[0]["custom"]["score"], 490'000) << "nobody challenges with another's score";
}

TEST_F(Playing, AWallIsAnsweredAndDismissedByEachMemberAlone)
{
    ada.post("walls/play.json", "{'quiz_id': '" + idOf(quiz) + "', 'users': [{'id': '" + bo.id + "'}]}");
    const QJsonValue wall = wallsOf(bo)[0];
    EXPECT_EQ(wall["custom"]["action"], "play");
    EXPECT_EQ(wallsOf(cy), json("[]"));

    ada.send("DELETE", "walls/" + idOf(wall) + "/user.json");
    EXPECT_EQ(wallsOf(ada), json("[]"));
    // Ada's deletion hides the wall from her alone. Bo's view stays equal in every field, and his
    // message below brings the wall back to her.
    EXPECT_EQ(wallsOf(bo)[0], wall);

    bo.post("walls/" + idOf(wall) + "/message.json", "{'message': 'Thanks!'}");
    const QJsonValue messages = wallsOf(ada, wall)[0]["messages"];
    EXPECT_THAT(each(messages, "message"), ElementsAre("Thanks!"));
    EXPECT_EQ(messages[0]["custom"]["sender"]["name"], "bo");
    bo.send("DELETE", "walls/user.json");
    EXPECT_EQ(wallsOf(bo), json("[]"));
}

TEST_F(Playing, FeedbackReachesTheAuthorsWallAndDevice)
{
    const QJsonValue own = ada.publish("Mine");
    const QString registration = "{'allow_push': true, 'device_type': 'android', 'device_id': 'x'}";
    bo.post("users/device_token/shared.json", registration);
    // Bo registered the same token just before, so the order matters: it now belongs to Ada, and
    // the push about her quiz must go there and not to Bo's other device.
    ada.post("users/device_token/shared.json", registration);
    bo.post("users/device_token/bos.json", registration);

    Service office = program.backOffice();
    QList<PushMessage> pushed;
    office.outside().push = [&pushed](const PushMessage &message) { pushed.append(message); };
    // Setting the clock to its own time holds it still, so both comments fall in one millisecond.
    // They go through office because its clock and push hook are the ones replaced.
    office.clock().set(office.clock().now());
    const auto comment = [&] {
        office.call("POST", quizPath(own, "/feedback"), {{"authentication_token", bo.token}},
                    json("{'quiz_feedback': {'flagged': true, 'message': 'Typo', 'rating': 'null'}}").toObject());
    };
    comment();
    const QJsonValue wall = wallsOf(ada)[0];
    EXPECT_EQ(wall["custom"]["action"], "feedback");
    EXPECT_THAT(each(wall["messages"], "message"), ElementsAre("Typo"));
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].deviceToken, "shared");
    EXPECT_EQ(pushed[0].custom.value("user_id"), ada.id);

    comment();
    EXPECT_EQ(wallsOf(ada, wall).toArray().size(), 1) << "a change in the same millisecond is not missed";
}

} // namespace
} // namespace vindolo::service::test
