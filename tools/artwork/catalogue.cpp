/*
 * Collects the drawings and builds the sheets while the object is constructed. A picture is merely
 * noted by its path here, whereas a recipe is read and laid out at once, so a faulty recipe
 * already fails at this point.
 */
#include "catalogue.h"

#include "files.h"

#include <QDirIterator>

namespace artwork {

Catalogue::Catalogue(const QString &artworkFolder)
{
    const QDir pictureFolder(artworkFolder + "/pictures");
    for (QDirIterator files(pictureFolder.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // `pictures/icons/star.svg` goes under the key `icons/star`. The drawing has no layers and
        // no size, which means the whole file at its own size.
        pictures.emplace(pictureFolder.relativeFilePath(file.dir().absoluteFilePath(file.completeBaseName())),
                         Drawing{.path = file.filePath()});
    }

    for (const QFileInfo &recipe : QDir(artworkFolder + "/sheets").entryInfoList({"*.json"}))
        sheets.emplace("assets/imagesheets/" + recipe.baseName(), Sheet(recipe.filePath()));

    if (pictures.empty() && sheets.empty())
        throw Failure(artworkFolder, "no artwork here");
}

} // namespace artwork
