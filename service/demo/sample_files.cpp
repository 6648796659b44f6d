/*
 * Finds and reads the sample files below the resource folder and serves some of them over HTTP.
 * Reading throws when a file cannot be opened, while the route answers unlisted names as missing.
 */
#include "demo/sample_files.h"

#include <QRegularExpression>

namespace vindolo::service::demo {

QString samplePath(const Service &service, const QString &name)
{
    return service.resourceFolder() + "/samples/" + name;
}

QByteArray readSample(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the sample content is not installed: cannot read " + path.toStdString());
    return file.readAll();
}

QJsonDocument readSampleJson(const QString &path)
{
    // Only an unreadable file throws; text that is not valid JSON gives a null document.
    return QJsonDocument::fromJson(readSample(path));
}

QString avatarAddress(const QString &animal)
{
    return "/samples/avatars/" + animal + ".png";
}

void mountSampleFiles(Service &service)
{
    service.router().add("GET", "/samples/*", [&service](const Request &request) {
        // Lets through a plain name, alone or in one of the two folders, with one of four endings:
        // "avatars/fox.png" passes, "quizzes/space/quiz.json" does not. The name part takes no
        // dots or slashes, so no path can climb out of the folder.
        static const QRegularExpression shown(R"(\A((avatars|pictures)/)?[\w-]+\.(png|jpg|svg|css)\z)");
        const QString name = request.params["*"];
        if (!shown.match(name).hasMatch())
            throw Refusal::missing("file");
        return Response::file(samplePath(service, name));
    });
}

} // namespace vindolo::service::demo
