/*
 * Creates the texts once, then brings them back for each question and measures the answering time.
 * show() resets the texts and schedules the clock's start; stopClock() ends the timing and adds
 * what was measured to the total. Two times run side by side: the displayed one grows by fixed
 * ticks, while the reported one is the difference between two readings of the clock.
 */
#include "components/taker/runHeader.h"

#include "components/taker/rules.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double margin = 20;
constexpr int titleLimit = 33;
constexpr int longestTitleWithAuthor = 21;
constexpr PerDevice statusY{.phone = 765, .tablet = 758};
constexpr auto tick = 100ms;
constexpr auto fadeTime = 200ms;
} // namespace

RunHeader::RunHeader(Group &parent, Ui &ui, const Quiz &quiz, const StyleSheet &style) : Group(parent)
{
    const QColor ink = style.color(StyleColor::Text);
    const double left = device().offsetX() + margin;
    const double right = device().width() - left;

    // Title and author appear only when the extension's logo takes up no height, so the number of
    // children varies.
    if (ui.extension.logoOffset() == 0) {
        auto &title = add<Text>({.x = left, .y = 212, .anchor = Anchor::left}, utils::cutText(quiz.title, titleLimit),
                                TextStyle{.size = 42, .color = ink, .maxWidth = right - left});
        if (utils::byteCount(quiz.title) <= longestTitleWithAuthor) {
            const double x = left + title.width() + 10;
            // A wide title can push x past the right edge; the lower limit of 1 keeps the width
            // positive.
            add<Text>({.x = x, .y = 217, .anchor = Anchor::left},
                      ui.text("by").toLower() + ' ' + quiz.displayAuthor.displayName,
                      TextStyle{.font = Font::Light, .size = 27, .color = ink, .maxWidth = std::max(right - x, 1.0)});
        }
    }

    const double y = device().pick(statusY) - ui.extension.logoOffset();
    const TextStyle status{.size = 38, .color = ink};
    m_progress = &add<Text>({.x = left, .y = y, .anchor = Anchor::left}, QString(), status);
    m_clockText = &add<Text>({.x = right, .y = y, .anchor = Anchor::right}, taker::clockText(0ms), status);

    // Remembers the places by child index, which works with or without a title. Texts added after
    // this loop would have no entry, and show() would read past the end of the list.
    for (const Node *text : children())
        m_places.push_back(text->position());
    setAlpha(0);
}

void RunHeader::show(int position, int length)
{
    for (int index = 0; index < childCount(); ++index) {
        // An animation that is still running, such as a fall begun by taker::scatter(), would go
        // on moving the text after it was put back.
        child(index).stopAnimations();
        child(index).setPosition(m_places[std::size_t(index)]);
        child(index).setRotation(0);
    }
    m_progress->setText(QString("%1/%2").arg(position + 1).arg(length));
    toFront();
    setAlpha(0);
    animate({.alpha = 1, .time = fadeTime, .delay = fadeTime});
    // The fade waits 200 ms and takes another 200 ms, so the clock starts at 400 ms, when the
    // texts are fully visible.
    clock().after(2 * fadeTime, m_timing, [this] { startClock(); });
}

void RunHeader::startClock()
{
    m_begin = clock().now();
    clock().every(tick, m_timing, [this] {
        // Not reset between questions: the display carries on from where the last question left
        // it.
        m_shownTime += tick;
        m_clockText->setText(taker::clockText(m_shownTime));
    });
}

Millis RunHeader::stopClock()
{
    // This also drops a start that is still pending. m_begin is then empty, both readings are the
    // same, and the time taken is 0. Since the exchange empties m_begin, a second call adds
    // nothing either.
    m_timing.release();
    const Millis now = clock().now();
    const Millis taken = now - std::exchange(m_begin, std::nullopt).value_or(now);
    m_total += taken;
    return taken;
}

} // namespace vindolo
