/*
 * Sends requests that must be refused, and checks the status, the error message and that the store
 * is left as it was. The first two tests set up users and quizzes, take a snapshot with
 * contents(), run a table of cases and compare a second snapshot; a stray write therefore shows up
 * only after the loop, without naming its case. The other two look at what comes back for raw
 * bytes, and at the exit code and error output of a program that must not start.
 */
#include "rig.h"

namespace vindolo::service::test {
namespace {

using namespace testing;

/// Every row of every table, to show that nothing has changed.
QJsonValue contents(Program &program)
{
    Service office = program.backOffice();
    QJsonArray tables;
    // The names come from the schema itself, so a table added later is compared without a change
    // here. The rows are read without ORDER BY: two snapshots compare equal because SQLite scans
    // an untouched table in the same order both times.
    for (const Row &table : office.db().rows("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        tables.append(office.db().array("SELECT * FROM " + table.text("name")));
    return tables;
}

void expectRefusal(const Reply &reply, int status)
{
    EXPECT_EQ(reply.status, status) << reply.body.toStdString();
    // A body without error.message yields a null string, which Qt compares equal to an empty one,
    // so a missing message fails here as well.
    EXPECT_NE(reply["error"]["message"].toString(), "");
}

TEST(Refusals, ForbiddenAndMalformedRequestsChangeNothing)
{
    Program program;
    const User nobody = program.nobody();
    const User ada = program.addUser("ada");
    const User eve = program.addUser("eve");
    const QJsonValue quiz = ada.publish("Capitals");
    // Eve owns this quiz. A 403 on a BAIT path therefore cannot come from who owns the quiz; it
    // comes from what the body asks for, such as ada's ANSWER or CANVAS inside eve's own question
    // or quiz.
    const QJsonValue evesQuiz = eve.publish("Bait");
    const QJsonValue run = ada.play(quiz, {true});
    // Holds ids that are known only at run time; the capital names in the paths and bodies below
    // are replaced by them. DRAFT is an empty quiz that was not published, so even ada gets 403
    // for making it public, and eve gets 404 for playing it. OPEN is a session started and not
    // closed, which the close, abort and input cases need.
    const QHash<QString, QString> ids{
        {"QUIZ", quizPath(quiz, "")},
        {"BAIT", quizPath(evesQuiz, "")},
        {"DRAFT", idOf(ada.post("quizzes.json", "{'quiz': {}}"))},
        {"QUESTION", idOf(quiz["questions"][0])},
        {"ANSWER", idOf(quiz["questions"][0]["answers"][0])},
        {"LURE", idOf(evesQuiz["questions"][0])},
        {"CANVAS", idOf(ada.post("canvases.json", "{'canvas': {}}"))},
        {"CHANNEL", quiz["channel_id"].toString()},
        {"RUN", idOf(run)},
        {"OPEN", idOf(ada.post(quizPath(quiz, "/quiz_sessions")))},
        {"BATTLE", ada.challenge(run, {program.addUser("bo")})},
        {"WALL", idOf(ada.get("walls.json")[0])},
        {"EVE", eve.id},
        {"HUGE", QString(2'000'000, 'x')},
    };

    // Three groups: callers who are not signed in or want a name that is taken, requests for what
    // the user may not touch, and malformed or misplaced ones. Some rows are partly valid, and
    // there the snapshot does the real work: the title 'New' comes with a tag that is a number, so
    // a service that saved the good half before refusing the rest would fail. The 'ADA' row shows
    // that usernames clash whatever their case.
    const struct {
        int status;
        const User &user;
        const char *method;
        const char *path;
        const char *body = "";
    } cases[] = {
        {401, nobody, "GET", "QUIZ.json"},
        {401, nobody, "GET", "users/current.json"},
        {401, nobody, "GET", "users/current?fb_access_token=x"},
        {401, nobody, "POST", "users/sign_in.json", "{'username': 'ada', 'password': ''}"},
        {409, nobody, "POST", "users/sign_up.json",
         "{'user': {'username': 'ADA', 'email': 'a@b.c', 'password': 'abcd'}}"},
        {409, nobody, "POST", "users/sign_up.json",
         "{'user': {'username': 'al', 'email': 'ada@example.org', 'password': 'abcd'}}"},
        {400, nobody, "POST", "users/sign_up.json",
         "{'user': {'username': 'al', 'email': 'a@b.c', 'password': 'abc'}}"},
        {400, nobody, "POST", "users/sign_up.json", "{'user': {'username': 'al', 'email': 'al', 'password': 'abcd'}}"},
        {409, eve, "POST", "users/current.json", "{'user': {'display_name': 'Ada', 'username': 'ada'}}"},

        {403, eve, "POST", "QUIZ.json", "{'quiz': {'title': 'Mine now'}}"},
        {403, eve, "DELETE", "QUIZ.json"},
        {403, eve, "PUT", "QUIZ/location.json?type=Point&coordinates[]=1&coordinates[]=2"},
        {403, eve, "DELETE", "QUIZ/location.json"},
        {403, eve, "GET", "QUIZ/put_fields.json?content_type=image/png"},
        {403, eve, "POST", "QUIZ/questions.json", "{'question': {}}"},
        {403, eve, "POST", "QUIZ/questions/QUESTION.json", "{'question': {}}"},
        {403, eve, "DELETE", "QUIZ/questions/QUESTION.json"},
        {403, eve, "DELETE", "QUIZ/questions/QUESTION/answers.json"},
        {404, eve, "DELETE", "BAIT/questions/QUESTION.json"},
        {403, eve, "POST", "BAIT/questions/LURE.json",
         "{'question': {'answers': [{'_id': 'ANSWER', '_destroy': true}]}}"},
        {403, eve, "POST", "BAIT/questions/LURE.json", "{'question': {'canvas_id': 'CANVAS'}}"},
        {403, eve, "POST", "BAIT.json", "{'quiz': {'quiz_image_canvas_id': 'CANVAS'}}"},
        {403, eve, "POST", "BAIT.json", "{'quiz': {'visibility': 'parent'}}"},
        {403, eve, "POST", "canvases/CANVAS.json", "{'canvas': {'objects': []}}"},
        {403, eve, "POST", "quizzes.json", "{'quiz': {'channel_id': 'CHANNEL'}}"},
        {403, eve, "GET", "me/quizzes.json?channel_id=CHANNEL"},
        {403, eve, "GET", "channels/CHANNEL/put_fields.json?content_type=image/png"},
        {403, eve, "GET", "quiz_channel/CHANNEL/groups"},
        {403, eve, "GET", "quiz_stats?quiz_id=DRAFT"},
        {403, eve, "GET", "quiz_sessions/RUN"},
        {403, eve, "PUT", "QUIZ/quiz_sessions/OPEN/close"},
        {403, eve, "GET", "QUIZ/quiz_sessions/OPEN/abort"},
        {403, eve, "POST", "walls/WALL/message.json", "{'message': 'Hello'}"},
        {403, eve, "DELETE", "walls/WALL/user.json"},
        {403, eve, "POST", "walls/battle.json", "{'battle_id': 'BATTLE', 'users': [{'id': 'EVE'}]}"},
        {404, eve, "POST", "quizzes/DRAFT/quiz_sessions"},
        {404, eve, "POST", "sharing_waves.json", "{'sharing_wave': {'quiz_id': 'DRAFT'}}"},
        {403, ada, "POST", "quizzes/DRAFT.json", "{'quiz': {'visibility': 'public'}}"},

        {400, ada, "POST", "QUIZ.json", "{'quiz': {'title': "},
        {400, ada, "POST", "QUIZ.json", "[]"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': 'text'}"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': {'title': 7}}"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': {'title': 'New', 'tags': ['a', 1]}}"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': {'visibility': 'everyone'}}"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': {'published_at': 1e300}}"},
        {400, ada, "POST", "QUIZ.json", "{'quiz': {'thumbnail_uri': 'file:///etc/passwd'}}"},
        {413, ada, "POST", "QUIZ.json", "{'quiz': {'title': 'HUGE'}}"},
        {413, ada, "PUT", "QUIZ/quiz_sessions/OPEN/close", "{'padding': 'HUGE'}"},
        {400, ada, "POST", "QUIZ/questions.json", "{'question': {'answers': [{'right': true}, {'right': 'yes'}]}}"},
        {400, ada, "POST", "canvases.json", "{'canvas': {'objects': [3]}}"},
        {400, ada, "PUT", "QUIZ/location.json?type=Point&coordinates[]=nan&coordinates[]=2"},
        {415, ada, "GET", "QUIZ/put_fields.json?content_type=text/html"},
        {400, ada, "POST", "QUIZ/quiz_sessions/OPEN/inputs", "{'quiz_session_input': {'question_id': 'LURE'}}"},
        {400, ada, "POST", "QUIZ/quiz_sessions/OPEN/inputs",
         "{'quiz_session_input': {'question_id': 'QUESTION', 'answer_id': 'ANSWER', 'time': -9}}"},
        {400, ada, "POST", "QUIZ/feedback", "{'quiz_feedback': {'rating': 6}}"},
        {400, ada, "POST", "walls/WALL/message.json", "{'message': ' '}"},
        {400, ada, "POST", "walls/battle.json", "{'battle_id': 'BATTLE', 'users': [{'id': 'unknown'}]}"},
        {400, ada, "GET", "quizzes.json?page=-1"},
        {400, ada, "GET", "quizzes.json?sort=title;DROP TABLE users"},
        {404, ada, "GET", "quizzes/x' OR '1'='1.json"},
        {404, ada, "GET", "nothing.json"},
        {405, ada, "DELETE", "quizzes.json"},
    };

    const auto filledIn = [&ids](QString text) {
        // QHash has no fixed order, so the names may be replaced in any sequence. That works as
        // long as no name is part of another and no inserted value contains a name. The match is
        // case-sensitive, which leaves 'quizzes' alone when QUIZ is replaced.
        for (const auto &[name, id] : ids.asKeyValueRange())
            text.replace(name, id);
        return text;
    };
    const QJsonValue before = contents(program);
    for (const auto &[status, user, method, path, body] : cases) {
        // Shows the path and body before the names are filled in, so the HUGE cases print one word
        // and not two million characters.
        SCOPED_TRACE(Message() << method << ' ' << path << ' ' << body);
        expectRefusal(user.attempt(method, filledIn(path), filledIn(body)), status);
    }
    EXPECT_TRUE(contents(program) == before);
}

TEST(Refusals, ATextThatNobodyTypesIsRefusedNamingItsField)
{
    Program program;
    const User ada = program.addUser("ada");
    const QJsonValue quiz = ada.publish("Capitals");
    const QString wall = idOf(ada.post("walls/play.json", "{'quiz_id': '" + idOf(quiz) + "', 'users': [{'id': '"
                                                              + program.addUser("bo").id + "'}]}"));
    const auto repeated = [](const char *text, int times) { return QString(text).repeated(times); };

    // field is the name that the error must mention, which need not come from the body: the device
    // token with the %00 in it is part of the path. The title refuses the line break that the
    // description takes, while a bell is refused in both.
    const struct {
        QString path;
        QString body;
        const char *field;
    } cases[] = {
        {"users/current.json", "{'user': {'display_name': '" + repeated("\\u0001", 100) + "'}}", "display_name"},
        {"users/current.json", "{'user': {'language_code': '" + repeated("x", 36) + "'}}", "language_code"},
        {"users/current.json", "{'user': {'username': 'ada\\u0000'}}", "username"},
        {"users/current.json", "{'user': {'avatar_uri': 'https://a.example/\\n.png'}}", "avatar_uri"},
        {"users/device_token/a%00b.json", "{'device_type': 'desktop'}", "token"},
        {"quizzes.json", "{'quiz': {'title': 'Bell\\u0007" + repeated("\\u0000", 5'000) + "'}}", "title"},
        {"quizzes.json", "{'quiz': {'title': 'Two\\nlines'}}", "title"},
        {"quizzes.json", "{'quiz': {'description': 'Tab\\tand line\\n but a bell\\u0007'}}", "description"},
        {"quizzes.json", "{'quiz': {'description': '" + repeated("x", 10'001) + "'}}", "description"},
        {"quizzes.json", "{'quiz': {'tags': ['fine', '" + repeated("x", 101) + "']}}", "tags"},
        {quizPath(quiz, "/questions.json"), "{'question': {'explanation': '\\u001b[2J'}}", "explanation"},
        {"canvases.json", "{'canvas': {'objects': [{'object_type': 'text', 'content': 'a\\u0000'}]}}", "content"},
        {"walls/" + wall + "/message.json", "{'message': 'Hi\\u0008\\u0008'}", "message"},
        {quizPath(quiz, "/feedback"), "{'quiz_feedback': {'rating': 5, 'message': '" + repeated("x", 10'001) + "'}}",
         "message"},
    };
    const QJsonValue before = contents(program);
    for (const auto &[path, body, field] : cases) {
        SCOPED_TRACE(path.toStdString() + ' ' + body.left(80).toStdString());
        const Reply reply = ada.attempt("POST", path, body);
        EXPECT_EQ(reply.status, 422) << reply.body.toStdString();
        // The name is looked for with its quotes, so that a plain word such as message or title
        // elsewhere in the text does not satisfy the check.
        EXPECT_THAT(reply["error"]["message"].toString().toStdString(), HasSubstr('"' + std::string(field) + '"'));
    }
    // Has to come before the posts below, which are accepted and do change the store.
    EXPECT_TRUE(contents(program) == before);

    // Texts of several lines keep their breaks and tabs, and a text at its bound is taken.
    const QJsonValue kept = ada.post(quizPath(quiz), "{'quiz': {'title': '" + repeated("x", 500)
                                                         + "', 'description': 'One\\n\\ttwo\\r\\nthree'}}");
    EXPECT_EQ(kept["description"], "One\n\ttwo\r\nthree");
    EXPECT_EQ(kept["title"].toString().size(), 500);
    ada.post("walls/" + wall + "/message.json", "{'message': 'Line one\\nline two'}");
}

TEST(Refusals, HostileBytesGetAnAnswer)
{
    Program program;
    // Each row is a request head without its final blank line, which the loop adds. Some lengths
    // work in pairs: on the same upload path 30000000 bytes get 403 and 99999999999 get 413, so
    // there the size is what decides. On the API 500000 bytes get as far as the 401, while the
    // sign-up already refuses 100000.
    const std::pair<int, QByteArray> cases[] = {
        {400, "GET /media/own/../../vindolo.sqlite HTTP/1.1"},
        {400, "GET /media/own/%2e%2E%2f%2e%2e%2fvindolo.sqlite HTTP/1.1"},
        {404, "GET /media/own/%2Fetc%2Fpasswd HTTP/1.1"},
        {404, "GET /stylesheets/%2Fetc/passwd HTTP/1.1"},
        {403, "PUT /uploads/guess HTTP/1.1"},
        {413, "PUT /uploads/guess HTTP/1.1\r\nContent-Length: 99999999999"},
        // A body is judged by its head: these are answered before any of it is sent.
        {403, "PUT /uploads/guess HTTP/1.1\r\nContent-Length: 30000000"},
        {401, "POST /api/v1/quizzes HTTP/1.1\r\nContent-Length: 500000"},
        {404, "POST /api/v1/nowhere HTTP/1.1\r\nContent-Length: 1000"},
        {413, "PUT /api/v1/quizzes/x/location HTTP/1.1\r\nContent-Length: 2000000"},
        {413, "POST /api/v1/users/sign_up HTTP/1.1\r\nContent-Length: 100000"},
        {400, "POST /api/v1/quizzes HTTP/1.1\r\nContent-Length: -1"},
        {400, "POST /api/v1/quizzes HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2"},
        {411, "POST /api/v1/quizzes HTTP/1.1\r\nTransfer-Encoding: chunked"},
        {431, "GET /" + QByteArray(100'000, 'a') + " HTTP/1.1"},
        {400, "hello"},
    };
    for (const auto &[status, head] : cases) {
        SCOPED_TRACE(head.left(80).toStdString());
        // No body follows, whatever length the head promised. A service that waited for the body
        // first would leave these cases without an answer.
        expectRefusal(program.sendBytes(head + "\r\n\r\n"), status);
    }
}

TEST(Refusals, TheProgramDoesNotStartOnBadTerms)
{
    Program running;
    const QTemporaryDir newer;
    // The temporary Service ends with this statement, so the store is closed, with its version
    // number raised, before the program below opens it.
    Service(newer.path(), VINDOLO_RESOURCE_DIR).db().script("PRAGMA user_version = 1000");
    const QTemporaryDir unused;

    // The last case passes --data a second time, after the one that the loop puts in front, and
    // its complaint shows that the later folder is the one used.
    const std::pair<QStringList, const char *> cases[] = {
        {{"--listen", "0.0.0.0:0", "--demo"}, "loopback"},
        {{"--listen", "7420"}, "HOST:PORT"},
        {{"--listen", QUrl(running.origin()).authority()}, "cannot listen"},
        {{"--listen", "127.0.0.1:0", "--data", newer.path()}, "newer version"},
    };
    for (const auto &[arguments, complaint] : cases) {
        QProcess process;
        process.start(VINDOLO_SERVICE_PROGRAM, QStringList{"--data", unused.path()} + arguments);
        // ASSERT, because the exit code and the error output mean nothing while the process still
        // runs, which is what happens if the program accepts the terms and starts to serve.
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_THAT(process.readAllStandardError().toStdString(), HasSubstr(complaint));
    }
}

} // namespace
} // namespace vindolo::service::test
