#include "components/editor/image/tag.h"

#include "components/editor/shared/controls.h"
#include "components/editor/surface.h"

namespace vindolo {

namespace {
constexpr double margin = 8;
constexpr double symbolRoom = 33;
constexpr double endPadding = 6;
} // namespace

CreditCaption::CreditCaption(Group &parent, Ui &ui, const QString &text)
    : CanvasElement(parent, ObjectKind::Tag), m_text(text)
{
    const QRectF room = surface().localBounds().adjusted(margin, margin, -margin, -margin);
    auto &line = add<Text>({.anchor = Anchor::right}, text,
                           TextStyle{.size = 22, .maxWidth = room.width() - symbolRoom - endPadding});
    const QSizeF size(symbolRoom + line.width() + endPadding, std::max(line.height(), symbolRoom - margin));
    add<Rect>({}, size.width(), size.height(), grey(0.2, 0.6)).toBack();
    add<Image>({.x = (symbolRoom - size.width()) / 2, .scale = 0.6}, ui.frame("credit_camera"));
    line.setX(size.width() / 2 - endPadding);
    setPosition(room.left() + size.width() / 2, surface().kind() == SurfaceKind::Cover
                                                    ? room.top() + size.height() / 2
                                                    : room.bottom() - size.height() / 2);
}

std::optional<CanvasObject> CreditCaption::toStored() const
{
    CanvasObject caption;
    caption.objectType = "caption";
    caption.content = m_text;
    return caption;
}

CreditEditor::CreditEditor(Group &parent, Ui &ui, QSizeF size, const QString &text)
    : SourceCover(parent, ui, size,
                  {"credit field", ui.text("photo_credit"), 37, ui.text("save"), controls::buttonFill,
                   withAlpha(controls::buttonFill, 0.8)})
{
    m_field.setText(text);
    m_field.focus();
}

} // namespace vindolo
