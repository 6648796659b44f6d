/*
 * Plays the person at the device: it finds nodes on the stage by their label, and sends touches,
 * keys and wheel turns to the engine's input. Time passes only through the rig, so each wait runs
 * frames until a condition holds or a limit is reached. Searches walk the shown part of the node
 * tree, and reach() turns a label into a point that a touch can really hit, scrolling if needed. A
 * wait that must succeed goes through require(), which saves a picture and throws. The engine can
 * be replaced during a test, and its signals are then connected anew.
 */
#include "support/driver.h"

#include "engine/widgets/scrollView.h"

#include <QDir>
#include <QLineF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace vindolo::test {

namespace {
// How long shows(), showsPart() and lacks() wait before they give up.
constexpr auto glance = 8s;
// Compared with the opacity multiplied down the tree: a node at 0.2 in a group at 0.2 comes to
// 0.04 and counts as hidden.
constexpr double faintest = 0.05;

// Cuts the node's bounds by the clip of each group around it. At a scroll view the list's own
// bounds take over, so an entry that is scrolled out of sight still counts as in view while its
// list does.
bool isInView(const Node &node)
{
    // The margin keeps a node without width or height from being empty at once. Clips shrink by 2,
    // so mere neighbours do not count: a node that ends at 100 grows to 101, and a clip that
    // starts at 100 begins at 102.
    QRectF bounds = node.contentBounds().adjusted(-1, -1, 1, 1);
    for (const Group *group = node.parent(); group && !bounds.isEmpty(); group = group->parent()) {
        if (dynamic_cast<const ScrollView *>(group))
            bounds = group->contentBounds();
        else if (const auto clip = group->clip())
            bounds &= group->stageTransform().mapRect(*clip).adjusted(2, 2, -2, -2);
    }
    return !bounds.isEmpty();
}

// Visits a parent before its children and a whole branch before the next, an order that findAll()
// relies on. A hidden or too faint group hides everything inside it.
void visitShown(const Group &group, double opacity, const std::function<void(Node &)> &visit)
{
    for (Node *node : group.children()) {
        if (!node->isVisible() || opacity * node->alpha() < faintest)
            continue;
        visit(*node);
        if (const auto *inner = dynamic_cast<const Group *>(node))
            visitShown(*inner, opacity * node->alpha(), visit);
    }
}

/// Whether a touch on the node's centre would be taken by a cover in front of it. A small touch area that lies over
/// a label belongs to that label, and is no cover.
bool isCovered(Node &node)
{
    const QRectF screen = node.device().contentArea();
    const QPointF centre = node.contentBounds().center();
    const auto hits = node.input().nodesAt(centre);
    // The first hit that decides ends the search, so a relative of the node rules out whatever
    // follows it.
    for (Node *hit : hits) {
        if (hit->isInside(node) || node.isInside(*hit))
            return false;
        const QRectF area = hit->contentBounds();
        // On a screen of 1000 by 500, an area that only listens must exceed 200'000 to count as a
        // cover.
        const bool isLarge = area.width() * area.height() > 0.4 * screen.width() * screen.height();
        if (hit->swallowsTouches() || (hit->isListening() && isLarge))
            return true;
    }
    // Where nothing takes touches at all, a tap would be lost, so that counts as covered too.
    return hits.empty();
}

// Moves each unlocked list around the node, so nested lists are scrolled as well, to bring its
// centre to the middle of the visible part.
void scrollTowards(Node &node)
{
    for (Group *group = node.parent(); group; group = group->parent()) {
        auto *list = dynamic_cast<ScrollView *>(group);
        if (!list || list->isLocked())
            continue;
        const QPointF middle = (list->contentBounds() & node.device().contentArea()).center();
        // Offsets run from 0 down to endOffset(). With the offset at 0, the middle at 200 and the
        // node at 500, -300 is wanted; a list that ends at -250 stops there.
        const QPointF wanted =
            list->offset() + list->fromStage(middle) - list->fromStage(node.contentBounds().center());
        list->setOffset(
            {std::clamp(wanted.x(), list->endOffset().x(), 0.0), std::clamp(wanted.y(), list->endOffset().y(), 0.0)});
    }
}

// Only the centre matters, since that is where a touch would land. A node that half shows can
// still count as scrolled away.
bool isScrolledAway(const Node &node)
{
    const QPointF centre = node.contentBounds().center();
    for (const Group *group = node.parent(); group; group = group->parent()) {
        if (dynamic_cast<const ScrollView *>(group)
            && !(group->contentBounds() & node.device().contentArea()).contains(centre))
            return true;
    }
    return false;
}
} // namespace

Driver::Driver(Rig &rig, Profile profile, Settings settings)
    : Driver(rig, {.profile = profile, .country = "DK"}, std::move(settings))
{}

Driver::Driver(Rig &rig, Device device, Settings settings) : rig(rig)
{
    if (device.id.isEmpty())
        device.id = QFileInfo(home()).fileName();
    restartEngine(device, std::move(settings));
    // Connected once for the Driver's lifetime: the callbacks ask for engine() each time, and so
    // follow a restart.
    rig.countingRequests.connect(m_owner,
                                 [this](int &count) { count += engine().http.pending() + engine().network.pending(); });
    rig.frameEnded.connect(m_owner, [this] {
        // No one paints in most tests, so the damage of each frame is taken here instead of piling
        // up.
        if (!paintsItself)
            engine().stage.takeDamage();
    });
}

Driver::~Driver()
{
    // The callbacks hold this Driver, while the rig lives on, so they are disconnected before any
    // member goes.
    m_owner.release();
}

void Driver::restartEngine(const Device &device, Settings settings)
{
    const Device same = device; // may be the old engine's own
    // The old engine goes first, so that two engines never work on the same folders at once.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(
        rig.clock, outside, same, std::move(settings),
        Files::Roots{VINDOLO_BUILD_DIR "/share/vindolo", home() + "/caches", home() + "/temporary"});
    engine().http.sending.connect(m_owner, [this](const HttpRequest &request) {
        requests += request;
        // The record outlives the request, and a kept callback would hold on to whatever it has
        // captured.
        requests.last().onProgress = nullptr;
    });
    engine().stage.pictures().missing.connect(m_owner,
                                              [](const QString &name) { ADD_FAILURE() << "no picture " << name; });
    engine().scenes.undefined.connect(m_owner, [](const QString &name) { ADD_FAILURE() << "no scene " << name; });
}

QList<HttpRequest> Driver::sent(const QByteArray &method, const QString &addressPart) const
{
    QList<HttpRequest> matching = requests;
    matching.removeIf(
        [&](const HttpRequest &each) { return each.method != method || !each.address.contains(addressPart); });
    return matching;
}

// A label matches either the text shown or the node's name. A match inside the one found just
// before is dropped, which works because descendants are visited right after their parent.
std::vector<Node *> Driver::findAll(const QString &label) const
{
    std::vector<Node *> found;
    visitShown(engine().stage.top(), 1, [&](Node &node) {
        // A named input and its placeholder are one thing.
        if ((node.shownText() == label || node.name() == label) && isInView(node)
            && (found.empty() || !node.isInside(*found.back())))
            found.push_back(&node);
    });
    // Sorts in reading order, which gives an index its meaning. Whole pixels keep a row together:
    // centres at heights 100.2 and 100.4 both become 100, and the left one comes first.
    std::ranges::stable_sort(found, {}, [](const Node *node) {
        const QPoint centre = node->contentBounds().center().toPoint();
        return std::pair(centre.y(), centre.x());
    });
    return found;
}

Node &Driver::find(const QString &label, int index)
{
    // The index counts from 0, so index 1 waits until two matches are shown.
    require([&] { return int(findAll(label).size()) > index; }, '"' + label + "\" to be shown");
    return *findAll(label)[index];
}

bool Driver::shows(const QString &label)
{
    return rig.until([&] { return !findAll(label).empty(); }, glance);
}

bool Driver::showsPart(const QString &part)
{
    return rig.until([&] { return !texts().filter(part).isEmpty(); }, glance);
}

// Succeeds the moment the label is absent, even if it has not appeared yet. It cannot show that
// something stays away.
bool Driver::lacks(const QString &label)
{
    return rig.until([&] { return findAll(label).empty(); }, glance);
}

QStringList Driver::texts() const
{
    QStringList shown;
    visitShown(engine().stage.top(), 1, [&](const Node &node) {
        if (!node.shownText().isEmpty() && isInView(node))
            shown += node.shownText();
    });
    return shown;
}

Alert Driver::alert()
{
    require([&] { return hasAlert(); }, "an alert", 120s);
    return *engine().alerts.current();
}

QImage Driver::picture() const
{
    QImage image(device().screenSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    engine().stage.paint(painter, image.rect(), true);
    return image;
}

void Driver::save(const QString &name) const
{
    const QFileInfo file(VINDOLO_BUILD_DIR "/screens/" + name + ".png");
    EXPECT_TRUE(QDir().mkpath(file.path()) && picture().save(file.filePath(), nullptr, 80));
}

Driver &Driver::snap(const QString &name)
{
    rig.settle();
    save(nameOf(device().profile) + '/' + name);
    return *this;
}

void Driver::require(const std::function<bool()> &condition, const QString &what, Millis limit)
{
    // The limit is measured on the rig's clock. What follows is for a wait in vain, and ends the
    // test's chain of steps by throwing.
    if (rig.until(condition, limit))
        return;
    const auto *test = testing::UnitTest::GetInstance()->current_test_info();
    // The name of a parameterized test contains slashes, which would make folders of its picture's
    // name.
    const QString name = "failures/" + QString(test ? test->name() : "setup").replace('/', '-');
    save(name);
    // All four texts go into one arg() call, so a percent sign in the shown texts is not taken for
    // a place marker.
    throw std::runtime_error(QString("waited in vain for %1 on \"%2\" (see screens/%3.png); shown: %4")
                                 .arg(what, engine().scenes.currentName(), name, texts().join(" | "))
                                 .toStdString());
}

bool Driver::isReachable(Node &node)
{
    if (engine().scenes.isChanging())
        return false;
    // With an alert up, the page behind it is left where it is.
    if (!hasAlert() && (isScrolledAway(node) || isCovered(node)))
        scrollTowards(node);
    // Frames pass below, and the node may be deleted meanwhile, so it is looked at again only
    // through this reference.
    const Ref<Node> watched = node;
    const QPointF before = node.contentBounds().center();
    if (isCovered(node))
        return false;
    // A node that moves during these two frames is still sliding, and a touch aimed at it could
    // miss. The caller then simply tries again.
    rig.wait(2 * Clock::frame);
    return watched && node.isShown() && node.contentBounds().center() == before && !isCovered(node);
}

QPointF Driver::reach(Node &node)
{
    const Ref<Node> watched = node;
    require([&] { return watched && isReachable(*watched); },
            '"' + node.name() + node.shownText() + "\" to be within reach");
    return node.contentBounds().center();
}

QPointF Driver::reach(const QString &label, int index)
{
    QPointF centre;
    const auto isFound = [&] {
        // Without a position, the first that can be reached is meant: the alert's button rather than the one behind.
        const std::vector<Node *> found = findAll(label);
        // The index is capped at the number found: with three matches and index 5 the range is
        // empty, and the search goes on. References are kept, as trying a candidate lets frames
        // pass.
        const std::vector<Ref<Node>> candidates(found.begin() + std::min<qsizetype>(index, std::ssize(found)),
                                                found.end());
        for (const Ref<Node> &node : candidates) {
            // A covered candidate is passed over when there are others to try, unless the caller
            // asked for a position or the node can be scrolled to.
            if (node && (isScrolledAway(*node) || !isCovered(*node) || index > 0 || candidates.size() == 1)) {
                if (isReachable(*node)) {
                    centre = node->contentBounds().center();
                    return true;
                }
                // Without an alert, the first suitable candidate is the one meant, and it is tried
                // again later. With one, the search moves on to the next, which may be the alert's
                // own button.
                if (!hasAlert())
                    return false;
            }
        }
        return false;
    };
    require(isFound, '"' + label + "\" to be within reach");
    return centre;
}

Driver &Driver::holdAt(QPointF point, Millis time)
{
    engine().stage.input().touch(Phase::Began, 0, point);
    rig.wait(time);
    engine().stage.input().touch(Phase::Ended, 0, point);
    return wait(Clock::frame);
}

Driver &Driver::drag(QPointF from, QPointF to, Millis time, bool flings)
{
    Input &input = engine().stage.input();
    // Even a drag shorter than a frame makes one move, and the last move lands exactly on the end
    // point.
    const auto steps = std::max<qint64>(time / Clock::frame, 1);
    input.touch(Phase::Began, 0, from);
    for (int step = 1; step <= steps; ++step) {
        rig.wait(Clock::frame);
        input.touch(Phase::Moved, 0, from + (to - from) * step / steps);
    }
    // Resting before the release takes the speed out of the gesture, so that it does not become a
    // fling.
    rig.wait(flings ? 0ms : 150ms);
    input.touch(Phase::Ended, 0, to);
    return wait(Clock::frame);
}

Driver &Driver::pinch(QLineF first, QLineF second)
{
    constexpr int steps = 12;
    // Step 0 begins, steps 1 to 12 move, and step 13 ends. The share of the way is capped at 1, so
    // the fingers lift where they last were.
    for (int step = 0; step <= steps + 1; ++step) {
        const Phase phase = step == 0 ? Phase::Began : step <= steps ? Phase::Moved : Phase::Ended;
        const double along = std::min(double(step) / steps, 1.0);
        engine().stage.input().touch(phase, 1, first.pointAt(along));
        engine().stage.input().touch(phase, 2, second.pointAt(along));
        rig.wait(Clock::frame);
    }
    return *this;
}

Driver &Driver::wheel(QPointF point, double amount)
{
    engine().stage.input().wheel(point, {0, amount});
    return wait(Clock::frame);
}

Driver &Driver::type(const QString &text)
{
    // A field may take the keyboard some frames after the tap. typeAtOnce() skips this wait and
    // sends the keys wherever they go.
    require([&] { return engine().stage.input().keyboardFocus() != nullptr; }, "something to take the keyboard");
    return typeAtOnce(text);
}

Driver &Driver::typeAtOnce(const QString &text)
{
    // Goes by whole characters as a reader sees them, so a letter with a combining accent is sent
    // as one key event. A newline becomes the Return key.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; characters.toNextBoundary() > 0; from = characters.position()) {
        const QString character = text.mid(from, characters.position() - from);
        if (character == "\n")
            press(Qt::Key_Return);
        else
            engine().stage.input().key({.text = character});
        rig.wait(Clock::frame);
    }
    return *this;
}

Driver &Driver::press(int key, Qt::KeyboardModifiers modifiers)
{
    for (const bool isDown : {true, false})
        engine().stage.input().key({.code = key, .modifiers = modifiers, .isDown = isDown});
    return wait(Clock::frame);
}

Driver &Driver::fill(const QString &label, const QString &text)
{
    // Typing nothing merely waits for the keyboard focus. Selecting all and deleting then removes
    // an old text, so the new one replaces it instead of being added.
    return tap(label).type({}).press(Qt::Key_A, Qt::ControlModifier).press(Qt::Key_Backspace).type(text);
}

Driver &Driver::answer(const QString &button)
{
    // Waits for the alert first, lest a button of the same label on the page be tapped.
    alert();
    return tap(button);
}

Driver &Driver::followLink(const QString &label)
{
    // The page may not be open yet, or may still lack the link, so both are waited for.
    require([&] { return outside.page && !outside.page->link(label).isEmpty(); }, "the link \"" + label + '"');
    outside.page->load(outside.page->link(label));
    return wait(4 * Clock::frame);
}

Driver &Driver::wait(Millis time)
{
    rig.wait(time);
    return *this;
}

} // namespace vindolo::test
