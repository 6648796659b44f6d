/*
 * Answers questions about a canvas and maps its records to and from JSON. Both halves hang on the
 * kind of an object, which is worked out from its type text at each call. The lookups choose
 * objects by it, and the table of an object chooses its rows by it and what is written even when
 * empty. Picture and sound are pointers into the canvas's own list, so they hold only as long as
 * that list is left unchanged.
 */
#include "data/canvas.h"

#include "data/json.h"

namespace vindolo {

using Kind = CanvasObject::Kind;

Kind CanvasObject::kind() const
{
    // The order must match the first four enumerators of Kind, because the position is cast to the
    // kind: "glyph" is found at 2 and becomes Kind::Glyph.
    static constexpr std::array names{"image", "text", "glyph", "caption"};
    const QString type = objectType.toLower();
    if (const auto found = std::find(names.begin(), names.end(), type); found != names.end())
        return Kind(found - names.begin());
    // Reached without an exact match: "audio/wav" gives Audio, and an empty type gives Other.
    return type.contains("audio") ? Kind::Audio : Kind::Other;
}

QString CanvasObject::soundUrl() const
{
    return altResourceUrls && !altResourceUrls->mp3.isEmpty() ? altResourceUrls->mp3 : resourceUrl;
}

QString Canvas::previewUri() const
{
    return previews.empty() ? QString() : previews.front().uri;
}

const CanvasObject *Canvas::picture() const
{
    // Looks at the first object only; with an image further back, or with no objects, the answer
    // is null.
    return !objects.empty() && objects.front().kind() == Kind::Image ? &objects.front() : nullptr;
}

const CanvasObject *Canvas::sound() const
{
    const auto found = std::ranges::find(objects, Kind::Audio, &CanvasObject::kind);
    return found == objects.end() ? nullptr : &*found;
}

QString Canvas::spokenText() const
{
    QStringList texts;
    for (const CanvasObject &object : objects) {
        // Captions and glyphs have content too, but it is a credit or an icon's name and is not
        // spoken.
        if (object.kind() == Kind::Text)
            texts.append(object.content);
    }
    return texts.join(' ');
}

void fields(Mapping &map, EffectSettings &effect)
{
    map("name", effect.name);
    map("time", effect.time, Written::Always);
    map("amount", effect.amount, Written::Always);
}

void fields(Mapping &map, AltResourceUrls &urls)
{
    map("mp3", urls.mp3);
}

void fields(Mapping &map, CanvasObject &object)
{
    // Has to stay the first row: when reading, the type is empty until this row fills it, and
    // every kind() below depends on it.
    map("object_type", object.objectType);

    // Each kind is stored with all of its own fields, zeros included, and with none of the others'.
    const auto storedFor = [kind = object.kind()](std::initializer_list<Kind> kinds) {
        return std::ranges::count(kinds, kind) > 0 ? Written::Always : Written::IfSet;
    };
    // An audio object at 0, 0 is thus written with both zeros, while its width and height stay out
    // as long as they are 0.
    const Written placed = storedFor({Kind::Image, Kind::Text, Kind::Glyph, Kind::Audio});
    const Written sized = storedFor({Kind::Image, Kind::Text, Kind::Glyph});
    map("x", object.x, placed);
    map("y", object.y, placed);
    map("width", object.width, sized);
    map("height", object.height, sized);
    map("layer_index", object.layerIndex, sized);
    map("cw_angle", object.cwAngle, storedFor({Kind::Text, Kind::Glyph}));
    map("content", object.content, storedFor({Kind::Text, Kind::Glyph, Kind::Caption}));
    map("color", object.color);
    map("resource_url", object.resourceUrl);
    map("alt_resource_urls", object.altResourceUrls);
    // For other kinds these rows do not run, so when such keys are read they stay among the
    // unknown entries and are written back as they came.
    if (object.kind() == Kind::Text) {
        map("font_family", object.fontFamily);
        map("font_size", object.fontSize);
        map("font_weight", object.fontWeight);
        map("align", object.align);
        map("colorIndex", object.colorIndex);
        map("background", object.background, Written::Always);
    }
}

void fields(Mapping &map, CanvasPreview &preview)
{
    map("width", preview.width);
    map("height", preview.height);
    map("uri", preview.uri);
    map("filename", preview.filename);
}

void fields(Mapping &map, Canvas &canvas)
{
    map("_id", canvas.id);
    map("effect", canvas.effect);
    map("objects", canvas.objects, Written::Always);
    map("previews", canvas.previews);
    map("user_id", canvas.userId);
    map("filename", canvas.filename);
}

} // namespace vindolo
