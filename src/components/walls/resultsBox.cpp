/*
 * Draws a battle's ranking as a box with a title bar and one row per result, in the order given.
 * The constructor works out the box's height from the number of results, then hands addRow() the
 * centre line of each row. A tap on the button of another player's row emits resultChosen with
 * that row's result.
 */
#include "components/walls/resultsBox.h"

#include "components/friends/portrait.h"
#include "components/walls/rules.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double portraitSize = 66;
constexpr double inset = 19;
constexpr double rowGap = 22;
constexpr double nameWidth = 410;
} // namespace

ResultsBox::ResultsBox(Group &parent, Ui &ui, const std::vector<BattleResult> &ranking)
    : Group(parent), m_look(WallLook::of(device()))
{
    const double top = m_look.barHeight() + rowGap;
    // The pitch includes the gap below a row. On a phone it is 66 + 22 = 88 and the rows begin at
    // 45 + 22 = 67, so three results make a box 331 high.
    const double pitch = portraitSize * m_look.pictureScale + rowGap;
    add<Rect>({.anchor = Anchor::topLeft}, WallLook::boxWidth, top + pitch * double(ranking.size()), WallLook::boxColor,
              m_look.radius);
    m_look.addTitleBar(*this, ui.text("battle_results"));
    double y = top + (pitch - rowGap) / 2;
    // The exchange passes on the current centre line and moves y to the next: 100, 188, 276 on a
    // phone.
    for (const BattleResult &result : ranking)
        addRow(ui, result, std::exchange(y, y + pitch));
}

void ResultsBox::addRow(Ui &ui, const BattleResult &result, double y)
{
    const double size = portraitSize * m_look.pictureScale;
    const WallSender &player = result.custom.sender;
    add<Portrait>({.x = inset + size / 2, .y = y}, ui, size, player.id, player.avatarUri);
    const TextStyle style{.size = m_look.font(30), .color = WallLook::ink, .maxWidth = nameWidth};
    const double x = inset + size + 15;
    add<Text>({.x = x, .y = y - size * 0.27, .anchor = Anchor::left}, utils::cutText(senderName(result.custom), 30),
              style);
    add<Text>({.x = x, .y = y + size * 0.27, .anchor = Anchor::left}, "Score: " + QString::number(result.score), style);

    // The width between the card's margins, 690 on a phone. The button is centred at 620 and spans
    // 550 to 690, beside the box, which ends at 530.
    const double right = m_look.right() - m_look.left();
    auto &button = m_look.addButton(*this, {.x = right - m_look.button.width() / 2, .y = y}, ui, rateOf(result),
                                    withAlpha(result.isOwnResult ? accent::blue : accent::orange, 0.8));
    // Returning here leaves the player's own row without a pointer or a handler.
    if (result.isOwnResult) // a wall does not name the challenger's run
        return button.setEnabled(false);
    // Moves the caption left to make room for the pointer.
    button.labelText().setX(-8);
    const double pointerScale = m_look.button.height() / 140;
    // The negative horizontal scale mirrors the picture.
    button.add<Image>({.x = m_look.button.width() * 0.37, .alpha = 0.8}, ui.frame("library_search_close"))
        .setScale(-pointerScale * 0.7, pointerScale);
    // The result is captured by value, because the caller's ranking may be gone by the time the
    // button is tapped.
    button.released.connect(button, [this, result] { resultChosen.emit(result); });
}

} // namespace vindolo
