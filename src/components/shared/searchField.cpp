/*
 * Lays the text input and the clear button side by side over a white box, and turns presses on the
 * button into a tint, a sound and signals. The text itself is left alone here.
 */
#include "components/shared/searchField.h"

namespace vindolo {

namespace {
constexpr QColor restingTint = grey(0.45);
constexpr QColor pressedTint = grey(0.7);
} // namespace

SearchField::SearchField(Group &parent, Ui &ui, double width, QSizeF clearHitArea)
    : Group(parent),
      input(add<TextInput>(
          {.x = 8, .anchor = Anchor::left},
          TextInputStyle{.width = width - fieldHeight - 24, .height = fieldHeight, .size = 38, .color = grey(0.2)}))
{
    // The input, a member, is built before this body runs, so the box has to be sent behind it.
    add<Rect>({.anchor = Anchor::left}, width, fieldHeight, white, 10).toBack();
    auto &button = add<Group>({.x = width - fieldHeight / 2 - 4});
    auto &icon = button.add<Image>({.scale = 0.67}, ui.frame("library_x2"));
    icon.setTint(restingTint);
    button.setHitArea(clearHitArea.width(), clearHitArea.height());
    // A cancelled press restores the tint but emits no `clearReleased`, so one `clearPressed` may
    // go without its counterpart.
    button.onPress({.pressed =
                        [this, &ui, &icon] {
                            icon.setTint(pressedTint);
                            ui.sfx.play(Sound::button2);
                            clearPressed.emit();
                        },
                    .released =
                        [this, &icon] {
                            icon.setTint(restingTint);
                            clearReleased.emit();
                        },
                    .cancelled = [&icon] { icon.setTint(restingTint); }});
}

} // namespace vindolo
