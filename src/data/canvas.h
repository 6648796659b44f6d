// The stored form of a page's canvas: a cover, a question or an answer box. Measures are in stored units.
#pragma once

#include "data/record.h"

namespace vindolo {

enum class EffectName { Pixelate, Wipe, Swirl, Crystallize, Bulge, Blur, Wobble };
constexpr auto spellings(EffectName)
{
    return std::array{"pixelate", "wipe", "swirl", "crystallize", "bulge", "blur", "wobble"};
}

struct EffectSettings : Record {
    std::optional<EffectName> name;
    double time = 0;   ///< 5 to 100
    double amount = 0; ///< 0 to 100

    bool operator==(const EffectSettings &) const = default;
};

enum class TextAlignment { Left, Center, Right };
constexpr auto spellings(TextAlignment)
{
    return std::array{"left", "center", "right"};
}

/// Other forms of a recording, attached by the web service.
struct AltResourceUrls : Record {
    QString mp3;

    bool operator==(const AltResourceUrls &) const = default;
};

struct CanvasObject : Record {
    enum class Kind { Image, Text, Glyph, Caption, Audio, Other };

    QString objectType; ///< "Image", "text", "glyph", "caption", "audio/aif" or "audio/wav"
    double x = 0;       ///< of a sound icon, in percent of the canvas
    double y = 0;
    double width = 0;
    double height = 0;
    double cwAngle = 0;
    int layerIndex = 0;
    QString content; ///< a text, an icon's name or a photo credit
    QString color;   ///< a colour text
    QString fontFamily;
    double fontSize = 0;
    QString fontWeight;
    TextAlignment align = TextAlignment::Center;
    std::optional<int> colorIndex; ///< the swatch's number as it is stored, from 1
    bool background = false;
    QString resourceUrl;
    std::optional<AltResourceUrls> altResourceUrls;

    /// What `objectType` says, in whatever case it is written.
    Kind kind() const;
    /// The converted recording, or else the recording as it was uploaded.
    QString soundUrl() const;

    bool operator==(const CanvasObject &) const = default;
};

/// A picture of a whole canvas.
struct CanvasPreview : Record {
    double width = 0;
    double height = 0;
    QString uri;
    QString filename; ///< local: the downloaded picture

    bool operator==(const CanvasPreview &) const = default;
};

struct Canvas : Record {
    QString id;
    std::optional<EffectSettings> effect; ///< requests send it as "effect_attributes"
    std::vector<CanvasObject> objects;
    std::vector<CanvasPreview> previews;
    QString userId;
    QString filename; ///< local: the downloaded title image of a cover

    /// The first preview's address; empty without one.
    QString previewUri() const;
    /// The flattened picture, which is always the first object.
    const CanvasObject *picture() const;
    const CanvasObject *sound() const;
    /// All texts, joined with blanks.
    QString spokenText() const;

    bool operator==(const Canvas &) const = default;
};

} // namespace vindolo
