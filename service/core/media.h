// Uploaded pictures and recordings: the slots through which they arrive and the files in which they stay.
#pragma once

#include "core/clock.h"
#include "store/database.h"

#include <QDir>

namespace vindolo::service {

class Router;
struct Request;

/// Both paths are relative to the service's origin.
struct UploadSlot {
    QString uploadPath;
    QString targetPath;
};

class Media {
public:
    Media(Database &db, const Clock &clock, const QString &folder);

    /// Adds the routes that take uploads and serve files.
    void mount(Router &router);

    /// Refuses a type other than JPEG, PNG, AIFF and WAV. The file of a slot with a quiz is deleted with that quiz.
    UploadSlot openSlot(const QString &contentType, const QString &quizId = {});
    /// Where the MP3 made from an uploaded recording is served.
    std::optional<QString> convertedPath(const QString &targetPath);
    /// Forgets a quiz's uploads and returns their files, to be removed once that is committed.
    QStringList release(const QString &quizId);

private:
    /// The upload that a slot is open for, or a 403.
    QString slotUpload(const QString &slot) const;
    void receive(const QString &slot, const Request &request);

    Database &m_db;
    const Clock &m_clock;
    QDir m_originals;
    QDir m_converted;
};

} // namespace vindolo::service
