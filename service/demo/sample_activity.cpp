/*
 * Replays constant tables of friendships and quiz runs through the users' own Actors, so the
 * records come from the same requests that a user would send. The service's clock is moved into
 * the past before the timed steps, counted back from `today`, and is left at the last time set.
 * Quizzes and people are looked up by name, so both must have been created first.
 */
#include "demo/sample_activity.h"

namespace vindolo::service::demo {
namespace {

// Each pair is listed once; addSampleActivity sends the request from both sides.
constexpr std::pair<const char *, const char *> friendships[] = {
    {"ada", "bo"}, {"ada", "cleo"}, {"ada", "tess"}, {"bo", "cleo"}};

// One play of one quiz by one person.
struct Run {
    const char *player;
    const char *quiz;
    // Needs a digit for each question of the quiz, as play reads one per question.
    const char *picks; ///< The box picked for each question, counted from 1.
    // Hours before `today` at which the run starts.
    int hoursAgo;
    // The rating given afterwards; 0 leaves no feedback.
    int stars = 0;
};

// The order does not have to follow time, because each run sets the clock from `today` and not
// from the run before it.
constexpr Run runs[] = {
    {"bo", "space", "22213", 230, 5},        {"cleo", "space", "21213", 200, 5},
    {"fiona", "space", "21122", 150, 4},     {"felix", "space", "31214", 100, 5},
    {"tess", "space", "21313", 50, 5},       {"emil", "space", "21212", 20, 4},
    {"tess", "animals", "13124", 180, 5},    {"fiona", "animals", "23114", 120, 4},
    {"emil", "animals", "22124", 90, 5},     {"felix", "capitals", "21111", 170, 4},
    {"tess", "capitals", "23122", 60, 4},    {"ada", "kitchen", "3221", 140, 4},
    {"bo", "kitchen", "3311", 80, 5},        {"ada", "music", "1322", 110, 5},
    {"cleo", "music", "1321", 40, 4},        {"bo", "perfect-day", "2422", 210, 4},
    {"cleo", "perfect-day", "1131", 160, 5}, {"fiona", "perfect-day", "2111", 70, 3},
    {"tess", "perfect-day", "2232", 30, 4},  {"bo", "wetter", "1321", 130, 4},
    {"karen", "wetter", "1312", 55, 5},      {"alma", "danmark", "1241", 190, 5},
    {"ida", "danmark", "1242", 95, 4},       {"alma", "broeker", "3131", 52, 5},
    {"oskar", "broeker", "3232", 52, 4},     {"freja", "broeker", "3121", 51, 5},
    {"noah", "broeker", "2232", 51},         {"oskar", "broeker", "3132", 28},
    {"alma", "figurer", "221", 76, 4},       {"freja", "figurer", "222", 76},
    {"ida", "figurer", "221", 75, 5},        {"viggo", "figurer", "142", 75, 3},
    {"clara", "figurer", "241", 74, 4},
};

// The challenge lies 48 hours back and its answer 46, so the answer comes two hours later.
constexpr Run settledChallenge{"ada", "animals", "23124", 48, 5};
constexpr Run settledAnswer{"cleo", "animals", "13124", 46, 4};
constexpr Run waitingChallenge{"bo", "capitals", "21121", 2, 5};
constexpr int sharedHoursAgo = 22;

/// Between 2.5 and 7.5 seconds, varied but the same on every first start.
int thinkingMs(const Run &run, qsizetype question)
{
    // The pick enters as its character code. For bo's first question in "space", 230 * 613 + 50 *
    // 1291 + 0 = 205540, which leaves 540 after the remainder, so the time is 3040 ms.
    return 2500 + int((run.hoursAgo * 613 + run.picks[question] * 1291 + question * 877) % 5000);
}

// Holds references to the cast, the quizzes and the clock, so these must outlive it. The methods
// are const because they change the service and its clock, not this object.
class Activity {
public:
    Activity(const Cast &cast, const SampleQuizzes &quizzes, Clock &clock, qint64 today)
        : m_cast(cast), m_quizzes(quizzes), m_clock(clock), m_today(today)
    {}

    void befriend(const QString &user, const QString &other) const
    {
        // Only the user's side of the friendship is sent here.
        m_cast.at(user).post("friends", {}, {{"friend_id", m_cast.at(other).user().id()}});
    }

    /// Returns the id of the closed run.
    QString play(const Run &run, const Query &battle = {}) const
    {
        const Actor &player = m_cast.at(run.player);
        const QJsonObject &quiz = m_quizzes.at(run.quiz);
        const QString path = "quizzes/" + quiz["_id"].toString();
        // The clock is set before the session is opened, so that the session starts in the past.
        goBack(run.hoursAgo);
        // For an answer to a challenge, `battle` carries the reference code of the wave; otherwise
        // it is empty.
        QString id = player.post(path + "/quiz_sessions", {{"app", "samples"}}, battle)["_id"].toString();

        QJsonArray inputs;
        for (const QJsonValue question : quiz["questions"].toArray()) {
            // The number of inputs so far is the index of the current question, so it is read
            // before the append.
            const qsizetype position = inputs.size();
            inputs.append(QJsonObject{{"question_id", question["_id"]},
                                      {"answer_id", question["answers"][run.picks[position] - '1']["_id"]},
                                      {"time", thinkingMs(run, position)}});
        }
        // A minute covers the thinking times: five answers of under 7.5 seconds each take less
        // than 38 seconds.
        m_clock.set(m_clock.now() + minuteMs);
        player.put(path + "/quiz_sessions/" + id + "/close",
                   {{"quiz_session", QJsonObject{{"inputs_attributes", inputs}}}});
        if (run.stars > 0)
            player.post(path + "/feedback", {{"quiz_feedback", QJsonObject{{"rating", run.stars}}}});
        return id;
    }

    /// Plays the run, dares the opponent to beat it, and returns the battle's code.
    QString challenge(const Run &run, const QString &opponent) const
    {
        // The run is played while this object is being built, because the wave needs the id of a
        // closed session.
        const QJsonObject wave{{"quiz_id", m_quizzes.at(run.quiz)["_id"]},
                               {"quiz_session_id", play(run)},
                               {"battle", true},
                               {"purpose", "battle"},
                               {"released", false}};
        QString code =
            m_cast.at(run.player).post("sharing_waves", {{"sharing_wave", wave}})["reference_code"].toString();
        // The wall message carries the code, which is how the opponent gets to the battle.
        startWall("battle", run.player, opponent, run.quiz, {{"battle_id", code}});
        return code;
    }

    void share(const QString &sender, const QString &recipient, const QString &quiz, int hoursAgo) const
    {
        goBack(hoursAgo);
        startWall("play", sender, recipient, quiz, {{"quiz_id", m_quizzes.at(quiz)["_id"]}});
    }

    /// Writes on the user's only wall.
    void reply(const QString &user, const QString &message) const
    {
        const Actor &writer = m_cast.at(user);
        // Counted from the current time and not from `today`, so a reply has to follow directly on
        // what it answers.
        m_clock.set(m_clock.now() + 5 * minuteMs);
        writer.post("walls/" + writer.get("walls")[0]["_id"].toString() + "/message", {{"message", message}});
    }

private:
    void goBack(int hours) const { m_clock.set(m_today - hours * hourMs); }

    // The caller passes the field that belongs to the kind of wall, such as the battle's code, and
    // the fields that both kinds share are added here.
    void startWall(const QString &kind, const QString &sender, const QString &recipient, const QString &quizName,
                   QJsonObject post) const
    {
        const QJsonObject &quiz = m_quizzes.at(quizName);
        // The recipient is named by account id under the local provider.
        post["users"] =
            QJsonArray{QJsonObject{{"id", m_cast.at(recipient).user().id()}, {"provider_name", provider::local}}};
        post["message"] = m_cast.at(sender).user().text("display_name") + " has sent you a quiz";
        post["quiz_title"] = quiz["title"];
        post["channel_short_name"] = quiz["display_author"]["channel_short_name"];
        m_cast.at(sender).post("walls/" + kind, post);
    }

    const Cast &m_cast;
    const SampleQuizzes &m_quizzes;
    Clock &m_clock;
    qint64 m_today;
};

} // namespace

void addSampleActivity(const Cast &cast, const SampleQuizzes &quizzes, Clock &clock, qint64 today)
{
    const Activity activity(cast, quizzes, clock, today);
    for (const auto &[one, other] : friendships) {
        activity.befriend(one, other);
        activity.befriend(other, one);
    }
    for (const Run &run : runs)
        activity.play(run);

    // The challenge is an argument, so it is complete before the answering run starts and moves
    // the clock on to 46 hours ago. The replies then fall 6 and 11 minutes after that start.
    activity.play(settledAnswer, {{"sharing_wave_reference_code", activity.challenge(settledChallenge, "cleo")}});
    activity.reply("cleo", "I was so sure about the elephant!");
    activity.reply("ada", "Rematch whenever you like.");
    // Comes after the replies: it starts another wall for ada, and reply writes on the first wall
    // it is given.
    activity.share("tess", "ada", "music", sharedHoursAgo);
    activity.challenge(waitingChallenge, "ada");
}

} // namespace vindolo::service::demo
