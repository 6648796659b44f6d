#include "rig.h"

namespace vindolo::service::test {
namespace {

using namespace testing;

QStringList titles(const User &user, const QString &query)
{
    const QJsonValue reply = user.get("quizzes.json?" + query);
    QStringList found = each(reply["page"], "title");
    EXPECT_EQ(reply["total_count"].toInt(), found.size()) << query.toStdString();
    return found;
}

TEST(Library, SortsFiltersAndPages)
{
    Program program;
    const User ada = program.addUser("ada");
    const User bo = program.addUser("bo");
    const User cy = program.addUser("cy");
    const QJsonValue rivers = ada.publish("Rivers", "'visibility': 'public', 'published_at': 1, 'tags': ['Geology']");
    const QJsonValue stars = bo.publish("Bright stars", "'visibility': 'public', 'published_at': 2");
    const QJsonValue birds = ada.publish("Birds", "'visibility': 'public', 'published_at': 3");
    ada.publish("Øer", "'visibility': 'public', 'published_at': 4, 'language_code': 'da'");
    ada.publish("Extras", "'visibility': 'channel', 'published_at': 5, 'tags': ['Geodes']");
    program.backOffice().editorial().feature(idOf(rivers), 10);
    cy.post("friends.json?friend_id=" + bo.id);
    cy.play(stars, {true});
    cy.play(stars, {true});
    cy.play(rivers, {true});
    const QString location = "/location.json?type=Point&coordinates[]=%1&coordinates[]=12.5";
    EXPECT_EQ(ada.send("PUT", quizPath(rivers, location.arg(55.5)))["location"]["coordinates"], json("[55.5, 12.5]"));
    ada.send("PUT", quizPath(birds, location.arg(40)));
    bo.send("PUT", quizPath(stars, location.arg(56)));
    bo.send("DELETE", quizPath(stars, "/location.json"));

    const QString english = "visibility=public&language_code=en&";
    const std::pair<QString, QStringList> cases[] = {
        {english + "sort=published_at:desc", {"Birds", "Bright stars", "Rivers"}},
        {english + "sort=featured_at:desc", {"Rivers", "Birds", "Bright stars"}},
        {english + "most_popular_since=1000", {"Bright stars", "Rivers", "Birds"}},
        {english + "most_popular_since=99999999999", {"Birds", "Bright stars", "Rivers"}},
        {english + "most_popular_since=2000", {"Bright stars", "Rivers", "Birds"}},
        {english + "from_friends=true", {"Bright stars"}},
        {"visibility=public&language_code=da", {"Øer"}},
        {"visibility=public&language_code=de", {}},
        {"visibility=public&q=STAR%20bri", {"Bright stars"}},
        {"visibility=public&q=geo", {"Rivers"}},
        {"visibility=public&q=%C3%B8er", {"Øer"}},
        {"visibility=public&q=%22%27%20OR%20*", {}},
        {"visibility=public&q=%25", {}},
        {"author_id=" + bo.id, {"Bright stars"}},
        {"channel%5Bshort_name%5D=Ada", {"Extras", "Øer", "Birds", "Rivers"}},
        {"channel%5Bshort_name%5D=", {}},
        {"near_location[]=56&near_location[]=12", {"Rivers", "Birds"}},
    };
    for (const auto &[query, expected] : cases)
        EXPECT_THAT(titles(cy, query), ElementsAreArray(expected)) << query.toStdString();

    const QJsonValue secondPage = cy.get("quizzes.json?" + english + "page=1&per_page=2");
    EXPECT_THAT(each(secondPage["page"], "title"), ElementsAre("Rivers"));
    EXPECT_EQ(secondPage["total_count"], 3);

    EXPECT_THAT(each(program.nobody().get("tags/suggest.json?q=Geo&language_code=en"), "text"),
                ElementsAre("Geology", "Geography"));
    EXPECT_THAT(each(program.nobody().get("categories.json?language_code=da"), "name"), Contains("Historie"));

    ada.post(quizPath(birds), "{'quiz': {'visibility': 'private'}}");
    ada.post(quizPath(rivers), "{'quiz': {'title': 'Floder', 'language_code': 'da'}}");
    EXPECT_THAT(titles(cy, english), ElementsAre("Bright stars"));
    EXPECT_THAT(titles(cy, "language_code=da"), ElementsAre("Øer", "Floder"));
    EXPECT_THAT(titles(cy, "q=rivers"), IsEmpty());
}

struct School : Test {
    User member(const QString &name, const QString &schoolId, const QStringList &classes, const char *as = role::pupil)
    {
        return program.addUser({.username = name, .role = as, .schoolId = schoolId, .classIds = classes});
    }

    Program program;
    QString north = program.backOffice().accounts().createSchool("North");
    QString south = program.backOffice().accounts().createSchool("South");
    QString classA = program.backOffice().accounts().createClass(north, "5A");
    QString classB = program.backOffice().accounts().createClass(north, "5B");
    User teacher = member("teacher", north, {classA, classB}, role::teacher);
    User ada = member("ada", north, {classA});
    User bo = member("bo", north, {classB});
    User stranger = member("stranger", south, {}, role::teacher);
};

TEST_F(School, QuizzesAreListedOnlyToTheirAudience)
{
    QHash<QString, QJsonValue> quizzes;
    for (const QString visibility : {"waiting", "private", "group", "parent"})
        quizzes[visibility] = ada.publish(visibility, "'visibility': '" + visibility + "'");

    const std::tuple<const User *, QString, QStringList> cases[] = {
        {&teacher, "visibility=parent", {"parent"}},
        {&teacher, "visibility=group", {"group"}},
        {&teacher, "group_ids[]=" + classA + "&q=gro", {"group"}},
        {&teacher, "group_ids[]=" + classB, {}},
        {&teacher, "author_id=" + ada.id, {"parent", "group"}},
        {&bo, "visibility=parent", {"parent"}},
        {&bo, "group_ids[]=" + classA, {}},
        {&bo, "author_id=" + ada.id, {"parent"}},
        {&stranger, "visibility=parent", {}},
        {&stranger, "visibility=group", {}},
        {&stranger, "visibility=private", {}},
        {&stranger, "visibility=waiting&author_id=" + ada.id, {}},
        {&stranger, "channel%5Bshort_name%5D=ada", {}},
        {&stranger, "q=private", {}},
    };
    for (const auto &[user, query, expected] : cases)
        EXPECT_THAT(titles(*user, query), ElementsAreArray(expected)) << query.toStdString();

    EXPECT_EQ(stranger.get(quizPath(quizzes["private"]))["title"], "private");
    EXPECT_EQ(stranger.attempt("GET", quizPath(quizzes["waiting"])).status, 404);
    EXPECT_EQ(ada.get("me/quizzes.json")["total_count"], 4);
}

TEST_F(School, UsersKnowTheirSchoolClassesAndClassMates)
{
    const QJsonValue user = teacher.get("users/current.json");
    EXPECT_EQ(user["parent"]["name"], "North");
    EXPECT_EQ(user["roles"][0]["role"], QString("lærer"));
    EXPECT_EQ(user["groups"][0]["group"]["title"], "5A");
    EXPECT_THAT(each(teacher.get("quiz_channel/" + idOf(user["roles"][0]["channel"]) + "/groups")["groups"], "title"),
                ElementsAre("5A", "5B"));

    ada.post("friends.json?friend_ids[]=" + teacher.id + "&friend_ids[]=" + bo.id);
    EXPECT_THAT(each(ada.get("friends.json"), "username"), ElementsAre("bo", "teacher"));
    EXPECT_THAT(each(ada.get("friends.json"), "group_name"), ElementsAre("", "5A"));
}

TEST_F(School, OnlyTheTeacherReadsTheResultsOfAClass)
{
    const QJsonValue quiz = teacher.publish("Sums", "'visibility': 'parent'", 2);
    ada.play(quiz, {true, true});
    const QJsonValue last = ada.play(quiz, {true, false});
    teacher.play(quiz, {true, true});
    bo.play(quiz, {false, false});
    bo.post(quizPath(quiz, "/quiz_sessions"));

    const QString scores = quizPath(quiz, "/quiz_sessions/high_score?user_last=true&group_id=" + classA);
    const QJsonValue report = teacher.get(scores);
    EXPECT_EQ(report["total_count"], 1);
    EXPECT_EQ(idOf(report["page"][0]), idOf(last));
    EXPECT_EQ(report["page"][0]["user"]["display_name"], "ada");
    EXPECT_EQ(report["page"][0]["total_sessions"], 2);
    EXPECT_EQ(report["page"][0]["average_correctness_rate"], 75);
    EXPECT_EQ(report["page"][0]["time"], 2000);
    EXPECT_EQ(teacher.get("quiz_sessions/" + idOf(last)), last);
    EXPECT_EQ(ada.attempt("GET", scores).status, 403);
    EXPECT_EQ(stranger.attempt("GET", scores).status, 403);

    const QString statistics = "quiz_stats?level=2&quiz_id=" + idOf(quiz);
    const QJsonValue ofB = teacher.get(statistics + "&group_id=" + classB);
    EXPECT_EQ(ofB["total_sessions_count"], 3);
    EXPECT_EQ(ofB["closed_sessions_count"], 2);
    const QString untilNow = QString("&from_time=1&to_time=%1").arg(QDateTime::currentSecsSinceEpoch());
    EXPECT_THAT(each(teacher.get(statistics + untilNow)["stats_by_question"][0]["input_counts"], "count"),
                ElementsAre("3", "1"));
    EXPECT_THAT(each(teacher.get(statistics + "&to_time=1000")["stats_by_question"][1]["input_counts"], "count"),
                ElementsAre("0", "0"));
}

} // namespace
} // namespace vindolo::service::test
