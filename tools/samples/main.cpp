// Renders the sample quizzes, avatars and searchable pictures that the local service offers with --demo.
#include "artwork/files.h"
#include "quiz.h"
#include "scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

namespace samples {
namespace {

constexpr auto usage = "Usage: render-samples SOURCE_FOLDER STYLE_SHEET_FILE OUTPUT_FOLDER\n";

constexpr QSizeF avatarSize(256, 256);
constexpr QPointF avatarMotifCentre(128, 130);
constexpr double avatarMotifSize = 190;

constexpr QSizeF pictureSize(640, 480);
constexpr QPointF pictureMotifCentre(320, 260);
constexpr double pictureMotifSize = 320;
constexpr double pictureDensity = 1.6;
constexpr int thumbnailWidth = 150;

// A syntax error gives a null document, which is reported here together with the file's path.
QJsonDocument readJson(const QString &path)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(artwork::readFile(path), &error);
    if (document.isNull())
        throw artwork::Failure(path, error.errorString());
    return document;
}

// Finds a style sheet by its `_id` and returns its settings. An unknown id is an error, since the
// quiz would otherwise be drawn without its colours; the message starts with the id in place of a
// path.
QJsonObject coloursOf(const QJsonArray &styleSheets, const QString &id)
{
    for (const QJsonValue sheet : styleSheets) {
        if (sheet["_id"] == id)
            return sheet["settings"].toObject();
    }
    throw artwork::Failure(id, "no such style sheet");
}

void writeQuizzes(const QString &source, const QJsonArray &styleSheets, const QString &output)
{
    for (const QFileInfo &file : QDir(source + "/quizzes").entryInfoList({"*.json"})) {
        const QJsonObject description = readJson(file.filePath()).object();
        const QJsonObject colours = coloursOf(styleSheets, description["styleSheet"].toString());
        // `quizzes/space.json` gets a folder `quizzes/space` in the output, so quizzes can use the
        // same picture names without overwriting each other.
        const QString folder = output + "/quizzes/" + file.baseName();
        // writeQuiz runs first, as an argument, and writes the pictures. The record follows once
        // they all exist, and is not written if one of them fails.
        artwork::writeFile(folder + "/quiz.json",
                           QJsonDocument(writeQuiz(description, colours, source, folder)).toJson());
    }
}

// Draws each motif on a plain tint. The motif also names the file, so it should occur only once in
// the list: a second avatar with it would replace the first.
void writeAvatars(const QString &source, const QString &output)
{
    for (const QJsonValue avatar : readJson(source + "/avatars.json").array()) {
        const QString motif = avatar["motif"].toString();
        const Scene scene{.size = avatarSize,
                          .fill = QColor(avatar["tint"].toString()),
                          .motifs = {{motif, avatarMotifCentre, avatarMotifSize}}};
        artwork::writePng(output + "/avatars/" + motif + ".png", render(scene, source, 1));
    }
}

// Writes each picture in two sizes and collects an index of them. As with avatars, the motif is
// the file name, and the index gives it as `name`.
void writePictures(const QString &source, const QString &output)
{
    QJsonArray index;
    for (const QJsonValue picture : readJson(source + "/pictures.json").array()) {
        const QString motif = picture["motif"].toString();
        const Scene scene{.size = pictureSize,
                          .backdrop = picture["backdrop"].toString(),
                          .motifs = {{motif, pictureMotifCentre, pictureMotifSize}}};
        // 640 by 480 units at 1.6 pixels each make 1024 by 768 pixels.
        const QImage image = render(scene, source, pictureDensity);
        writeJpeg(output + "/pictures/" + motif + ".jpg", image);
        // The small picture is scaled from the image in memory, not from the JPEG file, so it is
        // compressed only once. Its height follows from the width.
        writeJpeg(output + "/pictures/" + motif + "_small.jpg",
                  image.scaledToWidth(thumbnailWidth, Qt::SmoothTransformation));
        // The size is that of the large picture, in pixels. The words are passed on as the source
        // lists them.
        index.append(QJsonObject{
            {"name", motif}, {"words", picture["words"]}, {"width", image.width()}, {"height", image.height()}});
    }
    // The index comes last, so a run that fails at a picture does not write an index naming it.
    artwork::writeFile(output + "/pictures/index.json", QJsonDocument(index).toJson());
}

} // namespace
} // namespace samples

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build needs no display
    // Qt needs this object before fonts can be used, and the canvases both measure and draw text.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's name is counted too, so this asks for three arguments.
    if (arguments.size() != 4) {
        std::cerr << samples::usage;
        return 2;
    }
    try {
        const QString &source = arguments[1];
        const QString &output = arguments[3];
        // The first failure ends the run. Files written up to then stay in the output folder, and
        // the later steps are not started.
        samples::writeQuizzes(source, samples::readJson(arguments[2]).array(), output);
        samples::writeAvatars(source, output);
        samples::writePictures(source, output);
    } catch (const artwork::Failure &failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
