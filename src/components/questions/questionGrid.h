// The scrolling grid of a quiz's question tiles, followed by the add tile. In edit mode its tiles can be dragged to
// other places. Positions count from 0.
#pragma once

#include "components/questions/questionTile.h"
#include "engine/widgets/scrollView.h"

namespace vindolo {

/// The centre of a position in the grid.
QPointF slotOf(int position);
/// Where a tile belongs that was dragged from its position to a point, in a grid of `count` questions.
int targetSlot(int position, QPointF point, int count);

class QuestionGrid : public ScrollView {
public:
    QuestionGrid(Group &parent, Ui &ui, int count);

    int count() const { return int(m_tiles.size()); }
    QuestionTile &tile(int position) const { return *m_tiles.at(position); }
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);
    /// Fades a tile out, and closes the gap.
    void removeTile(int position);

    /// `count()` for the add tile.
    Signal<int> opened;
    Signal<int> deletePressed;
    /// A drag has ended in which tiles have changed places: from the first position to the second, in the end.
    Signal<int, int> reordered;

private:
    struct Drag {
        int from = 0;
        QPointF grip;
        bool hasMoved = false;
    };

    void listen();
    void drag(QuestionTile &tile, const Touch &touch);
    void makeRoom(QuestionTile &dragged);
    void arrange(const QuestionTile *except = nullptr);
    int positionOf(const QuestionTile &tile) const;

    Ui &m_ui;
    QList<QuestionTile *> m_tiles;
    QuestionTile *m_addTile = nullptr;
    bool m_isEditing = false;
    std::optional<Drag> m_drag;
    Handle m_slotTimer;
    Owner m_touches;
};

} // namespace vindolo
