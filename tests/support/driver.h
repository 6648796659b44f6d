// An engine and a person using it. Things are found by the text that they show or by their name, and are touched
// through the engine's own hit testing, so a covered or blocked control fails the test.
#pragma once

#include "engine/engine.h"
#include "support/standIn.h"

#include <QTemporaryDir>

namespace vindolo::test {

/// A step that cannot be done ends the test, saying what was on screen, with a picture in build/screens/failures/.
class Driver {
public:
    explicit Driver(Rig &rig, Profile profile = Profile::Phone, Settings settings = {});
    /// On a device of one's own making, such as one that prefers another language; the id is made if it has none.
    Driver(Rig &rig, Device device, Settings settings);
    virtual ~Driver();

    Rig &rig;
    StandIn outside{rig};
    Engine &engine() const { return *m_engine; }
    const Device &device() const { return m_engine->device; }
    QString home() const { return m_home.path(); }

    /// Set when a real window shows the stage, and so takes its damage.
    bool paintsItself = false;
    /// Every request that has left, in order.
    QList<HttpRequest> requests;
    /// Those with this method whose address holds the text.
    QList<HttpRequest> sent(const QByteArray &method, const QString &addressPart) const;

    // Looking

    /// What is shown now with this text or name, top to bottom and left to right, also what is scrolled out of view.
    std::vector<Node *> findAll(const QString &label) const;
    /// Waits until the label is shown.
    Node &find(const QString &label, int index = 0);
    /// Waits a while for the label to be shown.
    [[nodiscard]] bool shows(const QString &label);
    /// Waits a while for a text that holds this part.
    [[nodiscard]] bool showsPart(const QString &part);
    /// Waits a while for the label not to be shown.
    [[nodiscard]] bool lacks(const QString &label);
    /// Every text that is shown now.
    QStringList texts() const;
    /// Waits for an alert, which stays on screen.
    Alert alert();
    bool hasAlert() const { return m_engine->alerts.current() != nullptr; }
    QImage picture() const;
    /// Waits for things to settle and saves build/screens/<device>/<name>.png.
    Driver &snap(const QString &name);

    // Acting

    /// Waits until the thing is at rest and can be reached, scrolling to it if need be. Returns its centre.
    QPointF reach(const QString &label, int index = 0);
    QPointF reach(Node &node);
    Driver &tap(const QString &label, int index = 0) { return tapAt(reach(label, index)); }
    Driver &tap(Node &node) { return tapAt(reach(node)); }
    Driver &tapAt(QPointF point) { return holdAt(point, 2 * Clock::frame); }
    Driver &holdAt(QPointF point, Millis time);
    /// Ends at rest, unless it is a fling.
    Driver &drag(QPointF from, QPointF to, Millis time = 300ms, bool flings = false);
    /// Two fingers, each from one point to another.
    Driver &pinch(QLineF first, QLineF second);
    Driver &wheel(QPointF point, double amount);
    /// Types into whatever has the keyboard, once something has; a line break is Return.
    Driver &type(const QString &text);
    /// Types one character a frame from now on, as a quick typist does, whether or not anything has the keyboard yet.
    Driver &typeAtOnce(const QString &text);
    Driver &press(int key, Qt::KeyboardModifiers modifiers = {});
    /// Taps the input with this placeholder or name and replaces its text.
    Driver &fill(const QString &label, const QString &text);
    /// Waits for an alert and taps one of its buttons.
    Driver &answer(const QString &button);
    /// Waits for the web page to have a link with this label, and follows it.
    Driver &followLink(const QString &label);
    Driver &wait(Millis time);

    /// Waits for a condition, and ends the test when it does not come.
    void require(const std::function<bool()> &condition, const QString &what, Millis limit = 20s);

protected:
    /// Replaces the engine by a new one on the same folders, as a restart does.
    void restartEngine(const Device &device, Settings settings);
    Owner m_owner;

private:
    bool isReachable(Node &node);
    void save(const QString &name) const;

    QTemporaryDir m_home;
    std::unique_ptr<Engine> m_engine;
};

} // namespace vindolo::test
