// The replies on a wall. A long thread shows only its newest messages until it is expanded.
#pragma once

#include "components/walls/look.h"
#include "data/wall.h"

namespace vindolo {

/// Its origin is its top-left corner.
class Thread : public Group {
public:
    Thread(Group &parent, Ui &ui, std::vector<WallMessage> messages);

    /// Appends a reply that was just sent; touches are blocked until the thread has grown.
    void addMessage(const QString &name, const QString &text);
    QString words() const { return textsOf(m_messages); }
    QRectF localBounds() const override { return m_background.boundsInParent(); }

    /// In every frame in which its height changes.
    Signal<> resized;

private:
    void append(const QString &name, const QString &text);
    void addToggle();
    void grow(Millis delay);
    void layOut(double visibleHeight, double bottom);
    void showCount();

    Ui &m_ui;
    const WallLook &m_look;
    Rect &m_background;
    Group &m_window;
    Group &m_messages;
    Text &m_title;
    Text *m_toggle = nullptr;
    std::vector<double> m_tops; ///< of the messages
    double m_fullHeight = 0;
    double m_collapsedHeight = 0;
    double m_visibleHeight = 0;
    double m_visibleBottom = 0; ///< the point of the messages that lies at the window's lower edge
    qsizetype m_hiddenCount = 0;
    bool m_isExpanded = false;
};

} // namespace vindolo
