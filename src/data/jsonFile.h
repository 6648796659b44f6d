// Records and lists of records in files. A file that does not decode counts as missing.
#pragma once

#include "data/json.h"
#include "engine/files/files.h"

namespace vindolo {

template <class T>
std::optional<T> readJsonFile(const Files &files, const Path &path)
{
    return fromJson<T>(json::decode(files.read(path).value_or(QByteArray())));
}

template <class T>
bool writeJsonFile(Files &files, const Path &path, const T &content)
{
    return files.write(path, json::encode(json::write(content)));
}

} // namespace vindolo
