/*
 * Reads and writes files by a folder and a relative name. The name is turned into a real path by
 * locate, or by locateWritable for changes; both answer with an empty string when they refuse,
 * which the callers treat as failure. Copying, renaming across file systems and unpacking are
 * built on read and write, so they share the same folder creation, permissions and atomic
 * replacement.
 */
#include "engine/files/files.h"

#include <QDir>
#include <QSaveFile>

#include <zip.h>

#include <memory>
#include <vector>

namespace vindolo {

namespace {
constexpr auto privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto privateFolder = privateFile | QFile::ExeOwner;
// 64 MiB, for the unpacked size of one entry.
constexpr zip_uint64_t largestEntry = 64 << 20;

// Backup programs skip a folder that holds this tag, which marks everything in it as not to be backed up.
constexpr auto cacheTagName = "CACHEDIR.TAG";
constexpr auto cacheTag = "Signature: 8a477f597d28d172789f06886806bc55\n# Vindolo keeps its caches here.\n";

bool staysInside(const QString &name)
{
    return !name.startsWith('/') && !name.contains(QChar::Null) && !name.contains('\\')
           && !name.split('/').contains("..");
}

bool makePrivateFolder(const QString &place)
{
    // Cleaning drops a trailing slash, without which absolutePath would name the folder itself and
    // not its parent.
    const QFileInfo info(QDir::cleanPath(place));
    if (info.exists())
        return info.isDir();
    // Creates missing parents first: if only /a exists, /a/b/c makes b and then c. Folders that
    // exist keep their permissions, and a file in the way makes it fail.
    return !place.isEmpty() && makePrivateFolder(info.absolutePath())
           && QDir().mkdir(info.absoluteFilePath(), privateFolder);
}
} // namespace

Files::Files(Roots roots) : m_roots(std::move(roots))
{
    for (const QString &root : {m_roots.caches, m_roots.temporary}) {
        // The mask takes rights from group and others but adds none: 755 becomes 700.
        if (makePrivateFolder(root))
            QFile::setPermissions(root, QFile::permissions(root) & privateFolder);
    }
    if (!exists(inCaches(cacheTagName)))
        (void)write(inCaches(cacheTagName), cacheTag); // a folder that cannot be written shows at the first real write
}

QString Files::locate(const Path &path) const
{
    if (!staysInside(path.name))
        return {};
    const QString &root = path.folder == Folder::Caches      ? m_roots.caches
                          : path.folder == Folder::Temporary ? m_roots.temporary
                                                             : m_roots.resources;
    return QDir::cleanPath(root + '/' + path.name);
}

QString Files::locateWritable(const Path &path) const
{
    const QString place = locate(path);
    // Resources are read-only, and the root folders themselves, as named by "" or ".", cannot be
    // written, replaced or removed.
    return path.folder == Folder::Resources || place == locate({path.folder, {}}) ? QString() : place;
}

bool Files::exists(const Path &path) const
{
    const QFileInfo info(locate(path));
    return info.isFile() && info.isReadable();
}

bool Files::folderExists(const Path &path) const
{
    return QFileInfo(locate(path)).isDir();
}

std::optional<QByteArray> Files::read(const Path &path) const
{
    QFile file(locate(path));
    // The check for a regular file keeps folders out. An empty file gives an empty array, a
    // missing one gives nothing.
    if (!exists(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList Files::list(const Path &folder) const
{
    if (!folderExists(folder))
        return {};
    return QDir(locate(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool Files::write(const Path &path, const QByteArray &content)
{
    const QString place = locateWritable(path);
    if (place.isEmpty() || !makePrivateFolder(QFileInfo(place).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file that commit renames into place. If a step fails, commit
    // is not reached and the old content stays. The permissions are set before the content goes
    // in.
    QSaveFile file(place);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(privateFile) && file.write(content) == content.size()
           && file.commit();
}

bool Files::createFolder(const Path &path)
{
    const QString place = locateWritable(path);
    return !place.isEmpty() && makePrivateFolder(place);
}

bool Files::remove(const Path &path)
{
    const QString place = locateWritable(path);
    if (place.isEmpty())
        return false;
    const QFileInfo info(place);
    // For a link to a folder only the link is removed, not what it points to. A missing file
    // counts as failure.
    return info.isDir() && !info.isSymLink() ? QDir(place).removeRecursively() : QFile::remove(place);
}

bool Files::rename(const Path &from, const Path &to)
{
    const QString source = locateWritable(from);
    const QString target = locateWritable(to);
    // Moves files but not folders, since exists accepts only the former.
    if (source.isEmpty() || target.isEmpty() || !exists(from) || !makePrivateFolder(QFileInfo(target).absolutePath()))
        return false;
    // Replaces a target file that already exists.
    if (std::rename(QFile::encodeName(source), QFile::encodeName(target)) == 0)
        return true;
    // The source is removed only after a complete copy. False can also mean that the copy
    // succeeded and the removal did not.
    return copy(from, to) && remove(from); // the two folders may lie on different file systems
}

bool Files::copy(const Path &from, const Path &to)
{
    const auto content = read(from);
    // Holds the whole file in memory; an unreadable source leaves the target untouched.
    return content && write(to, *content);
}

bool Files::unzip(const Path &archive, const Path &folder)
{
    // The archive is only read, so it is closed with zip_discard, which writes nothing back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(locate(archive)), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        return false;

    // Everything is read and checked before the first write, so a bad entry leaves the folder as
    // it was.
    std::vector<std::pair<Path, QByteArray>> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        // The size is checked before a buffer of that size is allocated.
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > largestEntry)
            return false;
        const QString name = QString::fromUtf8(entry.name);
        if (!staysInside(name))
            return false;
        // Folder entries are skipped, as write creates the folders that files need; empty folders
        // are therefore not created.
        if (name.endsWith('/'))
            continue;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        QByteArray content(qsizetype(entry.size), Qt::Uninitialized);
        // A short read, as from a damaged entry, fails the whole archive.
        if (!file || zip_fread(file.get(), content.data(), entry.size) != content.size())
            return false;
        entries.emplace_back(Path{folder.folder, folder.name.isEmpty() ? name : folder.name + '/' + name}, content);
    }
    // Stops at the first failed write; files written before it remain.
    return std::ranges::all_of(entries, [this](const auto &entry) { return write(entry.first, entry.second); });
}

} // namespace vindolo
