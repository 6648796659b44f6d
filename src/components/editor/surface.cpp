/*
 * Reads a canvas's elements from its children and turns them into stored objects or a picture. The
 * searches by type and for photos build on elements(), which keeps the children's order from
 * bottom to top. The topmost photo decides the split: images up to it count as flattened, so
 * serialise leaves them out and capture can draw them alone.
 */
#include "components/editor/surface.h"

#include "engine/display/stage.h"

namespace vindolo {

CanvasSurface::CanvasSurface(Group &parent, SurfaceKind kind, double width, double height)
    : Container(parent, width, height), m_kind(kind)
{}

std::vector<CanvasElement *> CanvasSurface::elements() const
{
    std::vector<CanvasElement *> found;
    for (Node *node : children()) {
        if (auto *element = dynamic_cast<CanvasElement *>(node))
            found.push_back(element);
    }
    return found;
}

CanvasElement *CanvasSurface::topmost(ObjectKind type) const
{
    const auto all = elements();
    const auto found = std::ranges::find(all.rbegin(), all.rend(), type, &CanvasElement::type);
    return found == all.rend() ? nullptr : *found;
}

bool CanvasSurface::isEmpty() const
{
    return std::ranges::all_of(elements(), [](const auto *element) { return element->type() == ObjectKind::Tag; });
}

Node *CanvasSurface::controlAt(QPointF onStage) const
{
    for (const Ref<Node> &control : m_controls) {
        std::vector<Ref<Node>> hits;
        // The point is converted to the coordinates of the control's parent. A control that is
        // gone or not shown is passed over.
        if (control && control->isShown() && control->collectHits(control->parent()->fromStage(onStage), true, hits))
            return control.get();
    }
    return nullptr;
}

int CanvasSurface::flattenImageIndex() const
{
    const auto all = elements();
    const auto photo = std::ranges::find_if(all.rbegin(), all.rend(), &CanvasElement::isPhoto);
    // An index among all children. The -1 for no photo makes isFlattened false for every element.
    return photo == all.rend() ? -1 : indexOf(**photo);
}

bool CanvasSurface::isFlattened(const CanvasElement &element) const
{
    // With an image at 0, a text at 1, a photo image at 2 and an image at 3, those at 0 and 2 are
    // flattened, while the text and the upper image stay separate.
    return element.type() == ObjectKind::Image && indexOf(element) <= flattenImageIndex();
}

Canvas CanvasSurface::serialise() const
{
    Canvas canvas;
    canvas.effect = effect;
    CanvasPreview &preview = canvas.previews.emplace_back();
    preview.width = width() / canvasScale;
    preview.height = height() / canvasScale;
    for (const CanvasElement *element : elements()) {
        auto object = isFlattened(*element) ? std::nullopt : element->toStored();
        if (!object)
            continue;
        // Counted from one, with flattened images included: a text above two of them gets 3.
        if (element->type() == ObjectKind::Text || element->type() == ObjectKind::Image)
            object->layerIndex = indexOf(*element) + 1;
        canvas.objects.push_back(std::move(*object));
    }
    return canvas;
}

QImage CanvasSurface::capture(Layers layers, QSize pixels, const QColor &ground)
{
    std::vector<CanvasElement *> hidden;
    for (CanvasElement *element : elements()) {
        const bool belongs = layers == Layers::Flattened ? isFlattened(*element) : element->type() != ObjectKind::Sound;
        // Only elements visible now are hidden and noted, so one that was hidden before stays
        // hidden afterwards.
        if (!belongs && element->isVisible()) {
            element->setVisible(false);
            hidden.push_back(element);
        }
    }
    QImage picture = stage().capture(*this, pixels, ground);
    for (CanvasElement *element : hidden)
        element->setVisible(true);
    return picture;
}

} // namespace vindolo
