/*
 * Derives names of local files from ids and media addresses. An id becomes a single level through
 * pathSegment, while a name cut from an address goes through confined and may keep subfolders. The
 * same input gives the same name, so a file can be found again without a stored list of names.
 */
#include "data/fileNames.h"

#include "engine/net/address.h"

namespace vindolo {

namespace {
constexpr int extensionLength = 4; // with its dot

QString withoutDotLevel(QString level)
{
    // Only a level made up entirely of one or two dots is changed: ".." becomes "%2E%2E", while
    // "a.b" stays.
    return level == "." || level == ".." ? level.replace('.', "%2E") : level;
}

/// Keeps the subfolders of a name, but no way up.
QString confined(QString name)
{
    // A backslash separates folders on Windows, so it is escaped before the split. Empty levels
    // are dropped, and with them a leading slash: "/a//../b" ends as "a/%2E%2E/b".
    QStringList levels = name.replace('\\', "%5C").split('/', Qt::SkipEmptyParts);
    for (QString &level : levels)
        level = withoutDotLevel(level);
    return levels.join('/');
}

QString mediaExtension(const QString &address)
{
    // The first kind found anywhere in the address wins, so the order of the list matters.
    for (const char *kind : {"jpg", "aif", "wav", "mp3"}) {
        if (address.contains(kind))
            return QString('.') + kind;
    }
    return ".png";
}
} // namespace

QString pathSegment(const QString &id)
{
    return withoutDotLevel(urlEscape(id));
}

QString getResourceNameFromUrl(const QString &address, bool noExtension)
{
    if (address.isEmpty())
        return {};

    const qsizetype converted = address.indexOf("converted");
    // Without "mp3" this is -5, the test below fails, and the address is treated like any other.
    const qsizetype convertedEnd = address.indexOf("mp3") - extensionLength;
    if (converted >= 0 && convertedEnd > converted)
        return confined(address.mid(converted, convertedEnd - converted)) + (noExtension ? "" : ".mp3");

    // What follows "own/" keeps its subfolders; otherwise only the last level counts. An address
    // ending in "own/u1/a.wav" becomes "u1/a" after the cut of four characters, and ".wav" is
    // added again unless the caller wants none.
    QString name = address.contains("own/") ? address.section("own/", 1) : address.section('/', -1);
    name.chop(extensionLength);
    return confined(name) + (noExtension ? QString() : mediaExtension(address));
}

QString downloadExtension(const QString &address)
{
    return address.contains(".png") ? ".png" : address.contains(".mp3") ? ".mp3" : ".jpg";
}

Path quizFolder(const QString &quizId)
{
    return inCaches("quizzes/" + pathSegment(quizId));
}

Path quizFile(const QString &quizId, const QString &name)
{
    return inCaches(quizFolder(quizId).name + '/' + confined(name));
}

Path quizMediaFile(const QString &quizId, const QString &address)
{
    return quizFile(quizId, getResourceNameFromUrl(address));
}

Path channelIndexFile(const QString &userId)
{
    // Lies beside the quiz folders; the ending keeps a user's index apart from a folder named by
    // the same id.
    return inCaches("quizzes/" + pathSegment(userId) + ".json");
}

Path cardFile(const QString &thumbnailUri)
{
    return inCaches("cards/" + confined(thumbnailUri.section('/', -1)));
}

Path avatarFile(const QString &userId)
{
    return inCaches("users/" + pathSegment(userId) + ".png");
}

} // namespace vindolo
