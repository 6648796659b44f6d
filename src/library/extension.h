// What every screen uses around a scene change or a long operation: the activity indicator, the touch blocker, scene
// changes by name, and the layers of the stage.
#pragma once

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/widgets/spinner.h"
#include "library/screens.h"

#include <deque>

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

/// One share of the touch blocker: touches are blocked while any share is held. A share is given back when it is
/// released, assigned over or destroyed, and never twice.
class TouchHold {
public:
    TouchHold() = default;
    TouchHold(TouchHold &&other) noexcept : m_count(std::exchange(other.m_count, {})) {}
    TouchHold &operator=(TouchHold &&other) noexcept;
    TouchHold(const TouchHold &) = delete;
    TouchHold &operator=(const TouchHold &) = delete;
    ~TouchHold() { release(); }

    void release();
    bool isHeld() const { return !m_count.expired(); }

private:
    friend class Extension;
    struct Count {
        int holds = 0;
        Action changed;
    };
    explicit TouchHold(const std::shared_ptr<Count> &count);

    std::weak_ptr<Count> m_count;
};

struct Activity {
    std::optional<QString> text;
    std::optional<bool> alignLeft; ///< the middle of the desktop edition's window; unset leaves it where it is
    double dim = 0.65;
};

class Extension {
public:
    explicit Extension(Engine &engine);
    /// Its own shares go with it, while the indicator they would update may have gone already.
    ~Extension();
    Q_DISABLE_COPY_MOVE(Extension)

    /// Above the scenes, back to front. The start-up cover and the indicator lie over all three, so nothing ever has
    /// to be raised.
    Group &frameLayer() const { return m_frameLayer; }
    Group &menuLayer() const { return m_menuLayer; }
    /// For a screen's own covers of the whole window; it removes them itself.
    Group &frontLayer() const { return m_frontLayer; }

    /// Shows, updates or hides the indicator. It holds touches from its showing until it has faded.
    void setActivityIndicator(bool on, const Activity &activity = {});
    bool showsActivity() const { return m_showsActivity; }
    /// Takes dimmer and spinner out of sight at once, or brings them back. Out of sight, nothing is blocked.
    void activityIsVisible(bool visible);
    void activityToFront() { activityIsVisible(true); }
    Text &activityText() const { return m_text; }

    /// A share of its own for whoever must keep touches away across the steps of others: the indicator, the blocking
    /// transitions and the scene changes each hold one of their own too, so none of them lets touches through early.
    [[nodiscard]] TouchHold holdTouches();
    /// The current screen's own share, for its steps that end in the same screen or in a scene change: taking it
    /// twice holds it once, and the next scene change takes it over.
    void block(bool on);
    bool isBlocked() const { return m_count->holds > 0; }
    bool canChangeScene() const { return !m_showsActivity && !isBlocked(); }

    /// Holds touches until the change has shown, and a change that does not slide for its time; with them the share
    /// that the screen held by `block`.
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
    void applyBlock();

    bool m_showsActivity = false;
    std::shared_ptr<TouchHold::Count> m_count = std::make_shared<TouchHold::Count>();
    TouchHold m_screenHold;          ///< the one that `block` switches
    TouchHold m_stageHold;           ///< while blocking transitions run
    TouchHold m_activityHold;        ///< from the indicator's showing until it has faded
    std::deque<TouchHold> m_changes; ///< one for each scene change that has not shown yet, oldest first
    Owner m_owner;
};

} // namespace vindolo
