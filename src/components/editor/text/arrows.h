// The frame around the text that is being edited, with its cursor and the handles that widen, move and turn it.
#pragma once

#include "components/editor/shared/drag.h"
#include "components/editor/text/cursorSlider.h"

namespace vindolo {

/// Its parent has the coordinates of the text's surface.
class TextFrame : public Group {
public:
    TextFrame(Group &parent, Ui &ui, TextElement &element);

    TextCursor &cursor() const { return m_cursor; }
    /// Fits the frame to the text.
    void update();
    /// Stops listening, fades out and removes itself.
    void close();

    /// A gesture has ended, and left the frame this wide.
    Signal<double> reshaped;

protected:
    bool collectChildHits(QPointF local, bool isOpaque, std::vector<Ref<Node>> &hits) override;

private:
    Node &addWidthHandle(int side);
    void listenToMoves();
    void listenToTurns();
    void placeHandles();
    void setPose(QPointF position, double rotation);
    void finishGesture();
    /// Lets a drag that begins on one of the host's controls wait until the finger moves, and hands the control the
    /// touch when it lifts without having moved.
    Drag besideControls(Drag drag);
    void handToControl(const Touch &touch);
    Node *controlAt(QPointF onStage) const;

    Owner m_gestures;
    Ui &m_ui;
    Ref<TextElement> m_element;
    Rect &m_moveArea;
    Rect &m_outline;
    TextCursor &m_cursor;
    Node &m_left;
    Node &m_right;
    CursorSlider &m_slider;
    Group &m_rotate;
    Image &m_rotateIcon;
    double m_startWidth = 0;
    double m_startRotation = 0;
    QPointF m_startPosition;
    std::optional<Millis> m_lastTouch;
    Handle m_guideTimer;
};

} // namespace vindolo
