/*
 * Stacks messages in a clipped window and shows either all of them or only the newest. Each append
 * adds to the stack and moves the full height on; the constructor then works out once how much the
 * collapsed thread shows. Later changes go through grow, which animates towards the expanded or
 * collapsed height. Each step ends in layOut, which sizes the background and window, shifts the
 * messages and emits resized.
 */
#include "components/walls/thread.h"

#include "components/walls/rules.h"

namespace vindolo {

namespace {
constexpr double textWidth = 490;
constexpr double padding = 14;
constexpr double messageGap = 10;
constexpr double leastVisible = 120;
constexpr auto growTime = 400ms;
constexpr auto arrivalDelay = 900ms; // the reply box closes first
} // namespace

Thread::Thread(Group &parent, Ui &ui, std::vector<WallMessage> messages)
    : Group(parent),
      m_ui(ui),
      m_look(WallLook::of(device())),
      m_background(add<Rect>({.anchor = Anchor::topLeft}, WallLook::boxWidth, 0, WallLook::boxColor, m_look.radius)),
      m_window(add<Group>({.x = padding, .y = m_look.barHeight() + padding})),
      m_messages(m_window.add<Group>()),
      m_title(m_look.addTitleBar(*this, {}))
{
    std::ranges::stable_sort(messages, {}, &WallMessage::createdAt);
    for (const WallMessage &message : messages)
        append(senderName(message.custom), message.message);

    m_collapsedHeight = m_fullHeight;
    // Hides the oldest messages until the rest is lower than the limit. With a limit of 300 and
    // tops at 0, 150 and 400 in a full height of 500, the first two are hidden, and the 100 left
    // are raised to leastVisible, 120. The search stops before the last top, so the newest message
    // is shown even if it alone exceeds the limit.
    if (m_fullHeight >= m_look.threadLimit) {
        const auto first = std::find_if(m_tops.begin(), m_tops.end() - 1,
                                        [this](double top) { return m_fullHeight - top < m_look.threadLimit; });
        m_hiddenCount = first - m_tops.begin();
        m_collapsedHeight = std::max(m_fullHeight - *first, leastVisible);
    }
    // The hidden count is set only here, so a thread that starts without a toggle never gets one,
    // however many replies follow.
    if (m_hiddenCount > 0)
        addToggle();
    layOut(m_collapsedHeight, m_fullHeight);
    showCount();
}

void Thread::append(const QString &name, const QString &text)
{
    m_tops.push_back(m_tops.empty() ? 0 : m_fullHeight + messageGap);
    const auto &nameLine = m_messages.add<Text>(
        {.y = m_tops.back(), .anchor = Anchor::topLeft}, name + ' ' + m_ui.text("says") + ": ",
        TextStyle{
            .font = Font::Bold, .size = m_look.font(28), .color = withAlpha(accent::blue, 0.8), .maxWidth = textWidth});
    const auto &body =
        m_messages.add<Text>({.y = nameLine.y() + 35 * m_look.pictureScale, .anchor = Anchor::topLeft}, text,
                             TextStyle{.size = m_look.font(32), .color = WallLook::ink, .width = textWidth});
    m_fullHeight = body.boundsInParent().bottom();
}

void Thread::addToggle()
{
    m_toggle = &add<Text>({.x = WallLook::boxWidth - 12, .y = m_title.y(), .anchor = Anchor::right}, QString(),
                          TextStyle{.size = m_look.font(28), .color = accent::orange, .maxWidth = 170});
    m_toggle->setHitArea(120, 90);
    m_toggle->onPress({.released = [this] {
        m_ui.sfx.play(Sound::button6);
        m_isExpanded = !m_isExpanded;
        grow(100ms);
    }});
}

void Thread::addMessage(const QString &name, const QString &text)
{
    m_ui.extension.block(true);
    after(arrivalDelay, [this, name, text] {
        const double before = m_fullHeight;
        append(name, text);
        // Both heights grow by the same amount, so a collapsed thread keeps what it showed and
        // adds the new reply; the hidden count stays as it was.
        m_collapsedHeight += m_fullHeight - before;
        showCount();
        after(200ms, [this] { m_ui.sfx.play(Sound::slide); });
        grow(0ms);
    });
}

void Thread::grow(Millis delay)
{
    // Starts from what is on screen now, so a toggle moves only the height, while a new reply also
    // moves the lower edge.
    const auto step = [this, height = m_visibleHeight, bottom = m_visibleBottom](double progress) {
        layOut(std::lerp(height, m_isExpanded ? m_fullHeight : m_collapsedHeight, progress),
               std::lerp(bottom, m_fullHeight, progress));
    };
    m_ui.extension.block(true);
    clock().tween(*this,
                  {.time = growTime, .delay = delay, .easing = Easing::InOutQuad, .onStep = step, .onComplete = [this] {
                       showCount();
                       m_ui.extension.block(false);
                   }});
}

void Thread::layOut(double visibleHeight, double bottom)
{
    m_visibleHeight = visibleHeight;
    m_visibleBottom = bottom;
    m_background.setSize(WallLook::boxWidth, m_window.y() + visibleHeight + padding);
    m_window.setClip(QRectF(-padding, 0, WallLook::boxWidth, visibleHeight));
    // Keeps the newest message at the lower edge: with 120 visible of 500, the messages move up by
    // 380 and the clip cuts off the older ones.
    m_messages.setY(visibleHeight - bottom);
    resized.emit();
}

void Thread::showCount()
{
    const qsizetype total = std::ssize(m_tops);
    const QString count = QString(" %1/%2").arg(m_isExpanded ? total : total - m_hiddenCount).arg(total);
    m_title.setText(m_ui.text("comments") + (total > 0 ? count : QString()));
    if (m_toggle)
        m_toggle->setText(m_ui.text(m_isExpanded ? "hide" : "show_all"));
}

} // namespace vindolo
