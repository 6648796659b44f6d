// Reading and writing files, where any failure stops the build with the file's name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

namespace artwork {

struct Failure : std::runtime_error {
    Failure(const QString &path, const QString &reason) : std::runtime_error((path + ": " + reason).toStdString()) {}
};

QByteArray readFile(const QString &path);

// Both create the folders on the way.
void writeFile(const QString &path, const QByteArray &content);
void writePng(const QString &path, const QImage &image);

} // namespace artwork
