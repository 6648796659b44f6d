// Every request as it goes over the wire, so that another server can take the local one's place.
#include "library/intercom.h"
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

// One expected request. The defaults stand for the usual one: no body, a timeout of 30 seconds and
// none of the headers that expectSent compares.
struct Sent {
    QString line;      ///< method and target; "~" is the token's key and value, and a path is below "/api/v1/"
    QString body = {}; ///< JSON, which brings its Content-Type along
    Millis timeout = 30s;
    QStringList headers = {};
};

struct Case {
    Action call;
    std::vector<Sent> expected;
};

const QStringList english{"accept-language: en-US"};

class Wire : public ScriptedClient {
protected:
    // The upload address points back at the local server, so the PUT of a file is recorded like
    // any other request. The token X differs from T, so a follow-up request shows which of the two
    // it uses.
    Wire()
    {
        // One reply that lets every chain of requests go on to its end.
        replyWith(Scripted::json(QString("{'_id': 'u1', 'token': 'T', 'username': 'ada', 'status': true, 'page': [],"
                                         " 'success': true, 'authentication_token': 'X', 'upload_url': '%1/slot?s=1',"
                                         " 'target_url': 'stored', 'headers': {'Content-Type': 'image/jpeg'}}")
                                     .arg(server.origin()),
                                 201));
    }

    // The cases run one after another on the same client and storage, so what one changes is still
    // there for the next. Both lists are cleared together because expectSent pairs a received
    // request with its timeout by position.
    void expectAll(const std::vector<Case> &cases)
    {
        for (const Case &each : cases) {
            SCOPED_TRACE(each.expected.front().line.toStdString());
            server.received.clear();
            device.requests.clear();
            each.call();
            flush();
            // The loop below indexes both lists by the same position, so a wrong number has to end
            // the run here instead of reading past the end.
            ASSERT_EQ(server.received.size(), std::ssize(each.expected));
            for (int position = 0; position < server.received.size(); ++position)
                expectSent(position, each.expected[size_t(position)]);
        }
    }

    // Takes its own copy of expected, because the token is filled in and the header for JSON is
    // added to it.
    void expectSent(int position, Sent expected)
    {
        Received request = server.received[position];
        EXPECT_EQ(request.method + ' ' + request.target.remove("/api/v1/"),
                  expected.line.replace("~", "authentication_token=T"));
        EXPECT_EQ(device.requests[position].timeout, expected.timeout);
        // JSON is compared as a value, so the order of keys and the spacing don't matter. Other
        // bodies, the empty one included, must match byte for byte.
        if (expected.body.startsWith('{')) {
            EXPECT_EQ(json::decode(request.body), json(expected.body));
            expected.headers += "content-type: application/json";
        } else {
            EXPECT_EQ(request.body, expected.body.toUtf8());
        }

        QStringList headers;
        // Only these headers are compared, along with the language. One that is sent without being
        // expected fails the test as much as a missing one.
        for (const QByteArray name : {"content-type", "cache-control", "authorization"}) {
            if (request.headers.contains(name))
                headers += name + ": " + request.headers[name];
        }
        if (request.headers["accept-language"] == "en-US") // the network library adds a longer one of its own
            headers += english;
        EXPECT_THAT(headers, testing::UnorderedElementsAreArray(expected.headers));
    }

    // Gives the fields without braces, so that callers can put them into a larger object or wrap
    // them on their own.
    QString application() const
    {
        return QString("'app': '%1', 'app_version': '2.4.1'").arg(device.device().platformName());
    }
};

TEST_F(Wire, Accounts)
{
    ASSERT_TRUE(device.engine().files.write(avatarFile("u1"), "picture"));
    device.engine().settings.set("webSite", "http://site/");
    // Sends the support request to the local server, where it is recorded. The credential "key:"
    // turns into a2V5Og== by Base64 in the authorization header.
    device.engine().settings.set("supportService", server.origin() + "/support/");
    device.engine().settings.set("supportCredential", "key:");
    Intercom support(device.engine(), storage);
    storage.data.pushToken = "p1";
    // Changing the login signs in with the old name and password first, so login and changeLogin
    // share this body.
    const QString signIn = "{'username': 'ada', 'password': 'old'}";
    // Escaping depends on the call: authenticate keeps + and = in the token and escapes the &,
    // whereas search lowercases the address and turns + into %2B. The avatar takes three steps:
    // ask for an upload address, PUT the picture there, then save the target_url of the reply,
    // "stored", as the user's avatar_uri.
    expectAll({
        {[&] {
             // The name is checked for availability before the account is created. Its slash
             // becomes %2F, which keeps the name one segment of the path, while the bodies carry
             // it unescaped.
             client.connect.signUp({"a@b.c", "Åse /x", "pw"}, owner, {});
         },
         {{"GET users/names/%C3%85se%20%2Fx/available.json", "{'username': 'Åse /x'}", 5s, english},
          {"POST users/sign_up.json?create_own_channel=1",
           "{'user': {'email': 'a@b.c', 'username': 'Åse /x', 'password': 'pw'}}", 5s, english}}},
        {[&] {
             client.connect.login({"ada", "old"}, owner, {});
         },
         {{"POST users/sign_in.json", signIn, 10s, english}}},
        {[&] { client.connect.authenticate("a+b=&c", true, owner, {}); },
         {{"GET users/current.json?authentication_token=a+b=%26c", {}, 6s}}},
        {[&] { client.connect.facebook("F", {.name = "Ada L", .email = "e", .avatarUri = "p"}, owner, {}); },
         {{"GET users/current?create_own_channel=1&fb_access_token=F"},
          {"POST users/current.json?authentication_token=X",
           "{'user': {'email': 'e', 'username': 'Ada L', 'name': 'Ada L', 'avatar_uri': 'p'}}"}}},
        {[&] { client.connect.exchangeShortLivedToken("S", owner, {}); },
         {{"GET users/current?create_own_channel=1&vd_redirect_uri=http%3A%2F%2Fsite%2F&short_lived_token=S"}}},
        {[&] { client.user.search({.email = "Bo+1@X.org"}, owner, {}); }, {{"GET users.json?email=bo%2B1%40x.org&~"}}},
        {[&] { client.user.search({.username = "Bo"}, owner, {}); }, {{"GET users.json?username=bo&~"}}},
        {[&] { client.avatar.uploadImage(owner); },
         {{"GET channels/c1/put_fields.json?~&filename=u1.png&content_type=image/png"},
          {"PUT /slot?s=1", "picture", 30s, {"content-type: image/png", "cache-control: max-age=31536000"}},
          {"POST users/current.json?~", "{'user': {'avatar_uri': 'stored'}}"}}},
        {[&] { client.push.askForPermission(true); },
         {{"POST users/device_token/p1.json?~",
           QString("{'token': 'p1', 'allow_push': true, 'device_type': 'ios_prod', 'device_id': '%1'}")
               .arg(device.device().id)}}},
        {[&] {
             // A new email is checked for availability, then the old login is confirmed, and only
             // then is the change sent. A new password, in the next case, skips the first step.
             client.user.changeLogin({"ada", "old"}, {.email = "n@x.org"}, owner, {});
         },
         {{"GET users/emails/n%40x.org/available.json", "{'email': 'n@x.org'}", 30s, english},
          {"POST users/sign_in.json", signIn},
          {"POST users/current.json?~", "{'user': {'email': 'n@x.org'}}"}}},
        {[&] {
             client.user.changeLogin({"ada", "old"}, {.password = "new"}, owner, {});
         },
         {{"POST users/sign_in.json", signIn}, {"POST users/current.json?~", "{'user': {'password': 'new'}}"}}},
        {[&] {
             // Replaces the user in storage, so a case added after this one would run with this
             // record.
             storage.data.user = record<User>("{'_id': 'u1', 'email': 'ada@example.org', 'display_name': 'Ada L'}");
             support.init();
             rig.wait(500ms);
         },
         {{"POST /support/users/",
           "{'user_id': 'u1', 'email': 'ada@example.org', 'name': 'Ada L'}",
           30s,
           {"authorization: Basic a2V5Og=="}}}},
    });
}

TEST_F(Wire, Authoring)
{
    ASSERT_TRUE(device.engine().files.write(quizFile("q1", "a.jpg"), "picture"));
    // The template_type Grid4 of the question that createQuestion sends comes from here.
    storage.lastAnswerLayout = AnswerLayout::Grid4;
    // Holds fields that an update must leave out, namely channel_id, banner, prize, author and
    // questions, next to the field later, which must be sent back.
    const auto quiz = record<Quiz>("{'_id': 'q1', 'title': 'T', 'later': 1, 'channel_id': 'c1', 'banner': 'b',"
                                   " 'prize': {}, 'author': {'_id': 'u1'}, 'questions': [{'_id': 'a'}, {'_id': 'b'}]}");
    // quizId and both canvases must be missing from the update, whereas the unset link fields of
    // the explanation are sent as null and _destroy is passed on.
    const auto question = record<Question>("{'_id': 'a', 'quizId': 'q1', 'canvas': {}, 'explanation': 'Why',"
                                           " 'answers': [{'canvas': {}, 'right': true, '_destroy': true}]}");
    storage.currentQuizId = "q1";
    // Fixes the times of publishing: 3,000,000 s become published_at 3,000,000,000 ms, and
    // expired_at lies 315,567,360,000 ms later, which is ten times 365.24 days.
    rig.clock.setDate(QDateTime::fromSecsSinceEpoch(3'000'000));
    // The language de given to createQuiz isn't used, as en is sent. The id "../users?x#" must
    // stay one segment of the path, so its slash, question mark and hash are escaped.
    // createQuestion sends order_idx 2, the number of questions already in the quiz. The two tag
    // requests carry no token.
    expectAll({
        {[&] { client.quiz.createQuiz({.title = "nil", .description = "nil", .languageCode = "de"}, owner, {}); },
         {{"POST quizzes.json?~", "{'quiz': {'title': 'nil', 'description': 'nil', 'channel_id': 'c1',"
                                  " 'show_correct_answers': true, 'language_code': 'en', "
                                      + application() + "}}"}}},
        {[&] { client.quiz.getQuiz("../users?x#", owner, {}); }, {{"GET quizzes/..%2Fusers%3Fx%23.json?~"}}},
        {[&] { client.quiz.updateQuiz(quiz, owner, {}); },
         {{"POST quizzes/q1.json?~", "{'quiz': {'_id': 'q1', 'title': 'T', 'later': 1}}"}}},
        {[&] { client.quiz.publish("q1", Visibility::Private, owner, {}); },
         {{"POST quizzes/q1.json?~", "{'quiz': {'_id': 'q1', 'visibility': 'private', 'state': 'finalized',"
                                     " 'published_at': 3000000000, 'expired_at': 318567360000}}"}}},
        {[&] { client.quiz.deleteQuiz("q1", owner, {}); }, {{"DELETE quizzes/q1.json?~"}}},
        {[&] { client.quiz.createCanvas({.userId = "u1"}, owner, {}); },
         {{"POST canvases.json?~", "{'canvas': {'effect_attributes': null, 'objects': [], 'user_id': 'u1'}}"}}},
        {[&] { client.quiz.updateCanvas({.id = "v", .effect = {{.name = EffectName::Blur, .time = 5}}}, owner, {}); },
         {{"POST canvases/v.json?~",
           "{'canvas': {'_id': 'v', 'objects': [], 'effect_attributes': {'name': 'blur', 'time': 5, 'amount': 0}}}"}}},
        {[&] { client.quiz.createQuestion(quiz, owner, {}); },
         {{"POST quizzes/q1/questions.json?~",
           "{'question': {'type': 'text', 'template_type': 'Grid4', 'order_idx': 2, 'answers': []}}"}}},
        {[&] { client.quiz.updateQuestion("q1", question, owner, {}); },
         {{"POST quizzes/q1/questions/a.json?~",
           "{'question': {'_id': 'a', 'type': 'text', 'template_type': 'List2', 'order_idx': 0, 'explanation': 'Why',"
           " 'explanation_link_title': null, 'explanation_link_url': null,"
           " 'answers': [{'type': 'text', 'order_idx': 0, 'right': true, '_destroy': true}]}}",
           5s}}},
        {[&] {
             // One request per question, in the new order and counting from one: b gets 1 and a
             // gets 2. Only the id and the index are sent, so nothing else in the question can be
             // overwritten.
             client.quiz.updateQuestionOrderIndexes({quiz.questions[1], quiz.questions[0]}, owner, {});
         },
         {{"POST quizzes/q1/questions/b.json?~", "{'question': {'_id': 'b', 'order_idx': 1}}", 5s},
          {"POST quizzes/q1/questions/a.json?~", "{'question': {'_id': 'a', 'order_idx': 2}}", 5s}}},
        {[&] { client.quiz.deleteQuestion("q1", "a", owner, {}); }, {{"DELETE quizzes/q1/questions/a.json?~"}}},
        {[&] { client.quiz.deleteAnswers("q1", "a", owner, {}); }, {{"DELETE quizzes/q1/questions/a/answers.json?~"}}},
        {[&] {
             // The upload asks for an address with image/jpg but PUTs the file as image/jpeg, the
             // Content-Type among the headers in the reply.
             client.quiz.uploadFile({"q1", "a.jpg", "image/jpg"}, owner, {});
         },
         {{"GET quizzes/q1/put_fields.json?~&filename=a.jpg&content_type=image/jpg&id=q1"},
          {"PUT /slot?s=1", "picture", 30s, {"content-type: image/jpeg", "cache-control: max-age=31536000"}}}},
        {[&] { client.download.stylesheets(owner, {}); }, {{"GET style_sheets.json?~&channel%5Bid%5D=c1"}}},
        {[&] { client.location.put("q1", {.latitude = 55.6761234, .longitude = -12}, owner, {}); },
         {{"PUT quizzes/q1/location.json?~&type=Point&coordinates[]=55.6761234&coordinates[]=-12"}}},
        {[&] { client.location.remove("q1", owner, {}); }, {{"DELETE quizzes/q1/location.json?~"}}},
        {[&] { client.location.get(owner, {}); },
         {{"GET quizzes.json/?~&near_location[]=55.6761&near_location[]=12.5683"}}},
        {[&] { client.tags.getDefault({}, false, owner, {}); }, {{"GET categories.json?language_code=en"}}},
        {[&] { client.tags.getSuggestions("a b", owner, {}); }, {{"GET tags/suggest.json?q=a%20b&language_code=en"}}},
    });
}

TEST_F(Wire, Playing)
{
    const QuizSession run{.id = "s1", .quizId = "q1"};
    const SessionInput pick{.questionId = "a", .answerId = "b", .time = 1500};
    const QString pickBody = "{'question_id': 'a', 'answer_id': 'b', 'time': 1500}";
    // rate gets an empty id below and must use this quiz instead; calls that name q1 must not be
    // affected.
    storage.currentQuizId = "q9";
    // A session without a sharing code leaves the parameter out. The id ".." is escaped twice,
    // first to %2E%2E and then to %252E%252E, since %2E%2E may still be read as a step up the
    // path. Asking for sessions takes two requests, the page and then the statistics. Closing
    // sends a body only if it is given inputs, and a comment without a rating sends the string
    // 'null'.
    expectAll({
        {[&] { client.sessions.create("q1", {}, owner, {}); },
         {{"POST quizzes/q1/quiz_sessions?~", '{' + application() + '}'}}},
        {[&] { client.sessions.create("..", "B&1", owner, {}); },
         {{"POST quizzes/%252E%252E/quiz_sessions?~&sharing_wave_reference_code=B%261", '{' + application() + '}'}}},
        {[&] { client.sessions.input(run, pick, owner, {}); },
         {{"POST quizzes/q1/quiz_sessions/s1/inputs?~", "{'quiz_session_input': " + pickBody + '}'}}},
        {[&] { client.sessions.close(run, {}, owner, {}); }, {{"PUT quizzes/q1/quiz_sessions/s1/close?~"}}},
        {[&] { client.sessions.close(run, {pick}, owner, {}); },
         {{"PUT quizzes/q1/quiz_sessions/s1/close?~", "{'quiz_session': {'inputs_attributes': [" + pickBody + "]}}"}}},
        {[&] { client.sessions.abort(run, owner); }, {{"GET quizzes/q1/quiz_sessions/s1/abort?~"}}},
        {[&] { client.sessions.get(50, 0, owner, {}); },
         {{"GET quiz_sessions.json?~&limit=50&offset=0"}, {"GET quiz_sessions/stats.json?~"}}},
        {[&] { client.sessions.getSessionScores("q1", "g1", owner, {}); },
         {{"GET quizzes/q1/quiz_sessions/high_score?~&user_last=true&quiz_id=q1&group_id=g1"}}},
        {[&] { client.sessions.getSession("s1", owner, {}); }, {{"GET quiz_sessions/s1?~"}}},
        {[&] { client.battles.create({.quizId = "q1", .quizSessionId = "s1"}, owner, {}); },
         {{"POST sharing_waves.json?~", "{'sharing_wave': {'quiz_id': 'q1', 'quiz_session_id': 's1',"
                                        " 'released': false, 'battle': true, 'purpose': 'battle'}}"}}},
        {[&] {
             // Both calls of client.stats here are given 90 seconds, although the same stats.json
             // has the usual 30 when sessions.get asks for it.
             client.stats.getQuiz({"q1", 10, 20, "g1"}, owner, {});
         },
         {{"GET quiz_stats?level=2&quiz_id=q1&from_time=10&to_time=20&group_id=g1&~", {}, 90s}}},
        {[&] { client.stats.getUser("u2", owner, {}); }, {{"GET quiz_sessions/stats.json?friend_id=u2&~", {}, 90s}}},
        {[&] { client.feedback.rate({}, 4, {}); },
         {{"POST quizzes/q9/feedback?~", "{'quiz_feedback': {'rating': 4}}"}}},
        {[&] { client.feedback.comment("q1", {.flaggedReason = "spam", .message = "m"}, owner, {}); },
         {{"POST quizzes/q1/feedback?~",
           "{'quiz_feedback': {'flagged': true, 'flagged_reason': 'spam', 'message': 'm', 'rating': 'null'}}"}}},
        {[&] { client.prizes.submit("p1", {.firstName = "A", .lastName = "", .quizId = "q1"}, owner, {}); },
         {{"POST prizes/p1/submissions?~",
           "{'submission': {'first_name': 'A', 'last_name': '', 'terms_accepted': true, 'quiz_id': 'q1'}}"}}},
    });
}

TEST_F(Wire, ListsAndWalls)
{
    using enum ws::LibrarySort;
    // Popular quizzes are asked for from 30 days back: 3,000,000 s less 2,592,000 s gives
    // most_popular_since=408000.
    rig.clock.setDate(QDateTime::fromSecsSinceEpoch(3'000'000));
    // Makes a call for expectAll to run later, which is why the query is captured by value.
    const auto library = [&](const ws::LibraryQuery &query) {
        return [=, this] { client.library.getIndex(query, owner, {}); };
    };
    // The part that the four ways of browsing public quizzes share. In the cases below, a search
    // for text or a query that isn't public drops language_code and is sorted by published_at,
    // whatever sort it names.
    const QString browsing = "GET quizzes.json?page=0&per_page=10&visibility=public&language_code=en&";
    // arg fills the lowest marker first, so arg(20).arg(3) gives 20 per page at page 3, while
    // getIndex takes the page first.
    const QString ownPage = "GET me/quizzes.json?~&channel_id=c1&per_page=%1&page=%2&sort=updated_at:desc&p=header";
    // These GET requests have no body but send the header all the same, so it has to be listed, as
    // expectSent adds it only for JSON.
    const QStringList typed{"content-type: application/json"};
    // The unset fields must not appear in the body, while the user gets provider_name 'local'
    // without it being set here.
    const WallPost share{.users = {{.id = "u2"}}, .message = "m", .title = "Vindolo", .quizId = "q1"};
    // An empty channelShortName still sends its parameter, whereas an unset one leaves it out.
    expectAll({
        {library({.visibility = Visibility::Public, .sort = Featured}), {{browsing + "sort=featured_at:desc&~"}}},
        {library({.visibility = Visibility::Public, .sort = Recent}), {{browsing + "sort=published_at:desc&~"}}},
        {library({.visibility = Visibility::Public, .sort = Popular}), {{browsing + "most_popular_since=408000&~"}}},
        {library({.visibility = Visibility::Public, .sort = Friends}),
         {{browsing + "from_friends=true&sort=published_at:desc&~"}}},
        {library({.page = 2, .q = "a&b", .visibility = Visibility::Public, .sort = Featured}),
         {{"GET quizzes.json?page=2&per_page=10&q=a%26b&visibility=public&sort=published_at:desc&~"}}},
        {library({.sort = Popular, .authorId = "u2", .channelShortName = "b o", .groupId = "g1"}),
         {{"GET quizzes.json?page=0&per_page=10&author_id=u2&channel%5Bshort_name%5D=b%20o&group_ids[]=g1"
           "&sort=published_at:desc&~"}}},
        {library({.channelShortName = ""}),
         {{"GET quizzes.json?page=0&per_page=10&channel%5Bshort_name%5D=&sort=published_at:desc&~"}}},
        {[&] { client.channel.getIndex(3, 20, owner, {}); }, {{ownPage.arg(20).arg(3), {}, 60s, typed}}},
        {[&] { client.channel.updateIndex({}, owner, {}); }, {{ownPage.arg(10).arg(0), {}, 60s, typed}}},
        {[&] { client.channel.getGroups(owner, {}); }, {{"GET quiz_channel/c2/groups?~"}}},
        {[&] { client.friends.get(owner, {}); }, {{"GET friends.json?~"}}},
        {[&] { client.friends.add("u2", owner, {}); }, {{"POST friends.json?friend_id=u2&~"}}},
        {[&] {
             // The parameter repeats for each id. The kind of ids decides its name: friend_ids[]
             // for Own, facebook_ids[] for SocialNetwork.
             client.friends.add({"1", "2"}, ws::Friends::Ids::Own, owner, {});
         },
         {{"POST friends.json?friend_ids[]=1&friend_ids[]=2&~"}}},
        {[&] { client.friends.add({"1"}, ws::Friends::Ids::SocialNetwork, owner, {}); },
         {{"POST friends.json?facebook_ids[]=1&~"}}},
        {[&] { client.friends.remove("u2", owner, {}); }, {{"DELETE friends.json?friend_id=u2&~"}}},
        {[&] { client.push.send(WallAction::Play, share, owner, {}); },
         {{"POST walls/play.json?~", "{'users': [{'id': 'u2', 'provider_name': 'local'}], 'message': 'm', 'title': "
                                     "'Vindolo', 'quiz_id': 'q1'}"}}},
        {[&] { client.push.send(WallAction::Battle, {.battleId = "B"}, owner, {}); },
         {{"POST walls/battle.json?~", "{'battle_id': 'B'}"}}},
        {[&] { client.push.send(WallAction::Notify, {.id = "w1", .message = "m", .pushMessage = "p"}, owner, {}); },
         {{"POST walls/w1/message.json?~", "{'id': 'w1', 'message': 'm', 'push_message': 'p'}"}}},
        {[&] { client.push.remove("w1", owner, {}); }, {{"DELETE walls/w1/user.json?~"}}},
        {[&] { client.push.removeAll(owner, {}); }, {{"DELETE walls/user.json?~"}}},
        {[&] { client.push.updateMessages(owner); }, {{"GET walls.json?~&from_time=1447072403000"}}},
    });
}

} // namespace
} // namespace vindolo::test
