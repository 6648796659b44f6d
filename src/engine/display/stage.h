// The tree of everything on screen, in design units. It knows which areas have changed, so that nothing is painted
// while nothing moves.
#pragma once

#include "engine/display/group.h"
#include "engine/display/layers.h"
#include "engine/display/pictures.h"
#include "engine/input/input.h"

namespace vindolo {

class Button;
class Image;
class TextInput;

/// The whole pixels nearest to a rectangle; neighbours that touch still touch.
QRect snapped(const QRectF &rect);

class Stage {
public:
    Stage(Clock &clock, const Device &device, Files &files);
    ~Stage();

    Clock &clock() const { return m_clock; }
    const Device &device() const { return m_device; }
    Input &input() { return m_input; }
    Pictures &pictures() { return m_pictures; }

    /// Where the application draws.
    Group &root() const { return *m_root; }
    /// Above all of that: alerts and the other views that belong to the system.
    Group &system() const { return *m_system; }
    Group &top() const { return *m_top; }
    /// Removes and destroys every node, at once.
    void clear();

    void setBackground(const QColor &color);
    /// Fits the visible area into a window of this many pixels.
    void setViewport(QSize pixels);
    QTransform toPixels() const { return m_toPixels; }
    double pixelsPerUnit() const { return m_toPixels.m11(); }

    /// The areas, in pixels, that have changed since the last call.
    QList<QRect> takeDamage();
    void paint(QPainter &painter, const QRect &area, bool isFinal = false) const;
    /// What an area of the stage looks like, system views aside.
    QImage capture(const QRectF &area, QSize pixels) const;
    /// One node alone, over a plain background, stretched to the size given.
    QImage capture(const Node &node, QSize pixels, const QColor &background = transparent) const;
    /// Covers the group with a still picture of itself, pixel for pixel as the window shows it now, as its topmost
    /// child. The picture spans the whole window, over a plain background.
    Image &coverWithStill(Group &group, const QColor &background) const;
    QRectF windowArea() const;

    /// Gives back the memory of pictures that are not in view or near it.
    void reclaim();

    Signal<> damaged;         ///< there is something to take with takeDamage
    Signal<> blockingStarted; ///< a blocking transition has started
    Signal<> blockingEnded;   ///< the last one has completed or was cancelled
    Signal<Button &> buttonCreated;
    Signal<TextInput &> textInputCreated;

    /// The system's clipboard, for text inputs.
    std::function<QString()> readClipboard;
    std::function<void(const QString &)> writeClipboard;

private:
    friend class Node;
    friend class Group;

    void noteChange(Node &node, bool wasPainted);
    void damageWhereShown(const Node &node);
    /// Where the window paints a node, with the render opacity of its parent in and its own out.
    QTransform paintedTransform(const Node &node, double &opacity) const;
    void bury(std::unique_ptr<Node> node);
    Action beginBlocking();

    Clock &m_clock;
    const Device &m_device;
    Input m_input{*this};
    Pictures m_pictures;
    Layers m_layers;
    QColor m_background = black;
    QSize m_viewport;
    QTransform m_toPixels;
    std::vector<Ref<Node>> m_changed;
    QList<QRect> m_damage;
    bool m_announced = false;
    int m_blocking = 0;
    Owner m_owner;
    std::vector<std::unique_ptr<Node>> m_buried;
    std::unique_ptr<Group> m_top;
    Group *m_root = nullptr;
    Group *m_system = nullptr;
};

} // namespace vindolo
