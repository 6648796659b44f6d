// A live canvas: the cover, a question, an answer box or the avatar's picture. Its children are its elements.
#pragma once

#include "components/editor/element.h"
#include "ws/livePage.h"

namespace vindolo {

/// The avatar's picture is a Cover too.
enum class SurfaceKind { Cover, Question, Answer };

/// It draws no background; the host puts one behind it.
class CanvasSurface : public Container, public ws::LiveCanvas {
public:
    /// At its shown size.
    CanvasSurface(Group &parent, SurfaceKind kind, double width, double height);

    SurfaceKind kind() const { return m_kind; }
    bool isAnswer() const { return m_kind == SurfaceKind::Answer; }
    int index = 0; ///< an answer box's position, for the host

    /// Bottom first.
    std::vector<CanvasElement *> elements() const;
    CanvasElement *topmost(ObjectKind type) const;
    /// Whether there is no text, image or sound; a photo credit alone does not count.
    bool isEmpty() const;

    /// The host's own controls over the canvas, such as an answer box's switch. The editor's frames and handles stand
    /// above them, and hand them the taps that land on them.
    void setControls(std::vector<Ref<Node>> controls) { m_controls = std::move(controls); }
    /// The control that a touch at this point of the stage would reach, if any.
    Node *controlAt(QPointF onStage) const;

    Canvas serialise() const override;
    QSizeF shownSize() const override { return size(); }
    bool hasPhoto() const override { return flattenImageIndex() >= 0; }
    QImage capture(Layers layers, QSize pixels, const QColor &ground) override;

private:
    int flattenImageIndex() const;
    bool isFlattened(const CanvasElement &element) const;

    SurfaceKind m_kind;
    std::vector<Ref<Node>> m_controls;
};

} // namespace vindolo
