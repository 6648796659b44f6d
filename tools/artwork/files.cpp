/*
 * Turns the error results of Qt's file and image calls into exceptions, so that callers need no
 * checks of their own.
 */
#include "files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace artwork {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path, file.errorString());
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Writes are buffered, so a full disk may not show before the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw Failure(path, file.errorString());
}

void writePng(const QString &path, const QImage &image)
{
    QBuffer png;
    // Encoding in memory first leaves an existing file untouched if the encoding fails.
    if (!image.save(&png, "PNG"))
        throw Failure(path, "the picture cannot be encoded");
    writeFile(path, png.data());
}

} // namespace artwork
