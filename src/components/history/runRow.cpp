/*
 * Shows one finished run as a row whose bar and percentage count up together. The owner calls
 * `countUp` to start the count and `reset` to put it back to zero; both first release
 * `m_counting`, so two counts never run at once. Pressing the arrow's area lights the row up, and
 * its release emits `opened`.
 */
#include "components/history/runRow.h"

#include "components/mychannel/statsRules.h"

namespace vindolo {

namespace {
constexpr double rowWidth = 730;
constexpr PerDevice rowHeight{.phone = 90, .tablet = 75};
constexpr double cornerRadius = 10;
constexpr double titleX = -340;
constexpr double titleRoom = 520;
constexpr double percentageX = 310;
constexpr double arrowX = 340;
constexpr PerDevice titleSize{.phone = 37, .tablet = 27};
constexpr PerDevice percentageSize{.phone = 40, .tablet = 30};
constexpr QColor ink = grey(0.3);
constexpr double restingAlpha = 0.2;
constexpr auto countPeriod = 15ms;
} // namespace

RunRow::RunRow(Group &parent, Ui &ui, const HistoryEntry &entry)
    : Group(parent),
      m_percent(stats::wholePercent(entry.correctnessRate)),
      m_background(add<Rect>({}, rowWidth, device().pick(rowHeight), palette::green, cornerRadius)),
      m_bar(add<Rect>({.x = -rowWidth / 2, .anchor = Anchor::left, .visible = m_percent > 0}, 0, m_background.height(),
                      palette::green, cornerRadius)),
      m_percentage(add<Text>({.x = percentageX, .anchor = Anchor::right}, QString(),
                             TextStyle{.font = Font::Light, .size = device().pick(percentageSize), .color = ink}))
{
    add<Text>({.x = titleX, .anchor = Anchor::left}, stats::historyTitle(entry.quizTitle),
              TextStyle{.font = Font::Light, .size = device().pick(titleSize), .color = ink, .maxWidth = titleRoom});
    // The negative horizontal scale mirrors the frame.
    auto &arrow = add<Image>({.x = arrowX, .alpha = 0.5}, ui.frame("library_search_close"));
    arrow.setScale(-0.4, 0.7);
    arrow.setTint(ink);

    // The touch area is wider than the arrow: centred on 300, it reaches from 238 to 362 and so
    // takes in the end of the percentage too.
    auto &handle = add<Rect>({.x = arrowX - 40}, 124, 94, transparent);
    handle.setName("open run");
    handle.onPress({.pressed =
                        [this, &ui] {
                            ui.sfx.play(Sound::button2);
                            highlight(true);
                        },
                    .released =
                        [this] {
                            highlight(false);
                            opened.emit();
                        },
                    .cancelled = [this] { highlight(false); }});
    highlight(false);
    reset();
}

void RunRow::reset()
{
    m_counting.release();
    showCount(0);
    m_percentage.setText("0 %");
}

void RunRow::countUp(Millis delay)
{
    m_counting.release();
    // A run with 0 % keeps its "0 %" and its hidden bar.
    if (m_percent == 0)
        return;
    // One tick more than the percentage, as the count begins at 0: for 40 % there are 41 ticks,
    // showing 0 to 40 in about 0.6 s.
    clock().after(delay, m_counting, [this] {
        clock().every(
            countPeriod, m_counting, [this, count = 0]() mutable { showCount(count++); }, m_percent + 1);
    });
}

void RunRow::showCount(int count)
{
    m_percentage.setText(QString::number(count) + '%');
    // The bar is one step ahead of the number, so at 0 it is 7.3 wide instead of empty. The limit
    // of 100 keeps it within the row at the last step.
    m_bar.setSize(rowWidth * std::min(count + 1, 100) / 100, m_bar.height());
}

void RunRow::highlight(bool on)
{
    m_background.setAlpha(on ? 1 : restingAlpha);
    // Better runs have a stronger bar at rest: 60 % gives 0.2 + 0.4 = 0.6, and 100 % about 0.87,
    // still below the pressed look.
    m_bar.setAlpha(on ? 1 : restingAlpha + m_percent / 150.0);
}

} // namespace vindolo
