/*
 * Builds a backing and a touchable slot for each box of the layout, and reports where a touch
 * begins as the slot's index.
 */
#include "components/taker/answers.h"

#include "engine/display/shapes.h"

namespace vindolo {

namespace {
constexpr double backingInset = 2;
}

AnswerSlot::AnswerSlot(Group &parent, QSizeF size, const QColor &ripple)
    : Container(parent, size.width(), size.height()), m_ripple(ripple)
{
    setHitArea(size.width(), size.height()); // also while it is empty
}

void AnswerSlot::highlight()
{
    // The circle starts at size 1 and grows to the slot's longer side, 300 for a slot of 300 by
    // 200; the clipping container cuts off what spills over.
    auto &ripple = add<Circle>({.alpha = 0}, 1, m_ripple);
    ripple.fadeTo(0.1, 200ms);
    ripple.animate({.scale = std::max(width(), height()), .time = 500ms, .easing = Easing::OutSine});
}

Answers::Answers(Group &parent, AnswerLayout layout, const StyleSheet &style) : Group(parent)
{
    for (const QRectF &box : answerBoxes(layout, device())) {
        // Read before the slot is stored, so the first gets index 0 and the name "answer 1".
        const int index = count();
        add<Rect>({}, box.adjusted(backingInset, backingInset, -backingInset, -backingInset),
                  style.color(StyleColor::AnswerBackground));
        auto &slot = add<AnswerSlot>({.x = box.center().x(), .y = box.center().y()}, box.size(),
                                     style.color(StyleColor::QuestionText));
        slot.setName(QString("answer %1").arg(index + 1));
        slot.onTouch([this, index](const Touch &touch) {
            if (touch.phase == Phase::Began)
                touched.emit(index);
            return false;
        });
        m_slots.push_back(&slot);
    }
}

} // namespace vindolo
