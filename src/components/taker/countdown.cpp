/*
 * Shows one number per beat over the picture, then plays a sound, starts its own fade and calls
 * back. The ticks run on the owner's behalf and are guarded by this group.
 */
#include "components/taker/countdown.h"

namespace vindolo {

namespace {
constexpr int firstCount = 3;
constexpr auto beat = 1000ms;
constexpr auto numberTime = 900ms;
constexpr auto bipDelay = 250ms;
constexpr double numberSize = 220;
constexpr double shadowOffset = 6;
} // namespace

Countdown::Countdown(Group &parent, Ui &ui, const Picture &picture) : Group(parent), m_ui(ui)
{
    setPosition(device().centerX(), device().centerY() + 20);
    // Shrinks a picture wider than the design area, but leaves a smaller one at its size: twice
    // the width gives 0.5.
    add<Image>({.scale = std::min(1.0, Device::designWidth / picture.size().width())}, picture).setName("countdown");
    m_number = &add<Group>();
}

void Countdown::start(Owner &owner, Action done)
{
    const auto tick = [this, &owner, done = std::move(done), count = firstCount]() mutable {
        if (count > 0)
            return showCount(count--, owner);
        m_ui.sfx.play(Sound::slide);
        fadeTo(0, 200ms, [this] { remove(); });
        done();
    };
    // Four ticks: three show 3, 2 and 1, and the last, at count 0, ends the countdown.
    clock().every(beat, owner, guard(tick), firstCount + 1);
}

void Countdown::showCount(int count, Owner &owner)
{
    const QString text = QString::number(count);
    m_number->add<Text>({.x = shadowOffset, .y = shadowOffset}, text,
                        TextStyle{.font = Font::Bold, .size = numberSize, .color = black});
    m_number->add<Text>({}, text, TextStyle{.font = Font::Bold, .size = numberSize});
    m_number->setScale(0.5);
    m_number->animate({.scale = 1, .time = 200ms, .easing = Easing::OutBack});
    // Has to stay shorter than a beat, as the next number is added to the same group and this
    // would clear it too.
    after(numberTime, [this] { m_number->clear(); });
    clock().after(bipDelay, owner, [&sfx = m_ui.sfx] { sfx.play(Sound::bip); });
}

} // namespace vindolo
