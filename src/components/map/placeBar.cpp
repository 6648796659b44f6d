/*
 * Builds the bar for finding a place, and signals a submitted text or a press on the locate icon;
 * the clear icon just empties the field. The content hangs from the bar's right end and is scaled
 * as a whole, so one set of measures serves phones and tablets.
 */
#include "components/map/placeBar.h"

namespace vindolo {

namespace {
constexpr PerDevice barHeight{.phone = 120, .tablet = 80};
constexpr PerDevice contentScale{.phone = 1, .tablet = 0.6};
constexpr QColor dark = grey(0.2);

// The content's measures count leftwards from the bar's right end.
constexpr QRectF plateArea{-690, -40, 670, 80};
constexpr double locateX = -745;
constexpr double clearX = -60;
// The field runs from -682 to -92, which keeps it clear of the icon at clearX.
constexpr double fieldWidth = 590;
} // namespace

PlaceBar::PlaceBar(Group &parent, Ui &ui) : Group(parent), m_ui(ui)
{
    ui.addShadow(*this, bottom());
    auto &strip = add<Rect>({}, QRectF(0, headerHeight, device().width(), device().pick(barHeight)), dark);
    // Keeps touches on the bar from reaching what lies behind it.
    strip.setSwallowsTouches(true);

    auto &content = add<Group>({.x = device().width(), .y = strip.y(), .scale = device().pick(contentScale)});
    content.add<Rect>({}, plateArea, grey(1, 0.9), 10);
    m_field = &content.add<TextInput>(
        {.x = plateArea.left() + 8, .anchor = Anchor::left},
        TextInputStyle{
            .width = fieldWidth, .height = 70, .size = 38, .color = dark, .placeholder = ui.text("place_or_address")});
    m_field->submitted.connect(*this, [this] {
        input().dismissKeyboard();
        searched.emit(m_field->text());
    });

    m_locate = &content.add<Image>({.x = locateX, .alpha = 0.85}, ui.asset("currentLocation2"), 55, 55);
    // Twice the icon's size, to be easier to hit with a finger.
    m_locate->setHitArea(110, 110);
    makeControl(*m_locate, grey(0.9), [this] { locatePressed.emit(); });
    auto &clear = content.add<Image>({.x = clearX}, ui.frame("library_x2"), 43, 43);
    clear.setHitArea(130, 110);
    makeControl(clear, dark, [this] { m_field->setText({}); });
}

double PlaceBar::bottom() const
{
    return headerHeight + device().pick(barHeight);
}

void PlaceBar::reset(bool canLocate)
{
    m_field->setText({});
    m_locate->setVisible(canLocate);
}

void PlaceBar::showField(bool shown)
{
    // An earlier fade would work on the same alpha. When hiding, the field turns invisible after
    // its fade, or the fade could not be seen; when showing, it must be visible first.
    m_field->stopAnimations();
    if (!shown)
        return void(m_field->animate({.alpha = 0, .time = 50ms}, [this] { m_field->setVisible(false); }));
    m_field->setVisible(true);
    m_field->animate({.alpha = 1, .time = 50ms, .delay = 200ms});
}

// The action runs on release, after the tint is restored and the keyboard closed; a cancelled
// press just restores the tint.
void PlaceBar::makeControl(Image &icon, const QColor &tint, Action action)
{
    icon.setTint(tint);
    icon.onPress({.pressed =
                      [this, &icon] {
                          m_ui.sfx.play(Sound::button2);
                          icon.setTint(grey(0.7));
                      },
                  .released =
                      [this, &icon, tint, action] {
                          icon.setTint(tint);
                          input().dismissKeyboard();
                          action();
                      },
                  .cancelled = [&icon, tint] { icon.setTint(tint); }});
}

} // namespace vindolo
