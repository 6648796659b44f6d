/*
 * Publishes one quiz for each folder below the samples' "quizzes", from its quiz.json and the
 * files that this names. A Publisher creates the quiz as its author, adds questions, front page,
 * location and editorial extras under the new id, and reads the finished record back. Pictures are
 * uploaded before the records that hold their addresses. The service's clock is set back for each
 * quiz and stays there afterwards.
 */
#include "demo/sample_quizzes.h"

#include "demo/sample_files.h"

namespace vindolo::service::demo {
namespace {

// Counted from the quiz's own publication, both for its expiry and for the end of its prize.
constexpr qint64 publicationMs = 10 * 31'556'736'000;

// Text in UTC with milliseconds: 0 becomes "1970-01-01T00:00:00.000Z". The prize takes its dates
// in this form, while the quiz takes plain milliseconds.
QString isoTime(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODateWithMs);
}

// Serves for one quiz: publish stores the id that path and upload then build on, so nothing else
// can run before it.
class Publisher {
public:
    Publisher(Service &service, const Cast &cast, const QString &folder)
        : m_service(service),
          m_folder(folder),
          m_sample(readSampleJson(folder + "/quiz.json").object()),
          m_author(cast.at(m_sample["author"].toString()))
    {}

    QJsonObject publish(qint64 today)
    {
        // Everything after this is dated by the moved clock; a sample without daysOld counts as
        // made today.
        m_service.clock().set(today - m_sample["daysOld"].toInt() * dayMs);
        const QJsonObject quiz{{"title", m_sample["title"]},
                               {"channel_id", m_author.user()["channel_id"]},
                               {"language_code", m_sample["language"]},
                               {"show_correct_answers", true}};
        // The quiz is created with its bare facts first, because questions and uploads need its
        // id.
        m_id = m_author.post("quizzes", {{"quiz", quiz}})["_id"].toString();

        int position = 0;
        for (const QJsonValue question : m_sample["questions"].toArray())
            addQuestion(question, position++);
        saveFrontPage();
        addLocation();
        addEditorial(today);
        // The record is fetched again because it then holds the ids that the service gave to
        // questions and answers, which playing the quiz needs.
        return m_author.get(path()).toObject();
    }

private:
    QString path() const { return "quizzes/" + m_id; }
    // File names are relative to the quiz's folder.
    QString upload(const QJsonValue &file) const { return m_author.upload(m_folder + '/' + file.toString(), m_id); }

    /// Uploads the file that each entry names under the key, and puts its address there.
    QJsonArray uploaded(const QJsonValue &entries, const QString &key) const
    {
        QJsonArray result;
        for (const QJsonValue entry : entries.toArray()) {
            QJsonObject record = entry.toObject();
            // An entry without the key, such as a canvas object with no file, is kept unchanged
            // and in its place.
            if (record.contains(key))
                record[key] = upload(entry[key]);
            result.append(record);
        }
        return result;
    }

    // Returns the saved canvas, whose id and previews the callers use. Its files are uploaded
    // first, so that it is stored with addresses in place of file names.
    QJsonValue saveCanvas(const QJsonValue &rendered) const
    {
        QJsonObject canvas = rendered.toObject();
        canvas["objects"] = uploaded(rendered["objects"], "resource_url");
        canvas["previews"] = uploaded(rendered["previews"], "uri");
        return m_author.post("canvases", {{"canvas", canvas}});
    }

    void addQuestion(const QJsonValue &sample, int position) const
    {
        // A question counts as audio when the sample gives its tune as an array, and as text
        // otherwise.
        QJsonObject question{{"type", sample["tune"].isArray() ? "audio" : "text"},
                             {"template_type", sample["layout"]},
                             {"order_idx", position}};
        // Saved twice: this first request yields the id, and the one at the end sends the same
        // object again, completed with answers, canvas and preview.
        const QString id = m_author.post(path() + "/questions", {{"question", question}})["_id"].toString();

        QJsonArray answers;
        for (const QJsonValue answer : sample["answers"].toArray()) {
            // The size is read before the append, so the answers are numbered 0, 1, 2 and so on.
            answers.append(QJsonObject{{"type", "text"},
                                       {"order_idx", answers.size()},
                                       {"right", answer["right"].toBool()},
                                       {"canvas_id", saveCanvas(answer["canvas"])["_id"]}});
        }
        question["answers"] = answers;
        question["canvas_id"] = saveCanvas(sample["canvas"])["_id"];
        question["preview_uri"] = upload(sample["thumbnail"]);
        question.insert("explanation", sample["explanation"]);
        m_author.post(path() + "/questions/" + id, {{"question", question}});
    }

    void saveFrontPage() const
    {
        // The cover is saved before the quiz is updated, since its id and the address of its first
        // preview go into that update. The sample's canvas therefore needs its main picture first
        // among the previews.
        const QJsonValue cover = saveCanvas(m_sample["canvas"]);
        // The back-dated time set in publish, not the present.
        const qint64 now = m_service.clock().now();
        m_author.post(path(), {{"quiz", QJsonObject{{"description", m_sample["description"]},
                                                    {"tags", m_sample["tags"]},
                                                    {"style_sheet_id", m_sample["styleSheet"]},
                                                    {"quiz_image_canvas_id", cover["_id"]},
                                                    {"thumbnail_uri", cover["previews"][0]["uri"]},
                                                    {"title_preview_uri", upload(m_sample["thumbnail"])},
                                                    {"question_order", "ordered"},
                                                    {"shuffle_answers", "ordered"},
                                                    {"visibility", m_sample["visibility"].toString("public")},
                                                    {"state", "finalized"},
                                                    {"published_at", now},
                                                    {"expired_at", now + publicationMs}}}});
    }

    void addLocation() const
    {
        if (!m_sample.contains("location"))
            return;
        // The position travels in the query, with an empty body, as one "coordinates[]" entry per
        // number in the order of the sample.
        Query point{{"type", "Point"}};
        for (const QJsonValue degrees : m_sample["location"].toArray())
            point.add("coordinates[]", QString::number(degrees.toDouble()));
        m_author.put(path() + "/location", {}, point);
    }

    void addEditorial(qint64 today) const
    {
        Editorial &editorial = m_service.editorial();
        // Tested by presence, because 0 is a meaningful value: featured at `today` itself. The
        // hours count back from `today`, not from the quiz's publication.
        if (m_sample.contains("featured"))
            editorial.feature(m_id, today - m_sample["featured"].toInt() * hourMs);
        if (m_sample["poll"].toBool())
            editorial.makePoll(m_id);
        if (m_sample.contains("countdownCanvas"))
            editorial.setCountdown(m_id, saveCanvas(m_sample["countdownCanvas"])["_id"].toString());
        // Other than for the poll flag, a prize has to be an object; a missing or null one adds
        // nothing.
        if (const QJsonValue prize = m_sample["prize"]; prize.isObject()) {
            const qint64 now = m_service.clock().now();
            editorial.setPrize(m_id, {{"status", "active"},
                                      {"name", prize["name"]},
                                      {"description", prize["description"]},
                                      {"terms", prize["terms"]},
                                      {"thumbnail_uri", upload(m_sample["prizePicture"])},
                                      {"cta_url", "/legal"},
                                      {"collect_names", true},
                                      {"collect_emails", true},
                                      {"collect_titles", false},
                                      {"collect_phone_numbers", false},
                                      {"valid_from", isoTime(now)},
                                      {"valid_to", isoTime(now + publicationMs)}});
        }
    }

    Service &m_service;
    const QString m_folder;
    // Must stay declared before m_author: members are initialised in this order, and the author is
    // looked up by the name in the sample.
    const QJsonObject m_sample;
    const Actor &m_author;
    QString m_id;
};

} // namespace

SampleQuizzes createSampleQuizzes(Service &service, const Cast &cast, qint64 today)
{
    SampleQuizzes quizzes;
    // The folder's name becomes the key, so "space" is what a run names to play that quiz. Without
    // any folders the result is empty. Each Publisher lives for a single quiz.
    for (const QFileInfo &folder :
         QDir(samplePath(service, "quizzes")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        quizzes[folder.fileName()] = Publisher(service, cast, folder.filePath()).publish(today);
    return quizzes;
}

} // namespace vindolo::service::demo
