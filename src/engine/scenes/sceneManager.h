// Screens, and the changes between them. A scene is built when it is first needed and kept until it is removed.
#pragma once

#include "engine/display/group.h"

#include <any>
#include <deque>
#include <map>

namespace vindolo {

enum class Effect { None, SlideLeft, SlideRight, SlideUp, SlideDown };

struct SceneChange {
    Effect effect = Effect::None;
    Millis time = 500ms;
    std::any params; ///< a struct that the next scene knows
};

/// A scene builds itself in its constructor, in stage coordinates. It is clipped to the content area, unless it
/// calls setClip itself.
class Scene : public Group {
public:
    explicit Scene(Group &parent);

    /// Owns what must end when the scene starts to hide: its listeners, timers and requests.
    Owner &whileShown() { return m_whileShown; }
    /// From the start of showing until the start of hiding.
    bool isCurrent() const { return m_isCurrent; }

protected:
    /// The parameters of the change that showed the scene last; null when there were none of this type.
    template <class Params>
    const Params *params() const
    {
        return std::any_cast<Params>(&m_params);
    }

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void willDestroy() {}

    void retire() override;

private:
    friend class SceneManager;

    Owner m_whileShown;
    std::any m_params;
    bool m_isCurrent = false;
};

class SceneManager {
public:
    using Factory = std::function<Scene &(Group &parent)>;

    explicit SceneManager(Group &parent);

    void define(const QString &name, Factory factory);
    bool isDefined(const QString &name) const { return m_factories.contains(name); }

    /// The old scene starts to hide, the new one starts to show, they slide, the old has hidden, the new has shown.
    /// A change that is still sliding is completed first.
    void gotoScene(const QString &name, SceneChange change = {});
    /// Builds a scene without showing it.
    Scene *loadScene(const QString &name);
    /// Drops a kept scene. One that is on screen goes as soon as it has hidden.
    void removeScene(const QString &name);

    /// Whether a change to this scene, asked for now, would slide: not to the scene on screen, nor as the first.
    bool slides(const QString &name, const SceneChange &change) const;

    Scene *scene(const QString &name) const;
    const QString &currentName() const { return m_current; }
    const QString &previousName() const { return m_previous; }
    bool isChanging() const { return m_completion != nullptr; }

    Signal<const QString &> willShow;
    Signal<const QString &> didShow;
    Signal<const QString &> undefined; ///< a scene was asked for that nobody has defined

private:
    void run(const QString &name, SceneChange change);
    void complete();
    void runQueued();

    Group &m_layer;
    std::map<QString, Factory> m_factories;
    std::map<QString, Ref<Scene>> m_scenes;
    std::vector<Ref<Scene>> m_doomed;
    QString m_current;
    QString m_previous;
    Ref<Scene> m_shown;
    Action m_completion;
    std::deque<std::pair<QString, SceneChange>> m_queued;
    bool m_isBusy = false;
    Owner m_slide;
};

} // namespace vindolo
