// The two to four answer slots of a question, in one of the answer layouts.
#pragma once

#include "data/answerLayouts.h"
#include "engine/display/group.h"

namespace vindolo {

/// A clipping box, named "answer 1" to "answer 4". Its picture goes in first, and its marks afterwards.
class AnswerSlot : public Container {
public:
    AnswerSlot(Group &parent, QSizeF size, const QColor &ripple);

    /// Pictures are a little larger than the slot, so that no edge of theirs shows.
    QSizeF pictureSize() const { return size() + QSizeF(8, 8); }
    /// The ripple that spreads from a pick.
    void highlight();

private:
    QColor m_ripple;
};

/// Its x is the content area's, and its origin's y is the middle of the answer area.
class Answers : public Group {
public:
    Answers(Group &parent, AnswerLayout layout, const StyleSheet &style);

    int count() const { return int(m_slots.size()); }
    AnswerSlot &slot(int index) const { return *m_slots.at(std::size_t(index)); }

    /// A touch has begun on this slot. The touch travels on.
    Signal<int> touched;

private:
    std::vector<AnswerSlot *> m_slots;
};

} // namespace vindolo
