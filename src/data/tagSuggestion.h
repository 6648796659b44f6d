// An entry of a tag list: a category or a curriculum tag has a name, a suggestion for typed letters has a text.
#pragma once

#include "data/record.h"

namespace vindolo {

struct TagSuggestion : Record {
    QString name;
    QString text;

    QString label() const { return text.isEmpty() ? name : text; }
};

} // namespace vindolo
