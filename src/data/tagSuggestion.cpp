/*
 * Maps a tag's two texts, then requires a label from them.
 */
#include "data/tagSuggestion.h"

#include "data/json.h"

namespace vindolo {

void fields(Mapping &map, TagSuggestion &tag)
{
    map("name", tag.name);
    map("text", tag.text);
    map.require(!tag.label().isEmpty());
}

} // namespace vindolo
