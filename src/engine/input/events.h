// What fingers, the mouse and the keyboard report. Positions are in the stage's design units.
#pragma once

#include "engine/time/clock.h"

#include <QPointF>
#include <QString>

namespace vindolo {

enum class Phase { Began, Moved, Ended, Cancelled };
enum class Axis { Horizontal, Vertical };

struct Touch {
    Phase phase = Phase::Began;
    int id = 0; ///< tells fingers apart; the mouse is 0
    QPointF position;
    QPointF start;
    Millis time = 0ms;

    QPointF travel() const { return position - start; }
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

struct Tap {
    QPointF position;
    int count = 1; ///< 2 for the second tap of a double tap
};

struct Wheel {
    QPointF position;
    QPointF amount; ///< positive towards the end of the content
    Millis time = 0ms;
};

struct Key {
    int code = 0; ///< a Qt::Key; 0 for composed text
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool isDown = true;
};

} // namespace vindolo
