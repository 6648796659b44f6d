// Finds the pictures and the sprite sheets in the artwork folder.
#pragma once

#include "sheet.h"

#include <map>

namespace artwork {

// Both maps go by the path below the resource folder, without the extension.
struct Catalogue {
    explicit Catalogue(const QString &artworkFolder);

    std::map<QString, Drawing> pictures;
    std::map<QString, Sheet> sheets;
};

} // namespace artwork
