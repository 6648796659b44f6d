// The resource, caches and temporary folders. Names often come from replies, so this is the one place that keeps
// them inside their folder. Writes are atomic and private to the user.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vindolo {

enum class Folder { Caches, Temporary, Resources };

/// A name, possibly with subfolders, inside one of the three folders.
struct Path {
    Folder folder = Folder::Caches;
    QString name;

    bool operator==(const Path &) const = default;
};

inline Path inCaches(QString name)
{
    return {Folder::Caches, std::move(name)};
}
inline Path inTemporary(QString name)
{
    return {Folder::Temporary, std::move(name)};
}
inline Path inResources(QString name)
{
    return {Folder::Resources, std::move(name)};
}

class Files {
public:
    struct Roots {
        QString resources;
        QString caches;
        QString temporary;
    };

    explicit Files(Roots roots);

    /// The place on disk; empty when the name would leave its folder.
    QString locate(const Path &path) const;

    bool exists(const Path &path) const; ///< a readable file
    bool folderExists(const Path &path) const;
    std::optional<QByteArray> read(const Path &path) const;
    /// The names in a folder, sorted; an empty name lists the root.
    QStringList list(const Path &folder) const;

    /// Replaces the file whole or not at all, creating the folders on the way.
    [[nodiscard]] bool write(const Path &path, const QByteArray &content);
    bool createFolder(const Path &path);
    /// Removes a file, or a folder with all it holds. Never a root.
    bool remove(const Path &path);
    bool rename(const Path &from, const Path &to);
    bool copy(const Path &from, const Path &to);
    /// Unpacks an archive into a folder; fails, without writing anything, when an entry would leave it.
    bool unzip(const Path &archive, const Path &folder);

private:
    QString locateWritable(const Path &path) const;

    Roots m_roots;
};

} // namespace vindolo
