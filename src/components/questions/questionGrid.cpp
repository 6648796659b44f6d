/*
 * Keeps the questions in m_tiles in their order on screen, with the add tile apart, and derives
 * places, names and reported positions from that list. A drag changes the list while the finger is
 * still down, and arrange() slides the other tiles to their slots; the outcome is reported once,
 * at the end. listen() swaps the touch handlers between opening and dragging.
 */
#include "components/questions/questionGrid.h"

namespace vindolo {

namespace {
constexpr int columns = 3;
constexpr QPointF firstSlot{148, 177};
constexpr QPointF pitch{252, 320};
constexpr double tileHeight = QuestionTile::pictureSize.height() * QuestionTile::pictureScale;
constexpr auto slotDelay = 100ms; // the finger must rest this long before the others make room

QRectF areaOn(const Device &device)
{
    return {device.offsetX(), headerHeight, Device::designWidth, device.height() - headerHeight - buttonBarHeight};
}
} // namespace

QPointF slotOf(int position)
{
    // Position 4 lies in row 1, column 1, so at x = 148 + 252 = 400 and y = 177 + 320 = 497.
    const int row = position / columns;
    return firstSlot + QPointF(pitch.x() * (position % columns), pitch.y() * row);
}

int targetSlot(int position, QPointF point, int count)
{
    for (int first = 0; first < count; first += columns) {
        // A tile is 290.5 high and the rows are 320 apart, so a point in the narrow strip between
        // two rows matches neither, and the tile keeps its position.
        if (std::abs(point.y() - slotOf(first).y()) > tileHeight / 2)
            continue;
        const int last = std::min(first + columns, count) - 1;
        // The dragged tile is alone in its row and has nothing there to change places with.
        if (first == last && first == position)
            break;
        if (point.x() < slotOf(first).x())
            return first;
        if (point.x() >= slotOf(last).x())
            return last;
        // The tile goes before the first other one whose centre lies right of the point. Taking it
        // out moves later tiles down by one, hence other - 1. With six questions and a point at x
        // = 500 in the first row, tile 2 at 652 is found: a tile from position 0 gets 1, one from
        // position 5 gets 2.
        for (int other = first; other <= last; ++other) {
            if (other != position && slotOf(other).x() > point.x())
                return position < other ? other - 1 : other;
        }
    }
    return position;
}

QuestionGrid::QuestionGrid(Group &parent, Ui &ui, int count) : ScrollView(parent, areaOn(parent.device())), m_ui(ui)
{
    // Makes one tile more than there are questions; the last becomes the add tile and leaves
    // m_tiles, which count() relies on.
    for (int position = 0; position <= count; ++position) {
        auto &added =
            content().add<QuestionTile>({.x = slotOf(position).x(), .y = slotOf(position).y()}, ui,
                                        position < count ? QuestionTile::Kind::Question : QuestionTile::Kind::Add);
        // The position is looked up at the press, since tiles change places.
        added.deletePressed.connect(added, [this, &added] { deletePressed.emit(positionOf(added)); });
        m_tiles.append(&added);
    }
    m_addTile = m_tiles.takeLast();
    m_addTile->setName("add question");
    arrange();
    listen();
}

int QuestionGrid::positionOf(const QuestionTile &tile) const
{
    // Gives -1 for a tile that removeTile() has taken out and that is still fading.
    return &tile == m_addTile ? count() : int(m_tiles.indexOf(&tile));
}

void QuestionGrid::setEditing(bool editing)
{
    if (std::exchange(m_isEditing, editing) == editing)
        return;
    for (QuestionTile *each : m_tiles + QList{m_addTile})
        each->setEditing(editing);
    listen();
}

void QuestionGrid::listen()
{
    m_touches.release();
    if (m_isEditing) {
        for (QuestionTile *each : m_tiles) {
            each->onTouch(m_touches, [this, each](const Touch &touch) {
                drag(*each, touch);
                return true;
            });
        }
        return;
    }
    for (QuestionTile *each : m_tiles + QList{m_addTile}) {
        each->onPress(m_touches, {.pressed =
                                      [this, each] {
                                          m_ui.sfx.play(Sound::button1);
                                          each->setPressed(true);
                                      },
                                  .released =
                                      [this, each] {
                                          each->setPressed(false);
                                          if (positionOf(*each) >= 0)
                                              opened.emit(positionOf(*each));
                                      },
                                  .cancelled = [each] { each->setPressed(false); }});
    }
}

void QuestionGrid::drag(QuestionTile &tile, const Touch &touch)
{
    const QPointF finger = content().fromStage(touch.position);
    if (touch.phase == Phase::Began && positionOf(tile) >= 0) {
        input().setFocus(touch, &tile);
        m_drag = Drag{.from = positionOf(tile), .grip = finger - tile.position()};
        tile.stopAnimations();
        tile.toFront();
        return;
    }
    if (!m_drag)
        return;

    // Each further touch event ends the wait, and a move starts it anew, so the others make room
    // only under a resting finger.
    m_slotTimer.cancel();
    if (touch.phase == Phase::Moved) {
        tile.setPosition(finger - m_drag->grip);
        m_slotTimer = tile.after(slotDelay, [this, &tile] { makeRoom(tile); });
        return;
    }

    // The end of a touch does not wait for the timer. arrange() passes over the dragged tile,
    // which is therefore sent to its slot here.
    makeRoom(tile);
    const Drag ended = *std::exchange(m_drag, std::nullopt);
    const int to = positionOf(tile);
    tile.animate({.x = slotOf(to).x(), .y = slotOf(to).y(), .time = 150ms, .easing = Easing::OutQuad});
    if (ended.hasMoved)
        reordered.emit(ended.from, to);
}

void QuestionGrid::makeRoom(QuestionTile &dragged)
{
    const int position = positionOf(dragged);
    const int target = targetSlot(position, dragged.position(), count());
    if (target == position || !m_drag)
        return;
    m_tiles.move(position, target);
    m_drag->hasMoved = true;
    arrange(&dragged);
}

void QuestionGrid::removeTile(int position)
{
    // The tile leaves the list at once, so count() is lower already during the fade; the gap
    // closes after it.
    QuestionTile *gone = m_tiles.takeAt(position);
    gone->fadeTo(0, 100ms, [this, gone] {
        gone->remove();
        arrange();
        clock().after(200ms, *this, [this] { settle(); });
    });
}

void QuestionGrid::arrange(const QuestionTile *except)
{
    for (QuestionTile *each : m_tiles + QList{m_addTile}) {
        const int position = positionOf(*each);
        if (each != m_addTile)
            each->setName(QString("question %1").arg(position + 1));
        const QPointF slot = slotOf(position);
        if (each == except || each->position() == slot)
            continue;
        each->stopAnimations();
        each->animate({.x = slot.x(), .y = slot.y(), .time = 200ms, .easing = Easing::InOutQuad});
    }
    // Adds 177 below the centre of the add tile: 4 questions give 497 + 177 = 674.
    setScrollHeight(slotOf(count()).y() + firstSlot.y());
}

} // namespace vindolo
