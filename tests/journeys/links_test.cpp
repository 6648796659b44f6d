/*
 * Follows links and notifications into the application and checks which page they open, when, and
 * how often. The helpers build a link from a JSON payload. It reaches the App either as the reason
 * for a launch or as an Open event while it runs. The page that appears is then compared with the
 * requests sent, because some links must lead to nothing and others must wait for a sign-in or a
 * resume.
 */
#include "engine/net/address.h"
#include "support/author.h"
#include "support/playing.h"

namespace vindolo::test {
namespace {
using testing::IsEmpty;

constexpr auto animals = "Animal Champions";
// "%2C" is an escaped comma, so the link names two requests, 12 and 34.
constexpr auto socialLink = "fb7420://authorize#target=x&request_ids=12%2C34&ref=notif";

QString linkTo(const QJsonObject &payload)
{
    return "vindolo://" + urlEscape(QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

QString playLink(const QString &quizId)
{
    return linkTo({{"action", "play"}, {"quiz_id", quizId}});
}

struct Linking : JourneyOnEach {};
ON_DESKTOP_PHONE_AND_TABLET(Linking);

TEST_P(Linking, ALaunchLinkOrNotificationOpensItsQuizOnce)
{
    App app(rig, service, GetParam(), "gus");
    const QString id = app.quizId(animals);
    const PushNotification shared{"Bo shared a quiz", {{"action", "play"}, {"quiz_id", id}}};
    // Both ways of launching carry the same payload and must behave alike.
    for (const Launch &launch : {Launch{.address = playLink(id)}, Launch{.notification = shared}}) {
        app.start(launch).await(Screen::TakerTitle);
        EXPECT_TRUE(app.shows(animals));
        // The three seconds in the library would reveal a launch link that is followed a second
        // time.
        app.tapKey("back").await(Screen::Library).wait(3s);
        EXPECT_TRUE(app.isOn(Screen::Library));
    }
    EXPECT_EQ(app.sent("POST", id + "/quiz_sessions").size(), 2);
}

TEST_F(Journey, ALaunchLinkWaitsForTheSignIn)
{
    App app(rig, service, Profile::Desktop);
    app.start({.address = playLink(service.publish("bo", "Pass it on"))}).await(Screen::Login);
    // Each line break finishes a field, name first and then password. The link must outlast the
    // whole sign-in.
    app.type(QString("gus\n") + LocalService::password + '\n');
    EXPECT_TRUE(app.await(Screen::TakerTitle).shows("Pass it on"));
}

TEST_F(Journey, ALinkHandedToTheRunningApplicationReplacesTheRunAndWaitsForAResume)
{
    App app(rig, service, Profile::Phone, "ada");
    const QString id = app.quizId(animals);
    // The quiz is left after its first answer, so the open run has to be reported as aborted,
    // once, before the linked quiz takes its place.
    pick(startQuiz(app.openQuiz("A Trip Through Space")), 2).send(SystemEvent::Kind::Open, playLink(id));
    EXPECT_TRUE(app.await(Screen::TakerTitle).shows(animals));
    EXPECT_EQ(app.sent("GET", "/abort").size(), 1);
    app.tapKey("back").await(Screen::Library);

    const WallCustom challenge = app.storage().notifications.data.at(0).custom;
    const QString link = linkTo(
        {{"action", "battle"}, {"quiz_id", app.quizId("Capitals of the World")}, {"battle_id", challenge.battleId}});
    // While the application is suspended the link is only kept, and the page stays as it was until
    // the resume.
    app.send(SystemEvent::Kind::Suspend).send(SystemEvent::Kind::Open, link).wait(3s);
    EXPECT_TRUE(app.isOn(Screen::Library));
    app.send(SystemEvent::Kind::Resume).await(Screen::TakerTitle);
    // The run is tied to the challenge by sending the battle's id as its reference code.
    EXPECT_EQ(app.sent("POST", "sharing_wave_reference_code=" + challenge.battleId).size(), 1);
}

TEST_F(Journey, ALinkedQuizNeverEndsUpInTheWizardAndIsNoTestRun)
{
    Author ada(rig, service, Profile::Desktop);
    const QString link = playLink(ada.quizId(animals));
    // The wizard is open on a question list when the link arrives. Going back from the linked quiz
    // leads to the library, not into that list.
    ada.listQuestions("A Trip Through Space").send(SystemEvent::Kind::Open, link);
    ada.await(Screen::TakerTitle).tapKey("back").await(Screen::Library);

    ada.openMenu("my_quizzes").await(Screen::MyChannel).send(SystemEvent::Kind::Open, link);
    // The rating is what tells a real run from the author's own test run.
    play(ada, {2, 3, 1, 1, 4}).tap("star 5");
    EXPECT_TRUE(ada.shows("You rated this quiz"));
    ada.tapKey("back").await(Screen::MyChannel);
}

TEST_F(Journey, ALinkOutsideThePublicationWindowOpensNothing)
{
    App app(rig, service, Profile::Phone, "bo");
    const QString id = service.publish("bo", "For a limited time");
    const auto follow = [&](std::chrono::hours from, std::chrono::hours to) {
        // The times are taken from the rig's clock, which is the one the application goes by; -1h
        // becomes 3,600,000 ms before now.
        const auto at = [&](Millis offset) { return rig.clock.epochMillis() + offset.count(); };
        service.ask("bo", "POST", "quizzes/" + id,
                    QString("{'quiz': {'published_at': %1, 'expired_at': %2}}").arg(at(from)).arg(at(to)));
        app.send(SystemEvent::Kind::Open, playLink(id)).wait(3s);
    };
    // The first window has not opened yet, and the second closed an hour ago.
    for (const auto &[from, to] : {std::pair(1h, 2h), std::pair(-2h, -1h)}) {
        follow(from, to);
        EXPECT_TRUE(app.isOn(Screen::Library) && app.isUsable() && !app.hasAlert());
    }
    // Two fetches show that both links were followed and then refused, not simply ignored.
    EXPECT_EQ(app.sent("GET", "quizzes/" + id + ".json").size(), 2);
    EXPECT_THAT(app.sent("POST", "quiz_sessions"), IsEmpty());
    // This window contains the present, so the same link now works. Without this step, a link that
    // never works would pass too.
    follow(-1h, 1h);
    EXPECT_TRUE(app.isOn(Screen::TakerTitle));
}

TEST_F(Journey, ASocialLinkIsForTheSocialNetworksUsersOnly)
{
    App gus(rig, service, Profile::Phone);
    gus.remember("gus").start({.address = socialLink});
    // The comparison ignores case, so the alert may capitalise the text in its own way.
    EXPECT_EQ(gus.alert().message.toLower(), gus.text("fb_notif_sign_in").toLower());
    EXPECT_THAT(gus.sent("GET", "/social/graph/"), IsEmpty());

    App fiona(rig, service, Profile::Phone);
    fiona.start().await(Screen::Login).tap("facebook").followLink("Fiona");
    fiona.await(Screen::Library).send(SystemEvent::Kind::Open, socialLink).wait(2s);
    // Two methods times two ids make four requests. Each must be sent exactly once: one to read
    // the social request and one to remove it.
    for (const char *method : {"GET", "DELETE"}) {
        for (const char *request : {"/graph/12?", "/graph/34?"})
            EXPECT_EQ(fiona.sent(method, request).size(), 1) << method << request;
    }
    EXPECT_FALSE(fiona.hasAlert());
}

} // namespace
} // namespace vindolo::test
