/*
 * Records while the button is held, then plays the result at once. The states name what the button
 * offers: Play means a recording waits, Stop means it is playing. Ticks, the blinking dot and
 * playback all belong to one owner, which resetClock() releases, so starting or resetting one
 * activity ends the former. Failed or too short recordings return to Ready through discard().
 */
#include "components/editor/sound/recorder.h"

#include "components/editor/shared/controls.h"

namespace vindolo {

namespace {
using Ticks = std::chrono::duration<int, std::ratio<1, 60>>;

// At 60 ticks a second the bar stands for 25 s, a recording ends after about 24.9 s, and one under
// about 0.83 s is thrown away.
constexpr Ticks fullBar{1500};
constexpr Ticks longest{1495};
constexpr Ticks shortest{50};
constexpr Ticks dotPeriod{30};
constexpr Ticks clockPeriod{10};
constexpr int androidRate = 44100;
constexpr int standardRate = 16000;

constexpr double barWidth = 700;
constexpr double barHeight = 20;
constexpr double clockY = -50;
constexpr double buttonsY = 180;
constexpr double buttonsX = 170;
constexpr double hintY = 350;
constexpr QColor recordingColor = palette::badge;
constexpr QColor playingColor = rgb(0, 0.8, 1);
} // namespace

QString recorderClockText(Millis time)
{
    // 83450 ms are 8345 hundredths, which split into 1 minute, 23 seconds and 45: "01:23:45".
    const int hundredths = int(time / 10ms);
    return QString::asprintf("%02i:%02i:%02i", hundredths / 6000, hundredths % 6000 / 100, hundredths % 100);
}

Recorder::Recorder(Group &parent, Ui &ui, Path target)
    : Group(parent),
      m_ui(ui),
      m_target(std::move(target)),
      m_file(m_target),
      m_button(
          add<Image>({.x = buttonsX, .y = buttonsY + device().offsetY() / 3, .scale = 2}, ui.frame("sound_recordOff")))
{
    // Also runs when a press that started or stopped playing is let go; finishRecording() then
    // does nothing, as the state is not Record.
    const auto lift = [this] { finishRecording(); };
    m_button.onPress({.pressed = [this] { press(); }, .released = lift, .cancelled = lift, .releasesAnywhere = true});

    ButtonStyle binStyle = controls::darkButton(230, 230);
    binStyle.cornerRadius *= 2.5;
    binStyle.pressedFill = black;
    controls::addButton(*this, ui, {.x = -buttonsX, .y = m_button.y()}, {}, binStyle, Sound::thrash, [this] {
        discard();
    }).add<Image>({.scale = 1.8}, ui.frame("thrash"));
    buildDisplay();
}

void Recorder::buildDisplay()
{
    add<Rect>({}, barWidth, barHeight, grey(0.9), barHeight / 2);
    m_bar = &add<Rect>({.x = -barWidth / 2, .anchor = Anchor::left}, 0, barHeight, playingColor, barHeight / 2);
    m_clockText = &add<Text>({.x = -barWidth / 2, .y = clockY, .anchor = Anchor::left}, recorderClockText(0ms),
                             TextStyle{Font::Bold, 40, black});
    m_dot = &add<Circle>({.x = barWidth / 2, .y = clockY, .anchor = Anchor::right, .alpha = 0}, 18, recordingColor);
    m_hint = &add<Text>({.y = hintY + device().offsetY() / 2}, m_ui.text("hold_down_to_record"),
                        TextStyle{.size = 35, .color = grey(0.2), .maxWidth = barWidth});
}

void Recorder::setState(State state)
{
    // Indexed by the state, so the order must match the enum.
    constexpr std::array frames{"sound_recordOff", "sound_recordOn", "sound_play", "sound_stop"};
    m_state = state;
    m_button.setPicture(m_ui.frame(frames.at(std::size_t(state))));
}

void Recorder::setStored(const Path &file)
{
    // Only the file to play changes; new recordings still go to the target.
    m_file = file;
    m_hint->setAlpha(0);
    setState(State::Play);
}

void Recorder::press()
{
    switch (m_state) {
    case State::Ready: startRecording(); break;
    case State::Play: play(); break;
    case State::Stop: stopPlaying(); break;
    case State::Record: break;
    }
    m_ui.sfx.play(Sound::button5);
}

void Recorder::startRecording()
{
    setState(State::Record);
    m_ui.engine.audio.startRecording(device().isAndroid() ? androidRate : standardRate);
    m_bar->setFill(recordingColor);
    // Comes before the blinking is registered, because it empties the owner that holds the blink
    // timer.
    startTicks(std::chrono::round<Millis>(fullBar));

    const auto blink = [this] { m_dot->fadeTo(m_dot->alpha() > 0.5 ? 0 : 0.9, 250ms); };
    blink();
    clock().every(std::chrono::round<Millis>(dotPeriod), m_running, blink);
}

void Recorder::finishRecording()
{
    // The release, a cancelled touch, the time limit and clean() all lead here, and only the first
    // to arrive may finish the recording.
    if (m_state != State::Record)
        return;
    m_dot->stopAnimations();
    m_dot->animate({.alpha = 0, .time = 50ms, .delay = 250ms});
    if (clock().now() - m_startedAt < shortest)
        return discard();

    // A file left by an earlier visit must not pass for this recording.
    m_ui.engine.files.remove(m_target);
    m_ui.engine.audio.finishRecording(m_target);
    // On failure play() has already discarded the recording, so it must not be reported as added.
    if (!play())
        return;
    m_hint->stopAnimations();
    m_hint->fadeTo(0, 300ms);
    added.emit();
}

bool Recorder::play()
{
    const Clip clip = m_ui.engine.audio.load(m_file);
    // A file that cannot be loaded is taken as a sign that access to the microphone is lacking.
    if (!clip) {
        m_ui.dialogs.askForAccess("allow_microphone_instructions_ios");
        discard();
        return false;
    }
    setState(State::Stop);
    m_bar->setFill(playingColor);
    // Must precede the playback, which joins the owner that this call empties.
    startTicks(clip->duration());
    m_ui.engine.audio.play(clip, m_running, {.onComplete = [this] {
                               m_running.release();
                               // The last tick was rounded down, so the full length is written at
                               // the end.
                               m_clockText->setText(recorderClockText(m_length));
                               showProgress(1);
                               setState(State::Play);
                           }});
    return true;
}

void Recorder::stopPlaying()
{
    if (m_state != State::Stop)
        return;
    resetClock();
    setState(State::Play);
}

void Recorder::clean()
{
    // Finishing a recording starts its playback, so stopPlaying() has to come second to end that
    // as well.
    finishRecording();
    stopPlaying();
}

// The copy of a stored recording stays, since the question keeps that recording unless it is saved.
void Recorder::discard()
{
    resetClock();
    m_ui.engine.audio.cancelRecording();
    m_ui.engine.files.remove(m_target);
    // Turns away from a stored recording, so that the next playback uses the new one.
    m_file = m_target;
    m_hint->stopAnimations();
    m_hint->animate({.alpha = 1, .time = 300ms, .delay = 200ms});
    setState(State::Ready);
    removed.emit();
}

void Recorder::retire()
{
    // Released first, so that no tick or completion reaches a recorder that is being removed. A
    // running recording is dropped without a signal.
    m_running.release();
    if (m_state == State::Record)
        m_ui.engine.audio.cancelRecording();
    Group::retire();
}

void Recorder::startTicks(Millis length)
{
    resetClock();
    m_startedAt = clock().now();
    // At least 1 ms, since tick() divides by it.
    m_length = std::max(length, 1ms);
    clock().every(Clock::frame, m_running, [this] { tick(); });
}

void Recorder::tick()
{
    const Millis elapsed = clock().now() - m_startedAt;
    // Returns at once, because finishing has already reset the clock and the bar for the playback.
    if (m_state == State::Record && elapsed > longest)
        return finishRecording();
    // Dividing and multiplying rounds down to whole sixths of a second, which keeps the digits
    // readable: 1600 ms hold 9 periods and show as 1500 ms.
    m_clockText->setText(recorderClockText(std::chrono::round<Millis>(elapsed / clockPeriod * clockPeriod)));
    showProgress(double(elapsed.count()) / double(m_length.count()));
}

void Recorder::showProgress(double share)
{
    // Capped, as a tick may come after the nominal end of the clip.
    m_bar->setSize(barWidth * std::min(share, 1.0), barHeight);
}

void Recorder::resetClock()
{
    m_running.release();
    m_clockText->setText(recorderClockText(0ms));
    showProgress(0);
}

} // namespace vindolo
