/*
 * Runs changes of scene one at a time through a queue. gotoScene() queues a change, and
 * runQueued() completes the one in progress before run() starts the next. run() does the first
 * half at once and leaves the second in `m_completion`, which either the end of the tween or the
 * next change calls. `m_isBusy` is set while phases run, so that a request made from inside one is
 * only queued.
 */
#include "engine/scenes/sceneManager.h"

#include "engine/input/input.h"

namespace vindolo {

namespace {
/// Where the new scene starts; the old one leaves by the opposite side.
QPointF entryOf(Effect effect, const Device &device)
{
    // On a device 800 wide, SlideLeft starts the new scene at (800, 0), and the old one ends at
    // (-800, 0).
    switch (effect) {
    case Effect::None: break;
    case Effect::SlideLeft: return {device.width(), 0};
    case Effect::SlideRight: return {-device.width(), 0};
    case Effect::SlideUp: return {0, device.height()};
    case Effect::SlideDown: return {0, -device.height()};
    }
    return {};
}
} // namespace

Scene::Scene(Group &parent) : Group(parent)
{
    setVisible(false);
    setClip(device().contentArea());
}

void Scene::retire()
{
    // The hook comes first, while the scene's children and listeners are still there to be used.
    willDestroy();
    m_whileShown.release();
    Group::retire();
}

SceneManager::SceneManager(Group &parent) : m_layer(parent.add<Group>())
{
    m_layer.setMovesChildren(true);
}

void SceneManager::define(const QString &name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

Scene *SceneManager::scene(const QString &name) const
{
    const auto found = m_scenes.find(name);
    return found == m_scenes.end() ? nullptr : found->second.get();
}

Scene *SceneManager::loadScene(const QString &name)
{
    if (!scene(name) && isDefined(name))
        m_scenes[name] = m_factories[name](m_layer);
    return scene(name);
}

void SceneManager::removeScene(const QString &name)
{
    Scene *doomed = scene(name);
    // The name is free at once, so the next loadScene() builds a new scene even while the old one
    // is still on screen.
    m_scenes.erase(name);
    if (doomed && (doomed->isVisible() || doomed == m_shown))
        m_doomed.emplace_back(doomed);
    else if (doomed)
        doomed->remove();
}

void SceneManager::gotoScene(const QString &name, SceneChange change)
{
    if (!isDefined(name))
        return undefined.emit(name);
    m_queued.emplace_back(name, std::move(change));
    runQueued();
}

void SceneManager::runQueued()
{
    // Scenes ask for changes from within their phases; those wait until the phases in hand have all been run.
    if (std::exchange(m_isBusy, true))
        return;
    while (!m_queued.empty()) {
        complete();
        auto [name, change] = std::move(m_queued.front());
        // Taken off the queue before it runs, since the phases may append to the queue.
        m_queued.pop_front();
        run(name, std::move(change));
    }
    m_isBusy = false;
}

bool SceneManager::slides(const QString &name, const SceneChange &change) const
{
    return change.effect != Effect::None && m_shown && name != m_current;
}

void SceneManager::run(const QString &name, SceneChange change)
{
    const Ref<Scene> leaving = m_shown;
    if (leaving) {
        if (const Node *typing = leaving->input().keyboardFocus(); typing && typing->isInside(*leaving))
            leaving->input().dismissKeyboard();
        leaving->m_isCurrent = false;
        // Released before willHide(), so whatever the scene tied to its showing has ended when the
        // hook runs.
        leaving->m_whileShown.release();
        leaving->willHide();
    }
    const auto putAway = [this, leaving] {
        if (!leaving)
            return;
        leaving->setVisible(false);
        leaving->setPosition(0, 0);
        // In a slide `m_shown` is already the entering scene and must stay; otherwise it is
        // cleared here, before didHide().
        if (m_shown == leaving.get())
            m_shown = {};
        leaving->didHide();
        if (std::erase_if(m_doomed, [&](const auto &doomed) { return doomed.get() == leaving.get(); }) > 0)
            leaving->remove();
    };

    // Must be decided before `m_current` changes, because slides() compares the name with it.
    const bool slides = this->slides(name, change);
    if (name != m_current)
        m_previous = std::exchange(m_current, name);
    // Without a slide the old scene is gone before the new one is loaded. Going to the current
    // scene therefore hides and shows it again, and builds it anew if it was removed meanwhile.
    if (!slides)
        putAway();

    const Ref<Scene> entering = m_shown = loadScene(name);
    const QPointF entry = slides ? entryOf(change.effect, m_layer.device()) : QPointF();
    entering->m_params = std::move(change.params);
    entering->m_isCurrent = true;
    entering->toFront();
    entering->setPosition(entry);
    entering->setVisible(true);
    m_layer.setClip(slides ? std::optional(m_layer.device().contentArea()) : std::nullopt);
    willShow.emit(name);
    entering->willShow();

    // For a slide this is where the old scene is put away; didHide() thus still comes before the
    // new scene's didShow().
    m_completion = [=, this] {
        m_layer.setClip(std::nullopt);
        if (slides)
            putAway();
        if (entering) {
            entering->setPosition(0, 0);
            entering->didShow();
        }
        didShow.emit(name);
    };
    const auto step = [=](double progress) {
        // With an entry of (800, 0) and progress 0.25 the old scene is at -200 and the new one at
        // 600, edge to edge.
        if (slides && leaving && entering) {
            leaving->setPosition(-entry * progress);
            entering->setPosition(entry * (1 - progress));
        }
    };
    const auto arrive = [this] {
        // Marked busy so that changes asked for in didHide() or didShow() wait; it has to be
        // cleared again before runQueued(), which returns at once when busy.
        m_isBusy = true;
        complete();
        m_isBusy = false;
        runQueued();
    };
    // A change without a slide also goes through the tween, with no duration, so didShow() comes
    // with a later frame and not within gotoScene().
    m_layer.clock().tween(
        m_slide, {.time = slides ? change.time : 0ms, .easing = Easing::OutQuad, .onStep = step, .onComplete = arrive});
}

void SceneManager::complete()
{
    // Ends the tween first, so a change that is cut short cannot arrive a second time. The
    // completion is taken out before it is called, so isChanging() is already false inside it.
    m_slide.release();
    if (const Action completion = std::exchange(m_completion, nullptr))
        completion();
}

} // namespace vindolo
