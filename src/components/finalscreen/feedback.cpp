/*
 * Shows a button with an explaining line below it, and opens the feedback screen when the button
 * is released.
 */
#include "components/finalscreen/feedback.h"

#include "components/shared/labels.h"
#include "engine/widgets/button.h"

namespace vindolo::finalscreen {

namespace {
constexpr double partHeight = 200;
constexpr double pressedAlpha = 0.85;
} // namespace

FeedbackPart::FeedbackPart(Group &parent, Ui &ui, const Results &results) : Part(parent, ui, results)
{
    // Comes first because the text below takes its maximum width from width().
    setExtent(device().width(), partHeight);
    // The button turns the two colours round: the text colour fills it and the overlay colour
    // writes its label. Both fade to 0.85 while it is pressed.
    const QColor ink = color(StyleColor::Text);
    auto &button = add<Button>({.y = 50}, results.text("feedback"),
                               ButtonStyle{.width = 350,
                                           .height = 90,
                                           .cornerRadius = 8,
                                           .fill = ink,
                                           .pressedFill = withAlpha(ink, pressedAlpha),
                                           .label = {.size = 40, .color = color(StyleColor::Overlay)},
                                           .pressedLabel = withAlpha(color(StyleColor::Overlay), pressedAlpha)});
    button.pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button2); });
    // In a preview the button still clicks but leads nowhere.
    button.released.connect(*this, [this] {
        if (!m_results.isPreview)
            m_ui.extension.gotoScene(Screen::Feedback, slideLeft(PreviewParams{}));
    });
    spoken(add<Text>({.y = 150}, results.text("feedback_msg"),
                     TextStyle{.size = 32, .color = ink, .maxWidth = width() - 40}),
           ui);
}

} // namespace vindolo::finalscreen
