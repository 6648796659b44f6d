/*
 * Shows one set of icons at a time in a sideways strip, with a button that steps to the next set
 * and swatches for the colour. `showSet` fills the strip and stores the set's position, both for
 * the constructor and for the button. A tapped icon is reported through `picked` with the current
 * colour, while the icons in the strip stay black.
 */
#include "components/editor/image/icons.h"

#include "components/editor/shared/controls.h"
#include "components/stylesheets.h"
#include "data/icons.h"
#include "library/storage.h"

namespace vindolo {

namespace {
constexpr double stripHeight = 140;
// The set button, 110 wide and centred at -323, ends at -268, which leaves a gap of 10 before the
// strip.
constexpr double stripLeft = -258;
constexpr double iconPitch = 130;
constexpr double restingScale = 1.2;
constexpr double pressedScale = 1.4;
constexpr QColor setFill = rgb(0.102, 0.549, 0.796);
constexpr Placement setButtonPlace{.x = -323, .y = stripHeight / 2};
constexpr double paletteTop = 152;
constexpr double ruleAlpha = 0.3; // the palette's rules stand out more than a text sheet's
constexpr double ruleBelow = 380; // as far below the palette as the other rule lies above it
constexpr double wiggle = 2;      // of vertical travel, after which a touch on an icon scrolls the strip

ButtonStyle setButtonStyle()
{
    ButtonStyle style = controls::darkButton(110, 110);
    style.fill = setFill;
    style.pressedFill = withAlpha(setFill, 0.6);
    return style;
}
} // namespace

IconPicker::IconPicker(Group &parent, const EditorServices &services)
    : Group(parent),
      m_services(services),
      m_strip(add<ScrollView>({}, QRectF(stripLeft, 0, device().centerX() - stripLeft, stripHeight),
                              ScrollStyle{.vertical = false, .horizontal = true})),
      m_setButton(controls::addButton(*this, services.ui, setButtonPlace, {}, setButtonStyle(), Sound::button4,
                                      [this] { showSet(m_services.storage.editor.iconSet + 1); }))
{
    const StyleSheet &style = services.stylesheets.get();
    const QColor ink = style.color(StyleColor::Text);
    // The three channels run from 0 to 1, so 1.5 is half of their greatest sum. An ink of 0.2 in
    // each adds up to 0.6 and gives black; a light ink gives white.
    m_color = ink.redF() + ink.greenF() + ink.blueF() < 1.5 ? black : white;

    controls::addRule(*this, stripHeight, ruleAlpha);
    controls::addRule(*this, ruleBelow, ruleAlpha);
    auto &swatches = add<Swatches>({.y = paletteTop}, services.ui);
    swatches.setStyleColors(ink, style.color(StyleColor::Overlay));
    // The colour is kept for icons that are picked later, and is also announced at once.
    swatches.chosen.connect(*this, [this](const QColor &color, int) {
        m_color = color;
        colorChosen.emit(color);
    });

    const std::optional<Quiz> &quiz = services.storage.currentQuizData;
    // The position is -1 both without a quiz and when the set for its tags is not in the list. The
    // set stored last is then shown instead.
    const int suited = quiz ? int(icons::sets().indexOf(icons::setForTags(quiz->tags))) : -1;
    showSet(suited >= 0 ? suited : services.storage.editor.iconSet);
}

void IconPicker::showSet(int position)
{
    // The button asks for the stored position plus one, so with five sets the position 5 wraps
    // round to 0. The list of sets must not be empty.
    position %= int(icons::sets().size());
    m_services.storage.editor.iconSet = position;
    const QString set = icons::sets().at(position);
    m_setButton.setLabel(set);

    m_strip.content().clear();
    double x = iconPitch / 2;
    for (const QString &name : icons::get(set)) {
        auto &icon = m_strip.content().add<Image>({.x = x, .y = stripHeight / 2, .scale = restingScale},
                                                  m_services.ui.pictures().frame("icons_" + set, name));
        icon.setTint(black);
        // In the icon's own units, 130 / 1.2 is about 108, so at resting size neighbouring areas
        // meet without a gap.
        icon.setHitArea(iconPitch / restingScale, stripHeight / restingScale);
        const auto rest = [&icon] { icon.setScale(restingScale); };
        // The name is copied because the lambda outlives the loop. The colour is read on release,
        // so a swatch chosen after the strip was filled still counts.
        const auto pick = [this, rest, name] {
            rest();
            picked.emit(name, m_color);
        };
        icon.onPress({.pressed = [&icon] { icon.setScale(pressedScale); },
                      .released = pick,
                      .cancelled = rest,
                      .verticalLimit = wiggle});
        x += iconPitch;
    }
    // After the loop `x` is the centre of the next free place. Ten icons leave it at 1365, and
    // taking off 65 gives their full width of 1300.
    m_strip.setScrollWidth(x - iconPitch / 2);
    // A scroll that is still running from the previous set must end first, or it could carry the
    // new one away from its start.
    m_strip.stop();
    m_strip.setOffset({});
}

} // namespace vindolo
