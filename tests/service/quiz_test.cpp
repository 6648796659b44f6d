#include "rig.h"

#include <QFile>

#include <sndfile.hh>

#include <cmath>

namespace vindolo::service::test {
namespace {

using namespace testing;

QByteArray oneSecondTone(int container, int rate)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("tone"));
    std::vector<float> samples(rate);
    for (int i = 0; i < rate; ++i)
        samples[i] = 0.5F * std::sin(float(i) * 2765 / float(rate));
    SndfileHandle(qPrintable(file.fileName()), SFM_WRITE, container | SF_FORMAT_PCM_16, 1, rate)
        .writef(samples.data(), rate);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct Quiz : Test {
    QString addQuestion(int orderIndex)
    {
        const QString body = QString("{'question': {'order_idx': %1, 'answers': []}}").arg(orderIndex);
        return idOf(ada.post(quizPath(quiz, "/questions.json"), body));
    }
    QString questionPath(const QString &id) const { return quizPath(quiz, "/questions/" + id + ".json"); }

    Program program;
    User ada = program.addUser("ada");
    User bo = program.addUser("bo");
    QJsonValue quiz = ada.post("quizzes.json", "{'quiz': {'title': 'nil', 'show_correct_answers': true}}");
};

TEST_F(Quiz, IsMadePublishedPlayedAndDeleted)
{
    EXPECT_EQ(idOf(quiz).size(), 6);
    EXPECT_EQ(quiz["visibility"], "waiting");
    EXPECT_EQ(quiz["state"], "editing");
    EXPECT_EQ(quiz["active_style_sheet"]["is_default"], true);

    const QString cover = ada.upload(idOf(quiz), "image/jpg", "cover picture");
    const QJsonValue canvas =
        ada.post("canvases.json", "{'canvas': {'effect_attributes': {'name': 'Wipe'}, 'previews': [{'uri': '" + cover
                                      + "'}], 'objects': [{'object_type': 'text', 'content': '/hello', 'x': 1.5}]}}");
    EXPECT_EQ(canvas["effect"]["name"], "Wipe");
    const QJsonValue sheet = ada.get("style_sheets.json?channel%5Bid%5D=x")[1];
    ada.post(quizPath(quiz), QString("{'quiz': {'title': 'Capitals', 'tags': ['Geo'], 'thumbnail_uri': '%1', "
                                     "'quiz_image_canvas_id': '%2', 'style_sheet_id': '%3', 'number_of_stars': 5}}")
                                 .arg(cover, idOf(canvas), idOf(sheet)));
    ada.post(questionPath(addQuestion(0)),
             "{'question': {'answers': [{'right': true}, {}], 'explanation': 'Because'}}");
    EXPECT_EQ(bo.attempt("GET", quizPath(quiz)).status, 404);

    ada.post(quizPath(quiz), "{'quiz': {'visibility': 'public', 'state': 'finalized', 'published_at': 1700000000000}}");
    const QJsonValue opened = bo.get(quizPath(quiz));
    EXPECT_EQ(opened["number_of_stars"], 0);
    EXPECT_EQ(opened["number_of_questions"], 1);
    EXPECT_EQ(opened["show_correct_answers"], true);
    EXPECT_EQ(opened["display_author"], json("{'display_name': 'ada', 'channel_short_name': 'ada'}"));
    EXPECT_EQ(opened["quiz_image_canvas"], canvas);
    EXPECT_EQ(opened["quiz_image_canvas"]["objects"][0]["content"], "/hello");
    EXPECT_EQ(opened["active_style_sheet"], sheet);
    EXPECT_TRUE(program.fetch("GET", sheet["logo_urls"]["header1"].toString()).body.startsWith("\x89PNG"));
    EXPECT_EQ(program.fetch("GET", opened["thumbnail_uri"].toString()).body, "cover picture");

    bo.play(opened, {true});
    for (const auto &[user, stars] : {std::pair(bo, "1"), {bo, "4"}, {ada, "5"}})
        user.post(quizPath(quiz, "/feedback"), QString("{'quiz_feedback': {'rating': %1}}").arg(stars));
    const QJsonValue card = ada.get("me/quizzes.json?page=0&per_page=10&sort=updated_at:desc&p=header")["page"][0];
    EXPECT_EQ(card["number_of_takes"], 1);
    EXPECT_EQ(card["number_of_stars"], 4.5);
    EXPECT_GT(card["updated_at"].toInteger(), quiz["updated_at"].toInteger());

    ada.send("DELETE", quizPath(quiz));
    EXPECT_EQ(ada.attempt("GET", quizPath(quiz)).status, 404);
    EXPECT_EQ(program.fetch("GET", cover).status, 404);
    EXPECT_EQ(program.backOffice().db().value("SELECT count(*) FROM canvases"), 0);
    EXPECT_EQ(bo.get("quizzes.json"), json("{'page': [], 'total_count': 0}"));
    EXPECT_THAT(each(bo.get("quiz_sessions.json?limit=50&offset=0")["page"], "quiz_title"), ElementsAre("Capitals"));
}

TEST_F(Quiz, QuestionsComeByIndexThenByCreation)
{
    const QStringList ids{addQuestion(1), addQuestion(1), addQuestion(0), addQuestion(2)};
    EXPECT_THAT(each(ada.get(quizPath(quiz))["questions"], "_id"), ElementsAre(ids[2], ids[0], ids[1], ids[3]));

    ada.post(questionPath(ids[2]), "{'question': {'order_idx': 3}}");
    ada.send("DELETE", questionPath(ids[1]));
    const QJsonValue stored = ada.get(quizPath(quiz));
    EXPECT_THAT(each(stored["questions"], "_id"), ElementsAre(ids[0], ids[3], ids[2]));
    EXPECT_EQ(stored["number_of_questions"], 3);
}

TEST_F(Quiz, AnUpdateChangesOnlyWhatItNames)
{
    const QString id = addQuestion(0);
    const QStringList answers =
        each(ada.post(questionPath(id), "{'question': {'explanation': 'Why', 'answers': ["
                                        "{'order_idx': 0, 'right': true}, {'order_idx': 2}]}}")["answers"],
             "_id");
    const QJsonValue updated =
        ada.post(questionPath(id), QString("{'question': {'explanation': null, 'answers': [{'_id': '%1'}, "
                                           "{'_id': '%2', '_destroy': true}, {'order_idx': 1, 'right': false}]}}")
                                       .arg(answers[0], answers[1]));
    EXPECT_THAT(each(updated["answers"], "right"), ElementsAre("true", "false"));
    EXPECT_THAT(each(updated["answers"], "_id"), ElementsAre(answers[0], Ne(answers[1])));
    EXPECT_TRUE(updated["explanation"].isUndefined());

    EXPECT_EQ(ada.post(questionPath(id), "{'question': {'order_idx': 1}}")["answers"], updated["answers"]);
    ada.send("DELETE", quizPath(quiz, "/questions/" + id + "/answers.json"));
    EXPECT_EQ(ada.get(quizPath(quiz))["questions"][0]["answers"], json("[]"));
}

TEST_F(Quiz, AnUploadAddressIsFreshAndServesOnce)
{
    const QJsonValue slot = ada.get(quizPath(quiz, "/put_fields.json?filename=converted.wav&content_type=image/png"));
    const QString target = slot["target_url"].toString();
    EXPECT_THAT(target.toStdString(), MatchesRegex("http://[0-9.:]+/media/own/[0-9a-f_]+\\.png"));
    EXPECT_NE(ada.upload(idOf(quiz), "image/png", "other"), target);

    EXPECT_EQ(program.fetch("GET", target).status, 404);
    EXPECT_EQ(program.fetch("PUT", slot["upload_url"].toString(), QByteArray(3'000'000, 'x')).status, 200);
    EXPECT_EQ(program.fetch("PUT", slot["upload_url"].toString(), "second").status, 403);
    EXPECT_EQ(program.fetch("GET", target).body.size(), 3'000'000);
}

TEST_F(Quiz, ARecordingIsConvertedToMp3)
{
    const QTemporaryDir folder;
    for (const auto &[type, container, rate] :
         {std::tuple("audio/aif", SF_FORMAT_AIFF, 22050), {"audio/wav", SF_FORMAT_WAV, 96000}}) {
        SCOPED_TRACE(type);
        const QString recording = ada.upload(idOf(quiz), type, oneSecondTone(container, rate));
        const QJsonValue canvas = ada.post(
            "canvases.json",
            QString("{'canvas': {'objects': [{'object_type': '%1', 'resource_url': '%2'}]}}").arg(type, recording));
        const QString address = canvas["objects"][0]["alt_resource_urls"]["mp3"].toString();
        EXPECT_THAT(address.toStdString(), MatchesRegex("http://[0-9.:]+/media/converted/[0-9a-f_]{20,}\\.mp3"));

        QFile file(folder.filePath("fetched"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(program.fetch("GET", address).body);
        file.close();
        SndfileHandle mp3(qPrintable(file.fileName()));
        ASSERT_EQ(mp3.format() & SF_FORMAT_TYPEMASK, SF_FORMAT_MPEG);
        std::vector<float> samples(2 * mp3.samplerate());
        EXPECT_NEAR(double(mp3.readf(samples.data(), sf_count_t(samples.size()))) / mp3.samplerate(), 1.0, 0.1);
        EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.1);
    }

    const QJsonValue slot = ada.get(quizPath(quiz, "/put_fields.json?content_type=audio/wav"));
    EXPECT_EQ(program.fetch("PUT", slot["upload_url"].toString(), "not a sound").status, 400);
    EXPECT_EQ(program.fetch("GET", slot["target_url"].toString()).status, 404);
}

TEST_F(Quiz, SurvivesACrashAndAMoveToAnotherFolderAndPort)
{
    const QString before = ada.upload(idOf(quiz), "image/jpg", "cover picture");
    ada.post(quizPath(quiz), "{'quiz': {'thumbnail_uri': '" + before + "'}}");
    program.crashAndMove();

    // The second address is one that the application cached before the move.
    const QJsonValue stored = ada.post(quizPath(quiz), "{'quiz': {'title_preview_uri': '" + before + "'}}");
    for (const char *key : {"thumbnail_uri", "title_preview_uri"})
        EXPECT_EQ(program.fetch("GET", stored[key].toString()).body, "cover picture") << key;
}

TEST_F(Quiz, APrizeTakesOneEntryAUserWhileItRuns)
{
    const QJsonValue published = ada.publish("Win");
    Service office = program.backOffice();
    const auto enter = [&](const QString &validTo) {
        const QString prize = "{'status': 'active', 'thumbnail_uri': '/p_1.png', 'valid_to': '" + validTo + "'}";
        if (!validTo.isEmpty())
            office.editorial().setPrize(idOf(published), json(prize).toObject());
        return bo
            .attempt("POST", "prizes/" + idOf(bo.get(quizPath(published))["prize"]) + "/submissions",
                     "{'submission': {'first_name': 'B', 'last_name': 'B', 'email': 'b@b.b', "
                     "'terms_accepted': true}}")
            .status;
    };
    EXPECT_EQ(enter("2001-01-01T00:00:00Z"), 400);
    EXPECT_EQ(enter("2999-01-01T00:00:00Z"), 201);
    EXPECT_EQ(enter({}), 201);
    EXPECT_EQ(office.db().value("SELECT count(*) FROM prize_submissions"), 1);
    EXPECT_EQ(bo.get(quizPath(published))["prize"]["thumbnail_uri"], QString(program.origin() + "/p_1.png"));
}

} // namespace
} // namespace vindolo::service::test
