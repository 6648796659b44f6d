#include "components/editor/image/tag.h"

#include "components/editor/shared/controls.h"
#include "components/editor/surface.h"

namespace vindolo {

namespace {
constexpr double margin = 8;
constexpr double symbolRoom = 33;
constexpr double endPadding = 6;
constexpr double fontSize = 22;
// A credit is one line, so that its band stays in the margin below a small answer box's text; a longer credit is
// drawn smaller, down to this, and then cut short.
constexpr double smallestFontSize = 17;
constexpr double addButtonRoom = 110; // the host's add button stands in the bottom-right corner
constexpr QChar ellipsis(0x2026);

/// Cuts a wrapped text to one line, ending in an ellipsis where it had more.
void shorten(Text &line)
{
    if (line.lineCount() <= 1)
        return;
    const QString whole = line.text();
    qsizetype fits = 0; // the longest beginning that fits with the ellipsis, found by halving
    for (qsizetype low = 0, high = whole.size(); low <= high;) {
        const qsizetype middle = (low + high) / 2;
        line.setText(whole.left(middle).trimmed() + ellipsis);
        if (line.lineCount() <= 1) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    line.setText(whole.left(fits).trimmed() + ellipsis);
}
} // namespace

CreditCaption::CreditCaption(Group &parent, Ui &ui, const QString &text)
    : CanvasElement(parent, ObjectKind::Tag), m_text(text)
{
    const bool isAtTop = surface().kind() == SurfaceKind::Cover;
    QRectF room = surface().localBounds().adjusted(margin, margin, -margin, -margin);
    if (!isAtTop)
        room.setRight(room.right() + margin - addButtonRoom);
    const double textRoom = room.width() - symbolRoom - endPadding;
    auto &line = add<Text>({.anchor = Anchor::right}, text, TextStyle{.size = fontSize});
    if (line.width() > textRoom) {
        line.setFontSize(std::max(fontSize * textRoom / line.width(), smallestFontSize));
        if (line.width() > textRoom) {
            line.setWrapWidth(textRoom);
            shorten(line);
        }
    }
    const QSizeF size(symbolRoom + line.width() + endPadding, std::max(line.height(), symbolRoom - margin));
    add<Rect>({}, size.width(), size.height(), grey(0.2, 0.6)).toBack();
    add<Image>({.x = (symbolRoom - size.width()) / 2, .scale = 0.6}, ui.frame("credit_camera"));
    line.setX(size.width() / 2 - endPadding);
    setPosition(room.left() + size.width() / 2,
                isAtTop ? room.top() + size.height() / 2 : room.bottom() - size.height() / 2);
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
    m_field.focus(); // at once, while the plate fades in, so that no key typed meanwhile is lost
}

// Return saves as the button does (voice-over reads the field back by itself), and then lets go of the keyboard, also
// when nothing was placed.
void CreditEditor::returned()
{
    submit();
    input().dismissKeyboard();
}

} // namespace vindolo
