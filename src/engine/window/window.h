// The window that shows an engine's stage and feeds it the mouse, fingers and keys.
#pragma once

#include "engine/engine.h"

#include <QTouchEvent>
#include <QWidget>

namespace vindolo {

class Window : public QWidget {
public:
    explicit Window(Engine &engine);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    QPointF toStage(QPointF point) const;
    void flush();
    void sendMouse(const QMouseEvent &event, Phase phase);
    void sendTouches(const QTouchEvent &event);
    void followWindowState();

    Engine &m_engine;
    QSize m_pixels;
    QImage m_canvas; // only on dense screens
    QRegion m_stale;
    QTimer m_flush;
    bool m_isSuspended = false;
    Owner m_owner;
};

} // namespace vindolo
