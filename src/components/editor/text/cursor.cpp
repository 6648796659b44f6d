/*
 * Shows typing in a canvas text by drawing a blinking mark and a selection from the state of an
 * unseen text box. The box's began and caretMoved signals call start, which restarts the blink and
 * runs refresh; ended calls stop. Callers of index and moveTo count whole characters while the box
 * counts UTF-16 units, and boundaries() translates between the two.
 */
#include "components/editor/text/cursor.h"

#include "library/palette.h"

#include <QTextBoundaryFinder>

namespace vindolo {

namespace {
constexpr double markWidth = 4;
constexpr auto blinkTime = 500ms;
} // namespace

TextCursor::TextCursor(Group &parent, TextElement &element)
    : Group(parent),
      m_element(element),
      m_box(add<TextInput>({.visible = false}, TextInputStyle{.isMultiLine = true, .padding = 0})),
      m_selection(add<Group>()),
      m_mark(add<Rect>({.visible = false}, markWidth, 0, palette::highlight))
{
    m_mark.setName("text cursor");
    m_box.setText(element.params().text);
    m_box.keyFilter = [this](const Key &key) { return filterKey(key); };
    m_box.began.connect(*this, [this] { start(); });
    m_box.caretMoved.connect(*this, [this] { start(); });
    m_box.ended.connect(*this, [this] { stop(); });
}

bool TextCursor::filterKey(const Key &key)
{
    if (key.code == Qt::Key_Tab || key.code == Qt::Key_Backtab)
        return true;
    // Plain up and down go to the start or end of the text; with Shift they are left to the box.
    // The key's release is held back too, without a second jump.
    const bool jumps = device().isDesktop() && !(key.modifiers & Qt::ShiftModifier)
                       && (key.code == Qt::Key_Up || key.code == Qt::Key_Down);
    if (jumps && key.isDown)
        moveTo(key.code == Qt::Key_Up ? 0 : int(m_box.text().size()));
    else if (!jumps)
        after(0ms, [this] { refresh(); }); // the box does not report a selection of everything
    return jumps;
}

QList<int> TextCursor::boundaries() const
{
    // For "a", an emoji of two units and "b" this gives 0, 1, 3, 4, so caret 3 is index 2. An
    // empty text gives just 0, so the list is never empty.
    QList<int> found{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_box.text());
    while (finder.toNextBoundary() > 0)
        found.append(int(finder.position()));
    return found;
}

int TextCursor::index() const
{
    const QList<int> all = boundaries();
    return int(std::ranges::lower_bound(all, m_box.caret()) - all.begin());
}

void TextCursor::moveTo(int position)
{
    const QList<int> all = boundaries();
    // Clamped, so callers may overshoot: with four boundaries, 9 goes to the last and -1 to the
    // first. filterKey relies on this when it passes the text's length in units.
    m_box.setCaret(all[std::clamp(position, 0, int(all.size()) - 1)]);
    start();
}

void TextCursor::moveToPoint(QPointF onStage)
{
    if (m_element)
        m_box.setCaret(m_element->field().positionAt(fromStage(onStage)));
    start();
}

void TextCursor::start()
{
    // Starting the timer over keeps the mark solid for a full 500 ms after each move.
    m_blink.cancel();
    m_blink = clock().every(blinkTime, *this, [this] { m_mark.setVisible(!m_mark.isVisible()); });
    m_mark.setVisible(true);
    m_selection.setVisible(true);
    refresh();
}

void TextCursor::stop()
{
    m_blink.cancel();
    m_mark.setVisible(false);
    m_selection.setVisible(false);
}

void TextCursor::refresh()
{
    if (!m_element)
        return;
    const Text &field = m_element->field();
    const TextStyle &drawn = field.style();

    // The box breaks its lines as the drawn text does, so that Home, End and the arrows go where they seem to.
    if (TextInputStyle style = m_box.style(); std::tie(style.font, style.width, style.size, style.align)
                                              != std::tie(drawn.font, drawn.width, drawn.size, drawn.align)) {
        std::tie(style.font, style.width, style.size, style.align) =
            std::tie(drawn.font, drawn.width, drawn.size, drawn.align);
        m_box.setStyle(style);
    }

    const QRectF caret = field.caretRect(m_box.caret());
    // A caret 40 high gets a mark 34 high, centred on it.
    m_mark.setSize(markWidth, caret.height() * 0.85);
    m_mark.setPosition(caret.center());
    m_selection.clear();
    for (const QRectF &area : field.rangeRects(m_box.buffer().selectionStart(), m_box.buffer().selectionEnd()))
        m_selection.add<Rect>({}, area, withAlpha(palette::highlight, 0.35));
}

} // namespace vindolo
