/*
 * Loads a video invisibly on the front layer, fades it in once it is ready, and fades it out when
 * it ends. Without a mobile device a plain pause takes its place. The end of the video, a
 * dismissed error alert and the watchdog all lead to the same `finish`, which removes the view
 * before calling back.
 */
#include "components/splash.h"

#include "engine/native/videoView.h"

namespace vindolo::splash {

namespace {
constexpr auto pauseWithoutVideo = 2000ms;
constexpr auto fadeTime = 300ms;
constexpr auto speechDelay = 500ms;
constexpr auto longestVideo = 15s; // start-up must go on even when the player never reports
constexpr PerDevice videoScale{.phone = 1, .tablet = 0.6};
} // namespace

void play(Ui &ui, Owner &owner, Action done)
{
    if (!ui.device.isMobile()) {
        ui.clock.after(pauseWithoutVideo, owner, std::move(done));
        return;
    }
    const Placement place{
        .x = ui.device.centerX(), .y = ui.device.centerY() - 50, .scale = ui.device.pick(videoScale), .alpha = 0};
    auto &video = ui.extension.frontLayer().add<VideoView>(place, ui.engine.outside, 480, 360);
    const Action finish = video.guard([&video, done = Action(owner.guard(std::move(done)))] {
        video.remove();
        done();
    });
    // Counts from here, so the time for loading is part of the 15 seconds.
    const Handle watchdog = video.after(longestVideo, finish);

    video.ready.connect(video, [&ui, &video] {
        video.fadeTo(1, fadeTime, [&ui, &video] {
            video.play();
            video.after(speechDelay, [&ui] { ui.tts.speak("Vindolo"); });
        });
    });
    video.ended.connect(video, [&video, finish] { video.fadeTo(0, fadeTime, finish); });
    video.failed.connect(video, [&ui, &video, finish, watchdog](const QString &message) {
        // The alert waits for the user; the watchdog would otherwise finish behind it.
        watchdog.cancel();
        ui.engine.alerts.show({"Error!", message, {"OK"}}, video, [finish](int) { finish(); });
    });
    // The video player takes a moment to load; the window comes first.
    video.after(2 * Clock::frame, [&ui, &video] { video.load(ui.engine.files.locate(inResources("splash.m4v"))); });
}

} // namespace vindolo::splash
