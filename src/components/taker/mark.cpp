/*
 * Picks the frames, tint and name of a mark from one table, by its kind. Both shapes come from a
 * single sprite sheet.
 */
#include "components/taker/mark.h"

namespace vindolo {

namespace {
constexpr Sequence cross{.first = 0, .count = 17, .time = 450ms};
constexpr Sequence tick{.first = 17, .count = 10, .time = 300ms};
constexpr double markScale = 2.5;

struct Look {
    Sequence sequence;
    QColor tint;
    const char *name;
};
// In the order of `MarkKind`, whose value is the index in `lookOf`.
constexpr std::array<Look, 4> looks{{
    {tick, rgb(0.2, 0.7, 0.2), "right mark"},
    {cross, rgb(0.8, 0.2, 0.2), "wrong mark"},
    {tick, white, "chosen mark"},
    {cross, white, "undisclosed mark"},
}};

const Look &lookOf(MarkKind kind)
{
    return looks.at(std::size_t(kind));
}
} // namespace

Mark::Mark(Group &parent, const Ui &ui, MarkKind kind)
    : Sprite(parent, ui.getSheet("checkmarks"), lookOf(kind).sequence), m_kind(kind)
{
    setScale(markScale);
    setTint(lookOf(kind).tint);
    setName(lookOf(kind).name);
}

void Mark::complete()
{
    // Frames count within the sequence: a tick's last is 9, not 26.
    setFrame(lookOf(m_kind).sequence.count - 1);
}

} // namespace vindolo
