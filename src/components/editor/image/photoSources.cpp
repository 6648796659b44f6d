/*
 * Fetches one photo from the device and passes it to the caller's callback. Both sources report
 * through delivery(), which sorts the outcomes; library() also wraps it in a dim over the screen.
 */
#include "components/editor/image/photoSources.h"

namespace vindolo::photoSources {

namespace {
constexpr double dimAlpha = 0.4;
constexpr auto dimTime = 200ms;

// Calls onPicture for a delivered photo and alerts for an unreadable one. Other outcomes, such as
// a cancelled choice, pass without a word.
Photos::Done delivery(Ui &ui, const Owner &owner, OnPicture onPicture)
{
    return owner.guard([&ui, onPicture = std::move(onPicture)](const PhotoResult &result) {
        if (result.outcome == PhotoResult::Outcome::Delivered)
            onPicture(result.picture);
        else if (result.outcome == PhotoResult::Outcome::Unreadable)
            ui.dialogs.alert("warning", "error_downloading_image");
    });
}
} // namespace

void camera(Ui &ui, Owner &owner, OnPicture onPicture)
{
    if (ui.engine.photos.hasCamera())
        ui.engine.photos.capture(owner, delivery(ui, owner, std::move(onPicture)));
    else if (ui.device.isAndroid())
        ui.dialogs.alert("warning", "no_camera");
    else
        ui.dialogs.askForAccess("allow_camera_instructions_ios");
}

void library(Ui &ui, Owner &owner, OnPicture onPicture)
{
    // The dim owns the whole errand, so that it lifts even when the caller has gone by then.
    auto &dim = ui.extension.frontLayer().add<Rect>({.alpha = 0}, ui.device.visibleArea(), black);
    dim.setSwallowsTouches(true);
    // Lifts the dim first and then delivers, so each path that ends here clears the screen,
    // whatever the outcome.
    const auto finish = [&dim, deliver = delivery(ui, owner, std::move(onPicture))](const PhotoResult &result) {
        dim.animate({.alpha = 0, .time = dimTime, .block = true}, [&dim] { dim.remove(); });
        deliver(result);
    };
    dim.animate({.alpha = dimAlpha, .time = dimTime, .block = true}, [&ui, &dim, finish] {
        if (ui.engine.photos.hasLibrary())
            return ui.engine.photos.pick(dim, finish);
        if (!ui.device.isAndroid())
            ui.dialogs.askForAccess("allow_library_instructions_ios");
        // No picker was opened, so nothing else would call finish; the empty result is there to
        // lift the dim.
        finish({});
    });
}

} // namespace vindolo::photoSources
