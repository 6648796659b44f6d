/*
 * Holds one set of sizes for phones and one for tablets, and builds the buttons and title bars of
 * wall cards from them. of() returns a reference to a constant, which stays valid for the whole
 * program, so a part may keep it.
 */
#include "components/walls/look.h"

namespace vindolo {

namespace {
// The values follow the order of the fields in WallLook: button, margin, picture scale, header
// font scale, radius, font reduction, thread limit. Reordering the fields would change their
// meaning here.
constexpr WallLook phoneLook{{140, 70}, 20, 1, 1, 10, 0, 450};
constexpr WallLook tabletLook{{100, 50}, 15, 0.8, 0.88, 7, 10, 300};
constexpr double germanReduction = 3;
} // namespace

const WallLook &WallLook::of(const Device &device)
{
    return device.isTablet() ? tabletLook : phoneLook;
}

Button &WallLook::addButton(Group &parent, const Placement &placement, Ui &ui, const QString &caption,
                            const QColor &fill) const
{
    // On a tablet the caption is 29 - 10 = 19, and 16 in German.
    const double size = font(29) - (ui.language.code() == "de" ? germanReduction : 0);
    // The pressed fill has to differ from the resting one: a solid fill drops to 0.8, but one that
    // already rests at 0.8 needs the lower 0.5.
    auto &made =
        parent.add<Button>(placement, caption,
                           ButtonStyle{.width = button.width(),
                                       .height = button.height(),
                                       .cornerRadius = radius,
                                       .fill = fill,
                                       .pressedFill = withAlpha(fill, fill.alphaF() < 1 ? 0.5 : 0.8),
                                       .label = {.font = Font::Bold, .size = size, .maxWidth = button.width() - 12}});
    made.pressed.connect(made, [&ui] { ui.sfx.play(Sound::button2); });
    return made;
}

Text &WallLook::addTitleBar(Group &box, const QString &title) const
{
    box.add<Rect>({.anchor = Anchor::topLeft}, boxWidth, barHeight(), grey(0.35));
    return box.add<Text>({.x = 12, .y = barHeight() / 2, .anchor = Anchor::left}, title,
                         TextStyle{.size = font(28), .maxWidth = boxWidth * 0.6});
}

QString textsOf(const Group &group)
{
    QStringList texts;
    for (const Node *node : group.children()) {
        // Skipping empty texts avoids doubled blanks in the joined string.
        if (!node->shownText().isEmpty())
            texts += node->shownText();
    }
    return texts.join(' ');
}

} // namespace vindolo
