/*
 * Saves what was made in the editor to the test's service, fetches it again and compares records,
 * pictures and sounds with what was there before. Further tests let single requests fail and
 * demand that a repeated save ends in the same record as an undisturbed one. The last test records
 * through a real sound server and measures the pitch of the file that the service returns.
 * Comparisons allow for what differs between saves: records go through essence, and pictures
 * through a mean difference.
 */
#include "data/json.h"
#include "engine/media/soundFile.h"
#include "engine/outside/desktop.h"
#include "journeys/editor/page.h"
#include "support/scriptedServer.h"

#include <QRegularExpression>
#include <QThread>

#include <numbers>

namespace vindolo::test {
namespace {

/// A record without what differs from one save to the next: ids, addresses, times and the last digits of numbers.
/// An id or an address is replaced by whether there is one.
QJsonValue essence(const QJsonValue &value, const QStringList &dropped = {})
{
    // The name alone decides, by its ending or as a whole. With "sound_url" an address becomes
    // true and null becomes false, so a lost address still shows as a difference.
    static const QRegularExpression fleeting("_id$|ur[il]$|^mp3$|_at$|^reference_code$");
    // Three decimals are kept: 0.12345 and 0.12349 both become 0.123.
    if (value.isDouble())
        return std::round(value.toDouble() * 1000) / 1000;
    if (value.isArray()) {
        QJsonArray entries;
        for (const QJsonValue entry : value.toArray())
            entries.append(essence(entry, dropped));
        return entries;
    }
    if (!value.isObject())
        return value;
    QJsonObject fields;
    for (const QString &key : value.toObject().keys()) {
        // The dropped names are handed down, so they are left out at every depth, not just in the
        // outermost record.
        if (!dropped.contains(key))
            fields[key] = key.contains(fleeting) ? QJsonValue(!value[key].isNull()) : essence(value[key], dropped);
    }
    return fields;
}

struct Saving : JourneyOnEach {
    App app{rig, service, GetParam(), "ada"};

    // A copy, so what a test keeps from it stays as it was when later saves and fetches change the
    // stored quiz.
    Quiz current() const { return *app.storage().currentQuizData; }
    // The picture comes from the service, so this checks what was uploaded and not what the app
    // holds.
    QImage previewOf(const Canvas &canvas) { return decodePicture(service.fetch(canvas.previewUri())); }
    // Draws the surface as a preview is drawn, on the style's colour for that ground. Dividing by
    // canvasScale gives the pixels of the stored preview, so the two can be compared.
    QImage pictureOf(CanvasSurface &surface, StyleColor ground)
    {
        const QColor color = current().activeStyleSheet.value().color(ground);
        return surface.capture(CanvasSurface::Layers::Preview, (surface.size() / canvasScale).toSize(), color);
    }
    // Replaces the page by a new one that shows the first question as the service has it. Callers
    // go on with the returned page, since the old one has been removed.
    EditorPage &reopen(EditorPage &page)
    {
        page.remove();
        fetchQuiz(app, current().id);
        EditorPage &fresh = EditorPage::open(app);
        fresh.load(0);
        return fresh;
    }
    // Leaves a sound of about a second on the canvas, with its icon dragged away from the middle,
    // where the other elements are picked up.
    void record(EditorPage &page)
    {
        page.choose("add_sound");
        app.holdAt(app.reach("sound_recordOff"), 1s);
        app.drag(page.surface.toStage({}), page.surface.toStage({-250, -100}));
        page.done();
    }
};
ON_DESKTOP_AND_PHONE(Saving);

TEST_P(Saving, AFullCanvasComesBackAsItWasSaved)
{
    startBlankQuiz(app);
    EditorPage &page = EditorPage::open(app);
    // Drags start in the middle of the canvas, where a new element lies, so each shift has to
    // follow directly on the element it is meant for.
    const auto shift = [&](QPointF by) { app.drag(page.surface.toStage({}), page.surface.toStage(by)); };
    page.choose("add_image").pickPhoto(Qt::cyan);
    app.tap("letterbox").tap("tag").type("Ada\n");
    app.tapKey("icons").tap("toggle9").tap("arrow1");
    shift({-300, 0});
    // This sends the arrow below the photo, which matters for the list of types expected later.
    app.tap("layerDown").tap("toggle2").tap("bubblecenter").tap("toggle3");
    shift({220, -80});
    page.done();
    for (const double rotation : {20, 290}) {
        page.choose("add_text");
        app.type("Hvad så, verden?").tap(rotation < 90 ? "toggle5" : "text_stroke");
        shift({rotation / 4 - 60, 40});
        page.done().top(ObjectKind::Text).setRotation(rotation);
    }
    record(page);
    page.fillAnswers();
    page.surface.effect = EffectSettings{{}, EffectName::Swirl, 20, 30};
    app.snap("editor-full");
    const QImage edited = app.engine().stage.capture(page.surface.contentBounds().adjusted(0, 0, -110, 0), {345, 225});
    ASSERT_TRUE(page.save());

    EditorPage &again = reopen(page);
    app.snap("editor-full-loaded");
    const Question first = current().questions.at(0);
    QStringList types;
    for (const CanvasObject &object : first.canvas->objects)
        types += object.objectType;
    // Seven elements were added but six objects are stored, because the arrow below the photo was
    // saved as part of it. The caption comes last although it was the second to be added.
    EXPECT_EQ(types.join(' '), "Image glyph text text audio/aif caption");
    // The sound decides the question's type; once it is deleted, at the end of the test, the type
    // is Text.
    EXPECT_EQ(first.type, ContentType::Audio);
    EXPECT_EQ(previewOf(*first.canvas).size(), app.device().isDesktop() ? QSize(800, 450) : QSize(640, 360));
    EXPECT_LT(difference(edited, app.engine().stage.capture(again.surface.contentBounds().adjusted(0, 0, -110, 0),
                                                            edited.size())),
              2);

    app.requests.clear();
    ASSERT_TRUE(again.save());
    EXPECT_THAT(app.requests, testing::IsEmpty()) << "nothing has changed";

    // Marks the question and one answer as changed although nothing was. The save must then write
    // them again and arrive at the same record, with a new address for a preview that looks the
    // same.
    again.surface.update = again.boxes[0]->update = true;
    ASSERT_TRUE(again.save());
    const Question second = fetchQuiz(app, current().id).questions.at(0);
    // The layers are counted anew, since the icon below the photo has become part of it.
    EXPECT_EQ(essence(toJson(second), {"layer_index"}), essence(toJson(first), {"layer_index"}));
    EXPECT_EQ(*second.canvas->sound(), *first.canvas->sound());
    EXPECT_TRUE(second.answers.at(0).right);
    EXPECT_EQ(second.canvas->effect.value().name, EffectName::Swirl);
    EXPECT_NE(second.canvas->previewUri(), first.canvas->previewUri());
    EXPECT_LT(difference(previewOf(*first.canvas), previewOf(*second.canvas)), 2);

    // Deleting the sound is a change, and costs nothing unless it is saved.
    app.tap("sound_icon").tap("thrash");
    EXPECT_TRUE(app.storage().exists(quizMediaFile(current().id, second.canvas->sound()->soundUrl())));
    ASSERT_TRUE(again.done().save());
    EXPECT_EQ(fetchQuiz(app, current().id).questions.at(0).type, ContentType::Text);
}

TEST_P(Saving, SampleCanvasesLoadLookingLikeTheirPreviews)
{
    // Fetching also makes this the current quiz, which the page needs for opening and pictureOf
    // for its colours.
    const Quiz quiz = fetchQuiz(app, app.quizId("A Trip Through Space"));
    EditorPage &page = EditorPage::open(app);
    const auto check = [&](const Canvas &canvas, StyleColor ground) {
        // The reverse of the division in pictureOf: a surface of this size is captured at just the
        // size of the stored preview.
        const QSizeF size = QSizeF(canvas.previews.at(0).width, canvas.previews.at(0).height) * canvasScale;
        auto &surface = page.add<CanvasSurface>({}, SurfaceKind::Question, size.width(), size.height());
        // The editor loads into the canvas it was last given, so this has to come before the load.
        page.editor.setCanvas(surface);
        page.editor.load(quiz.id, canvas);
        EXPECT_LT(difference(pictureOf(surface, ground), previewOf(canvas)), 2.5) << canvas.spokenText();
        surface.remove();
    };
    check(quiz.quizImageCanvas.value(), StyleColor::QuestionBackground);
    for (const Question &question : quiz.questions) {
        check(question.canvas.value(), StyleColor::QuestionBackground);
        for (const Answer &answer : question.answers)
            check(answer.canvas.value(), StyleColor::AnswerBackground);
    }
}

struct SavingOnce : Saving {
    /// Edits a page of a new quiz, and saves it; the request with this number, from 0, fails the first time.
    QJsonValue savedDespite(SurfaceKind kind, int failing)
    {
        startBlankQuiz(app);
        EditorPage &page = EditorPage::open(app, kind);
        page.choose("add_image").pickPhoto(Qt::cyan);
        page.done();
        if (kind == SurfaceKind::Question) {
            record(page);
            page.fillAnswers();
        }
        // Set back right before the save, so that requests made while building the page do not
        // shift the numbers.
        requestCount = 0;
        int canvasesCreated = 0;
        app.engine().http.sending.connect(page, [&](HttpRequest &request) {
            // Long polls are left out of the count, as they do not belong to the save. With -1 no
            // request matches and the save runs undisturbed.
            if (!request.isLongPoll && requestCount++ == failing)
                request.address = faults.origin();
            // A request that was just redirected has lost its path and is not counted, so this is
            // the number of canvases the service was asked for.
            canvasesCreated += request.address.contains("/canvases.json");
        });
        EXPECT_EQ(page.save(), failing < 0);
        // The second save takes place only if a request was made to fail.
        EXPECT_TRUE(failing < 0 || page.save());
        // One for a cover; three for a question, its own and those of the two answer boxes. The
        // repeated save must not create again what the first had already created.
        EXPECT_EQ(canvasesCreated, kind == SurfaceKind::Cover ? 1 : 3);
        page.remove();
        return essence(service.get("ada", "quizzes/" + current().id + ".json"));
    }

    ScriptedServer faults{rig};
    int requestCount = 0;
};
ON_PROFILES(SavingOnce, Profile::Android);

TEST_P(SavingOnce, ASaveThatFailedAtAnyRequestCanBeRepeated)
{
    faults.otherwise = [](const Received &) { return Scripted::json("{}", 500); };
    for (const auto &[kind, requests] : {std::pair(SurfaceKind::Cover, 8), std::pair(SurfaceKind::Question, 17)}) {
        const QJsonValue clean = savedDespite(kind, -1);
        // The loop below relies on these numbers: with a wrong one it would miss requests or fail
        // none. If a save comes to need more or fewer requests, they have to be changed.
        ASSERT_EQ(requestCount, requests);
        for (int failing = 0; failing < requests; ++failing)
            EXPECT_EQ(savedDespite(kind, failing), clean) << "after request " << failing;
    }
}

TEST_P(SavingOnce, FailuresThatNoRequestReportsAreShown)
{
    startBlankQuiz(app);
    EditorPage &page = EditorPage::open(app, SurfaceKind::Cover);
    const auto expectFailure = [&] {
        // Emptied first, so that the alert of an earlier failure cannot pass for this one.
        page.failure = {};
        EXPECT_FALSE(page.save());
        EXPECT_EQ(page.failure.message, app.text("alert_unknown_error_try_again"));
    };
    const QString update = "POST quizzes/" + current().id + ".json";
    // The first reply has the status of a success and just its body tells of an error; the other
    // two refuse the update of the quiz.
    for (const auto &[words, status] : {std::pair<QString, int>("put_fields", 200), {update, 404}, {update, 403}}) {
        faults.intercept(app.engine().http, words, Scripted::json("{'error': 'no'}", status));
        expectFailure();
    }
    // A file now bears the name of the quiz's folder, so nothing can be written into it, and the
    // save fails without a faulty reply.
    app.engine().files.remove(quizFolder(current().id));
    ASSERT_TRUE(app.engine().files.write(quizFolder(current().id), "in the way"));
    expectFailure();
}

TEST_P(SavingOnce, AnswersThatTheServiceStillHoldsGiveWayToTheNewOnes)
{
    startBlankQuiz(app);
    EditorPage &page = EditorPage::open(app);
    page.fillAnswers();
    ASSERT_TRUE(page.save());
    app.storage().currentQuizData->questions.at(0).answers.clear(); // as after a deletion that failed
    page.right = {false, true};
    page.fillAnswers();
    ASSERT_TRUE(page.save());

    const std::vector<Answer> answers = fetchQuiz(app, current().id).questions.at(0).answers;
    // Two and not four: the answers of the first save are gone from the service.
    ASSERT_EQ(answers.size(), 2);
    // The box was filled twice, so its doubled text tells the new answer from the one saved
    // before.
    EXPECT_EQ(answers[1].canvas->spokenText(), "No No");
    EXPECT_TRUE(answers[1].right);
}

/// A sound server of the test's own, whose microphone hears what is played into it.
class SoundServer {
public:
    SoundServer()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These folders are where the server looks for settings and keeps its state; pointing them
        // at the temporary folder keeps the user's own out of it.
        for (const char *key : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "HOME"})
            environment.insert(key, m_folder.path());
        m_server.setProcessEnvironment(environment);
        // What is played goes to a sink without a device, "room", and the monitor of that sink is
        // offered as the source "microphone".
        m_server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=60", "--disable-shm", "-L",
                                      "module-null-sink sink_name=room norewinds=1", "-L",
                                      "module-remap-source master=room.monitor source_name=microphone", "-L",
                                      "module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
        // These are set for the test's own process, so the server has to be constructed before
        // whatever opens a connection to it.
        qputenv("PULSE_SERVER", ("unix:" + socket()).toUtf8());
        qputenv("PULSE_SOURCE", "microphone");
    }
    ~SoundServer()
    {
        qunsetenv("PULSE_SOURCE");
        m_formerServer.isEmpty() ? qunsetenv("PULSE_SERVER") : qputenv("PULSE_SERVER", m_formerServer);
        m_server.terminate();
        // The temporary folder is deleted after this body, so the process must have ended by then.
        m_server.waitForFinished();
    }

    QString socket() const { return m_folder.filePath("socket"); }

private:
    // Read before the constructor's body overwrites the variable, so that the destructor can put
    // it back.
    QByteArray m_formerServer = qgetenv("PULSE_SERVER");
    QTemporaryDir m_folder;
    QProcess m_server;
};

/// From the median distance between rising zero crossings, ten at a time, so that gaps do not count.
double pitchOf(const Samples &samples)
{
    std::vector<std::size_t> rises;
    for (std::size_t frame = 1; frame < samples.frames(); ++frame) {
        const int before = samples.data[(frame - 1) * samples.channels], now = samples.data[frame * samples.channels];
        // The jump of more than 200 keeps faint noise round zero from counting as a crossing.
        if (before < 0 && now >= 0 && now - before > 200)
            rises.push_back(frame);
    }
    std::vector<std::size_t> spans;
    for (std::size_t rise = 10; rise < rises.size(); ++rise)
        spans.push_back(rises[rise] - rises[rise - 10]);
    std::ranges::sort(spans);
    // At a rate of 44100, ten periods of 660 Hz take about 668 frames, and 10 * 44100 / 668 is
    // 660.2. Measuring one period of 67 whole frames would give 658. With fewer than eleven
    // crossings the result is 0.
    return spans.empty() ? 0 : 10.0 * samples.rate / double(spans[spans.size() / 2]);
}

TEST_P(SavingOnce, AToneFromARealMicrophoneComesBackAsAnMp3OfThatPitch)
{
    constexpr double pitch = 660;
    const SoundServer server;
    ASSERT_TRUE(rig.untilInRealTime([&] { return QFile::exists(server.socket()); })) << "pulseaudio did not start";
    Desktop desktop(VINDOLO_BUILD_DIR "/lib/vindolo");
    app.outside.real = &desktop;
    const auto tone = std::make_shared<Samples>();
    for (int frame = 0; frame < 30 * tone->rate; ++frame)
        tone->data.push_back(qint16(12000 * std::sin(2 * std::numbers::pi * pitch * frame / tone->rate)));
    // The tone lasts 30 seconds and starts before the button is pressed, so it sounds during the
    // whole recording.
    desktop.loudspeaker().play(1, tone, 1, 0ms);

    startBlankQuiz(app);
    EditorPage &page = EditorPage::open(app);
    page.choose("add_sound");
    const QPointF button = app.reach("sound_recordOff");
    Input &input = app.engine().stage.input();
    // The press is split into its two ends so that real time can pass between them; rig.wait moves
    // just the app's clock.
    input.touch(Phase::Began, 0, button);
    rig.wait(1s);
    QThread::msleep(2500); // the sound server keeps its own time
    input.touch(Phase::Ended, 0, button);
    page.done().fillAnswers();
    ASSERT_TRUE(page.save());

    const Canvas canvas = fetchQuiz(app, current().id).questions.at(0).canvas.value();
    ASSERT_TRUE(canvas.sound());
    EXPECT_TRUE(canvas.sound()->soundUrl().endsWith(".mp3"));
    const auto heard = decodeSound(service.fetch(canvas.sound()->soundUrl()));
    ASSERT_TRUE(heard);
    EXPECT_NEAR(pitchOf(*heard), pitch, 10);
}

} // namespace
} // namespace vindolo::test
