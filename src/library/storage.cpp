/*
 * Holds the application's state in public fields and moves it, the quizzes and the channel index
 * between memory and JSON files through the engine's file access. Until load has run, data holds
 * only its defaults; afterwards, changes to it reach the disk only through save. Quiz files are
 * found by quiz id, and the channel index by the id of the current user, so a change of user also
 * changes which index is read and written.
 */
#include "library/storage.h"

#include "data/jsonFile.h"
#include "engine/engine.h"

namespace vindolo {

namespace {
constexpr auto stateFile = "data.txt";
constexpr auto quizDocument = "data.json";
constexpr auto applicationVersion = "2.4.1";

// Only image and audio objects contribute, each with both its resource and its sound address. No
// canvas gives an empty list.
QStringList mediaOf(const std::optional<Canvas> &canvas)
{
    QStringList addresses;
    if (!canvas)
        return addresses;
    for (const CanvasObject &object : canvas->objects) {
        if (object.kind() == CanvasObject::Kind::Image || object.kind() == CanvasObject::Kind::Audio)
            addresses << object.resourceUrl << object.soundUrl();
    }
    return addresses;
}

/// What a card of the channel needs: an id to open or delete the quiz by, a title, and an author.
bool isUsableIndexEntry(const QJsonValue &entry)
{
    // Looking up a key in a JSON value that is not an object gives an undefined value, so damaged
    // entries fail the test without special handling. An id that is a number fails as well, since
    // toString then returns an empty string; an empty title passes.
    return !entry["_id"].toString().isEmpty() && entry["title"].isString()
           && entry["display_author"]["display_name"].isString();
}
} // namespace

// The notifications are handed the badge count inside data, so data must stay declared before them
// in the class.
Storage::Storage(Engine &engine)
    : notifications(engine.files, data.badgeCount, engine.device.isSimulator), m_engine(engine), m_nobody()
{}

void Storage::load()
{
    for (const char *folder : {"notifications", "cards", "users", "quizzes"})
        createFolder(inCaches(folder));
    const auto stored = readJsonFile<AppState>(m_engine.files, inCaches(stateFile));
    // A state file that is missing or cannot be read is replaced by a state with a blank user,
    // which is written at once.
    data = stored.value_or(AppState{.user = User()});
    if (!stored)
        save();
}

bool Storage::save()
{
    // The avatar address is dropped from its field and from the unknown entries, and this changes
    // the state in memory too, not just the file. The walls are saved under the user's id, and the
    // returned value speaks only for the state file.
    if (data.user) {
        notifications.save(data.user->id);
        data.user->avatarUri.clear();
        data.user->unknown.remove("avatar_uri");
    }
    return writeJsonFile(m_engine.files, inCaches(stateFile), data);
}

QString Storage::endpoint() const
{
    return m_engine.settings.value("endpoint");
}

QString Storage::shareUrl() const
{
    return m_engine.settings.value("shareUrl");
}

QString Storage::version() const
{
    const QString configured = m_engine.settings.value("version");
    return configured.isEmpty() ? applicationVersion : configured;
}

bool Storage::development() const
{
    return m_engine.settings.isDevelopment();
}

std::optional<Quiz> Storage::loadQuiz(const QString &quizId) const
{
    return readJsonFile<Quiz>(m_engine.files, quizFile(quizId, quizDocument));
}

bool Storage::saveQuiz(const Quiz &quiz)
{
    // A quiz without an id has no folder of its own, so it is refused with false before any path
    // is built.
    return !quiz.id.isEmpty() && writeJsonFile(m_engine.files, quizFile(quiz.id, quizDocument), quiz);
}

bool Storage::quizExists(const QString &quizId) const
{
    return !quizId.isEmpty() && m_engine.files.folderExists(quizFolder(quizId));
}

void Storage::deleteQuiz(const QString &quizId)
{
    // Since quizExists rejects an empty id, a blank one cannot lead to the removal of a folder
    // that belongs to no quiz.
    if (quizExists(quizId))
        m_engine.files.remove(quizFolder(quizId));
}

// Collects the media of the question's canvas, its preview and the canvases of all its answers,
// then removes those files that exist. The quiz record itself is not changed.
void Storage::deleteQuestion(const QString &quizId, const Question &question)
{
    QStringList addresses = mediaOf(question.canvas) << question.previewUri;
    for (const Answer &answer : question.answers)
        addresses << mediaOf(answer.canvas);
    for (const QString &address : addresses)
        remove(quizMediaFile(quizId, address));
}

void Storage::renameResourceFile(const QString &quizId, const QString &oldName, const QString &address)
{
    // Without an address there is no name to look the file up by later, so it keeps its old one.
    if (!address.isEmpty())
        m_engine.files.rename(quizFile(quizId, oldName), quizMediaFile(quizId, address));
}

std::optional<QuizIndexPage> Storage::loadIndex() const
{
    QJsonValue stored = json::decode(m_engine.files.read(channelIndexFile(user().id)).value_or(QByteArray()));
    // An entry without an id cannot be opened or deleted, and one without a title or an author cannot be shown as a
    // card. A page that held entries and kept none of them is as damaged as a missing file, so the channel asks for it
    // again.
    if (const QJsonArray entries = stored["page"].toArray(); !entries.isEmpty()) {
        // A page with no entries at all skips this filter, so an empty channel still counts as a
        // valid index. Of three entries with one lacking a title, the other two are kept.
        QJsonArray usable;
        for (const QJsonValue &entry : entries) {
            if (isUsableIndexEntry(entry))
                usable.append(entry);
        }
        if (usable.isEmpty())
            return std::nullopt;
        // JSON values are copies, so the filtered page goes into a copy of the object, which then
        // replaces the original. The other keys of the page survive unchanged.
        QJsonObject kept = stored.toObject();
        kept["page"] = usable;
        stored = kept;
    }
    return fromJson<QuizIndexPage>(stored);
}

bool Storage::saveIndex(const QuizIndexPage &index)
{
    // Without a user id there is no channel to file the index under, and the result is false.
    return !user().id.isEmpty() && writeJsonFile(m_engine.files, channelIndexFile(user().id), index);
}

bool Storage::exists(const Path &file) const
{
    return m_engine.files.exists(file);
}

void Storage::remove(const Path &file)
{
    if (exists(file))
        m_engine.files.remove(file);
}

QStringList Storage::getFileList(const Path &folder) const
{
    QStringList names = m_engine.files.list(folder);
    // The macOS Finder leaves this file in folders that it shows; it is not content, so callers
    // never see it. As a result clearTemporary leaves it in place.
    names.removeAll(".DS_Store");
    return names;
}

void Storage::createFolder(const Path &folder)
{
    m_engine.files.createFolder(folder);
}

void Storage::clearTemporary()
{
    // The list of names is complete before the first removal, so deleting does not disturb the
    // loop.
    for (const QString &name : getFileList(inTemporary({})))
        m_engine.files.remove(inTemporary(name));
}

} // namespace vindolo
