/*
 * Reads a recipe into frames and distinct drawings, and packs the drawings once at single density.
 * The picture and the frame table both come from that one packing, which keeps them in agreement.
 * Positions in `m_drawings` link everything: frames store them, and the packing lists its places
 * in the same order.
 */
#include "sheet.h"

#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace artwork {
namespace {

constexpr int padding = 2; // keeps a neighbour's pixels out of a scaled frame

QJsonObject readRecipe(const QString &path)
{
    QJsonParseError error;
    const QJsonDocument recipe = QJsonDocument::fromJson(readFile(path), &error);
    if (recipe.isNull())
        throw Failure(path, error.errorString());
    // A missing list, or a recipe that is not an object, also reads as an empty array and is
    // refused here.
    if (recipe["frames"].toArray().isEmpty())
        throw Failure(path, "the recipe lists no frames");
    return recipe.object();
}

} // namespace

Sheet::Sheet(const QString &recipePath)
{
    const QJsonObject recipe = readRecipe(recipePath);
    const QFileInfo file(recipePath);
    // Without a `folder` entry, `icons.json` takes its drawings from the folder `icons` beside it.
    const QDir folder(file.dir().filePath(recipe["folder"].toString(file.baseName())));
    // Without a frame size, -1 makes an invalid QSize, and each drawing keeps its file's own size.
    const int side = recipe["frameSize"].toInt(-1);

    // An entry is either a plain name or an object. For the string "star", the lookups below find
    // nothing and fall back to the defaults: `star.svg`, drawn whole.
    for (const QJsonValue entry : recipe["frames"].toArray()) {
        const QString name = entry.isString() ? entry.toString() : entry["name"].toString();
        add(name, {.path = folder.filePath(entry["source"].toString(name + ".svg")),
                   .layers = entry["layers"].toVariant().toStringList(),
                   .size = {side, side}});
    }

    QList<QSize> sizes;
    // Rendering is how the sizes are learnt, and it makes a missing file or layer fail before
    // anything of the sheet is written.
    for (const Drawing &drawing : m_drawings)
        sizes.append(drawing.render(1).size());
    m_packing = pack(sizes, padding);
}

void Sheet::add(const QString &name, const Drawing &drawing)
{
    // Drawings are equal if path, layers and size all match. New ones are only appended, so the
    // indexes stored in earlier frames stay valid.
    if (!m_drawings.contains(drawing))
        m_drawings.append(drawing);
    m_frames.append({name, m_drawings.indexOf(drawing)});
}

QImage Sheet::render(int density) const
{
    QImage image = transparentImage(m_packing.size * density);
    QPainter painter(&image);
    // Places are in single-density units, so a drawing at (2, 2) goes to pixel (4, 4) at density
    // 2.
    for (qsizetype i = 0; i < m_drawings.size(); ++i)
        painter.drawImage(m_packing.places[i].topLeft() * density, m_drawings[i].render(density));
    painter.end();
    return image;
}

QByteArray Sheet::frameTable() const
{
    QJsonArray frames;
    for (const Frame &frame : m_frames) {
        const QRect place = m_packing.places[frame.drawing];
        frames.append(QJsonObject{{"name", frame.name},
                                  {"x", place.x()},
                                  {"y", place.y()},
                                  {"width", place.width()},
                                  {"height", place.height()}});
    }
    const QJsonObject table{{"width", m_packing.size.width()}, {"height", m_packing.size.height()}, {"frames", frames}};
    return QJsonDocument(table).toJson();
}

} // namespace artwork
