// What every screen uses around a scene change or a long operation: the activity indicator, the touch blocker, scene
// changes by name, and the layers of the stage.
#pragma once

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/widgets/spinner.h"
#include "library/screens.h"

namespace vindolo {

/// Most moves forward, and most moves back.
inline SceneChange slideLeft(std::any params = {}, Millis time = 600ms)
{
    return {Effect::SlideLeft, time, std::move(params)};
}
inline SceneChange slideRight(std::any params = {}, Millis time = 600ms)
{
    return {Effect::SlideRight, time, std::move(params)};
}

struct Activity {
    std::optional<QString> text;
    std::optional<bool> alignLeft; ///< the middle of the desktop edition's window; unset leaves it where it is
    double dim = 0.65;
};

class Extension {
public:
    explicit Extension(Engine &engine);

    /// Above the scenes, back to front. The start-up cover and the indicator lie over all three, so nothing ever has
    /// to be raised.
    Group &frameLayer() const { return m_frameLayer; }
    Group &menuLayer() const { return m_menuLayer; }
    /// For a screen's own covers of the whole window; it removes them itself.
    Group &frontLayer() const { return m_frontLayer; }

    /// Shows, updates or hides the indicator. It switches the blocker on, and off again once it has faded.
    void setActivityIndicator(bool on, const Activity &activity = {});
    bool showsActivity() const { return m_showsActivity; }
    /// Hides the indicator but keeps touches blocked once it has faded, for a screen that is about to leave: the
    /// scene change, or any other release, lets them through again.
    void hideActivityKeepingBlock();
    /// Takes dimmer and spinner out of sight at once, or brings them back. Out of sight, nothing is blocked.
    void activityIsVisible(bool visible);
    void activityToFront() { activityIsVisible(true); }
    Text &activityText() const { return m_text; }

    /// One flag, not a count: any release ends it.
    void block(bool on);
    bool isBlocked() const { return m_isBlocked; }
    bool canChangeScene() const { return !m_showsActivity && !m_isBlocked; }

    /// Blocks touches for the time of the change.
    void gotoScene(Screen screen, SceneChange change = {});
    void loadScene(Screen screen) { m_engine.scenes.loadScene(nameOf(screen)); }
    void removeScenes(std::initializer_list<Screen> screens);
    std::optional<Screen> currentScreen() const { return screenNamed(m_engine.scenes.currentName()); }
    /// The screen that was shown before the current one.
    std::optional<Screen> formerScreen() const { return screenNamed(m_engine.scenes.previousName()); }
    /// Where the share panel returns; the side menu clears it.
    std::optional<Screen> previousScene;

    /// Fades the start-up cover in; it swallows touches. Calls back when it is opaque.
    void showCover(Owner &owner, Action done);
    /// Fades it out and removes it. Calls back afterwards, or at once when there is none.
    void removeCover(Millis time, Millis delay, Owner &owner, Action done);
    bool hasCover() const { return m_cover != nullptr; }

    /// A spinner like the indicator's, not started.
    Spinner &newSpinner(Group &parent, const Placement &placement) const;
    /// 100 on short screens, else 0: screens move what lies under the header up by it.
    double logoOffset() const { return std::abs(m_engine.device.offsetY()) < 100 ? 100 : 0; }

private:
    Engine &m_engine;
    Group &m_frameLayer;
    Group &m_menuLayer;
    Group &m_frontLayer;
    Group &m_coverLayer;
    Group &m_overlay;
    Ref<Rect> m_marker;
    Rect &m_dimmer;
    Text &m_text;
    Spinner &m_spinner;
    Ref<Rect> m_cover;
    bool m_showsActivity = false;
    bool m_isBlocked = false;
    bool m_keepsBlock = false; ///< the indicator's fade leaves the blocker on
    Handle m_unblock;
    Owner m_owner;
};

} // namespace vindolo
