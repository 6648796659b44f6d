/*
 * Takes uploads through slots that stay open for an hour and serves the stored files. Opening a
 * slot writes a row in `uploads` with the file's future name and a digest of the slot's token. A
 * PUT finds that row by the digest, stores the file under the name, makes an MP3 of a recording
 * and then clears the digest, which closes the slot. The GET routes read from the folders without
 * asking the database.
 */
#include "core/media.h"

#include "core/recording.h"
#include "core/secrets.h"
#include "http/router.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace vindolo::service {
namespace {

constexpr qint64 slotLifeMs = 60 * 60 * 1000;
constexpr qsizetype maxUploadSize = 32 * 1024 * 1024;
constexpr auto uploadPrefix = "/uploads/";
constexpr auto originalPrefix = "/media/own/";
constexpr auto convertedPrefix = "/media/converted/";

// The extension chosen here decides later whether `receive` converts the file, so both spellings
// of AIFF have to end in "aif" and both of WAV in "wav".
constexpr std::pair<const char *, const char *> extensions[] = {
    {"image/jpg", "jpg"},  {"image/jpeg", "jpg"}, {"image/png", "png"},   {"audio/aif", "aif"},
    {"audio/aiff", "aif"}, {"audio/wav", "wav"},  {"audio/x-wav", "wav"},
};

// Compares the whole type, so "audio/wav; codecs=1" gets the 415 just as an unlisted type does.
QString extensionFor(const QString &contentType)
{
    for (const auto &[type, extension] : extensions) {
        if (contentType == QLatin1String(type))
            return extension;
    }
    throw Refusal(415, "Only JPEG and PNG pictures and AIFF and WAV recordings can be uploaded.");
}

/// Clients tell a file's kind by looking for "jpg", "wav" and the like anywhere in its address, and hexadecimal digits
/// spell none of them. They name a prize's picture from the first "_" on, so there is one.
QString freshName(const QString &extension)
{
    return secrets::randomHex(8) + '_' + secrets::randomHex(24) + '.' + extension;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The write may only have reached the buffer, so the flush is what brings out a full disk
    // while the request can still fail.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot store an upload: " + file.errorString().toStdString());
}

/// Gives a file that arrived its name, and keeps it past the request.
void keepFile(QTemporaryFile &arrived, const QString &path)
{
    // Renaming does not overwrite, so a file left under this name by an earlier try would make it
    // fail.
    QFile::remove(path);
    if (!arrived.rename(path))
        throw std::runtime_error("cannot store an upload: " + arrived.errorString().toStdString());
    // Comes after the rename, so that a file that could not be renamed is still deleted with its
    // temporary object.
    arrived.setAutoRemove(false);
}

Response serve(const QDir &folder, const QString &name)
{
    static const QRegularExpression ours(R"(\A[0-9a-f_]+\.\w{3}\z)");
    // The pattern covers the whole name and allows no slash, so a request cannot leave the folder.
    // A name ending in ".part" has four letters after the dot and is refused too.
    if (!ours.match(name).hasMatch())
        throw Refusal::missing("file");
    Response response = Response::file(folder.filePath(name));
    // An error must not carry this header, or a client that asks before the upload has arrived
    // could keep the failure for a year.
    if (response.ok())
        response.headers.emplaceBack("Cache-Control", "max-age=31536000, immutable");
    return response;
}

} // namespace

Media::Media(Database &db, const Clock &clock, const QString &folder)
    : m_db(db), m_clock(clock), m_originals(folder + "/own"), m_converted(folder + "/converted")
{
    if (!m_originals.mkpath(".") || !m_converted.mkpath("."))
        throw std::runtime_error("cannot create " + folder.toStdString());
    // What was still arriving when the service last stopped.
    for (const QString &part : m_originals.entryList({"*.part"}, QDir::Files))
        m_originals.remove(part);
}

void Media::mount(Router &router)
{
    // A file goes to disk as it arrives, and only through a slot that is open.
    const Intake upload{.maxSize = maxUploadSize,
                        .admit = [this](const Request &head) { slotUpload(head.params["slot"]); },
                        .folder = m_originals.path()};
    router.add(
        "PUT", QString(uploadPrefix) + ":slot",
        [this](const Request &request) {
            // Looks the slot up again, since it may have expired or been used while the body was
            // arriving.
            receive(request.params["slot"], request);
            return Response::json(QJsonObject{{"success", true}});
        },
        upload);
    router.add("GET", QString(originalPrefix) + ":name",
               [this](const Request &request) { return serve(m_originals, request.params["name"]); });
    router.add("GET", QString(convertedPrefix) + ":name",
               [this](const Request &request) { return serve(m_converted, request.params["name"]); });
}

UploadSlot Media::openSlot(const QString &contentType, const QString &quizId)
{
    const QString name = freshName(extensionFor(contentType));
    const QString slot = secrets::newToken();
    // Clears out slots that ran out unused. Finished uploads have a null digest and stay, although
    // their `expires_at` passes as well.
    m_db.run("DELETE FROM uploads WHERE slot_digest IS NOT NULL AND expires_at <= ?", {m_clock.now()});
    m_db.insert("uploads", {{"name", name},
                            {"slot_digest", secrets::digest(slot)},
                            {"expires_at", m_clock.now() + slotLifeMs},
                            {"quiz_id", quizId}});
    return {uploadPrefix + slot, originalPrefix + name};
}

std::optional<QString> Media::convertedPath(const QString &targetPath)
{
    if (!targetPath.startsWith(originalPrefix))
        return std::nullopt;
    // The name is null for a picture and for a recording that has not arrived yet, and both give
    // nothing.
    const QJsonValue name =
        m_db.value("SELECT converted_name FROM uploads WHERE name = ?", {targetPath.section('/', -1)});
    return name.isString() ? std::optional<QString>(convertedPrefix + name.toString()) : std::nullopt;
}

QStringList Media::release(const QString &quizId)
{
    QStringList files;
    // Rows of slots that were never used come back too, so some of the returned paths may have no
    // file. Deleting such a row also ends its slot.
    for (const Row &upload : m_db.rows("DELETE FROM uploads WHERE quiz_id = ? RETURNING *", {quizId})) {
        files.append(m_originals.filePath(upload.text("name")));
        if (upload.has("converted_name"))
            files.append(m_converted.filePath(upload.text("converted_name")));
    }
    return files;
}

QString Media::slotUpload(const QString &slot) const
{
    const auto upload = m_db.row("SELECT name FROM uploads WHERE slot_digest = ? AND expires_at > ?",
                                 {secrets::digest(slot), m_clock.now()});
    if (!upload)
        throw Refusal::forbidden("This upload address is unknown, used or expired.");
    return upload->text("name");
}

// Stores the file first and changes the row last. Whatever fails before that leaves the slot open,
// so the client can try again with the same address until it expires.
void Media::receive(const QString &slot, const Request &request)
{
    const QString name = slotUpload(slot);
    if (request.bodyFile ? request.bodyFile->size() == 0 : request.body.isEmpty())
        throw Refusal::malformed("The file is empty.");

    const bool isRecording = name.endsWith(".aif") || name.endsWith(".wav");
    // Drawn before the guard is set, so that the guard can also remove an MP3 that was only partly
    // written.
    const QString convertedName = freshName("mp3");
    auto removeOnFailure = qScopeGuard([&] {
        m_originals.remove(name);
        m_converted.remove(convertedName);
    });
    if (request.bodyFile)
        keepFile(*request.bodyFile, m_originals.filePath(name));
    else
        writeFile(m_originals.filePath(name), request.body);
    if (isRecording && !convertToMp3(m_originals.filePath(name), m_converted.filePath(convertedName)))
        throw Refusal::malformed("The recording is not an AIFF or WAV file that can be read.");
    // Closing the slot and recording the MP3's name in one statement means that no finished upload
    // lacks its conversion.
    m_db.run("UPDATE uploads SET slot_digest = NULL, converted_name = ? WHERE name = ?",
             {isRecording ? QJsonValue(convertedName) : QJsonValue(), name});
    removeOnFailure.dismiss();
}

} // namespace vindolo::service
