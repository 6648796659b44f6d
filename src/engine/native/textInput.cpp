/*
 * Turns keys and touches into changes of a TextBuffer and draws the outcome. Typing, pasting and
 * deleting go through insert(), and they and undo end in report(), which refreshes the nodes
 * before it emits, so listeners find text and caret up to date. refresh() has to follow any change
 * of buffer or style: it lays out the text, places caret and selection from that layout, and
 * lastly scrolls the sheet to the caret.
 */
#include "engine/native/textInput.h"

#include "engine/display/stage.h"

#include <QRegularExpression>

namespace vindolo {

namespace {
constexpr QColor caretColor = rgb255(40, 110, 230);
constexpr QColor selectionColor = rgb255(87, 153, 255, 0.35);
constexpr double caretWidth = 3;
constexpr double placeholderStrength = 0.42;
constexpr auto blinkTime = 500ms;
// In UTF-16 units. setText() cuts longer text off, while insert() refuses an insertion that would
// go past it.
constexpr qsizetype longestText = 20'000;

// Walks depth first in child order, which becomes the Tab order; hidden groups are skipped with
// all they contain.
void collectInputs(const Group &group, std::vector<TextInput *> &inputs)
{
    for (Node *node : group.children()) {
        if (auto *input = dynamic_cast<TextInput *>(node); input && input->isShown())
            inputs.push_back(input);
        else if (const auto *inner = dynamic_cast<const Group *>(node); inner && inner->isShown())
            collectInputs(*inner, inputs);
    }
}
} // namespace

TextInput::TextInput(Group &parent, const TextInputStyle &style)
    : Container(parent, style.width, style.height),
      m_frame(add<Rect>({}, 0, 0, transparent, 8)),
      m_window(add<Container>({}, 0, 0)),
      m_sheet(m_window.add<Group>()),
      m_selection(m_sheet.add<Group>()),
      m_placeholder(m_sheet.add<Text>({.anchor = Anchor::topLeft}, QString())),
      m_text(m_sheet.add<Text>({.anchor = Anchor::topLeft}, QString())),
      m_caret(m_sheet.add<Rect>({.visible = false}, caretWidth, 0, caretColor))
{
    // Gives the nodes created above with zero size and empty text their real values.
    setStyle(style);
    onTouch([this](const Touch &touch) { return handleTouch(touch); });
    onTap([this](const Tap &tap) {
        if (tap.count >= 2 && hasFocus()) {
            // A double tap takes the word, further taps take everything. A secure input skips the
            // word step, which would show where its words begin and end.
            if (tap.count == 2 && !m_style.isSecure)
                m_buffer.selectWordAt(m_text.positionAt(m_text.fromStage(tap.position)));
            else
                setSelection(0, int(text().size()));
            refresh();
        }
        return true;
    });
    // Answers true only if something moved, so a wheel turn at the end of the text is not claimed.
    onWheel(*this, [this](const Wheel &wheel) { return m_style.isMultiLine && scrollBy({0, wheel.amount.y()}); });
    stage().textInputCreated.emit(*this);
}

void TextInput::setStyle(const TextInputStyle &style)
{
    m_style = style;
    setName(style.placeholder);
    Container::setSize(style.width, style.height);
    m_frame.setSize(style.width - 2, style.height - 2);
    m_frame.setFill(style.hasFrame ? white : transparent);
    m_frame.setStroke(grey(0.75), style.hasFrame ? 2 : 0);

    const double room = std::max(style.width - 2 * style.padding, 1.0);
    // A caret's width of extra room on each side keeps the caret whole at either end of a line.
    m_window.setSize(room + 2 * caretWidth, style.height - (style.hasFrame ? 6 : 0));
    // Only a multi-line text gets a width to wrap at; a single line runs on and is scrolled
    // instead.
    TextStyle ink{style.font, style.size, style.color, style.isMultiLine ? room : 0, style.align};
    m_text.setStyle(ink);
    ink.color = withAlpha(style.color, style.placeholderAlpha.value_or(style.color.alphaF() * placeholderStrength));
    ink.maxWidth = room;
    m_placeholder.setStyle(ink);
    m_placeholder.setText(style.placeholder);
    refresh();
}

void TextInput::setPlaceholder(const QString &placeholder)
{
    m_style.placeholder = placeholder;
    setStyle(m_style);
}

void TextInput::setSize(double width, double height)
{
    m_style.width = width;
    m_style.height = height;
    setStyle(m_style);
}

void TextInput::setText(const QString &text)
{
    // Returning here keeps caret and undo history, both of which a reset would discard.
    if (text == this->text())
        return;
    m_buffer.reset(text.left(longestText));
    refresh();
}

void TextInput::setEditable(bool editable)
{
    m_editable = editable;
    if (!editable && hasFocus())
        input().dismissKeyboard();
}

void TextInput::setSelection(int from, int to)
{
    // The first move sets the anchor, the second only the caret, so a selection from 5 to 2 has
    // its caret at 2.
    m_buffer.moveTo(from);
    m_buffer.moveTo(to, true);
    refresh();
}

void TextInput::focus()
{
    if (m_editable && !isRemoved())
        input().setKeyboardFocus(this);
}

bool TextInput::hasFocus() const
{
    return input().keyboardFocus() == this;
}

void TextInput::keyboardFocusChanged(bool focused)
{
    if (!focused)
        scrollBy(-m_scroll); // at rest a box shows where its text begins, not where the caret was
    refresh();
    (focused ? began : ended).emit();
}

void TextInput::refresh()
{
    // One dot per UTF-16 unit, so that positions in the buffer and in the displayed text stay the
    // same.
    m_text.setText(m_style.isSecure ? QString(text().size(), QChar(0x2022)) : text());
    m_placeholder.setVisible(text().isEmpty());
    const double room = m_style.width - 2 * m_style.padding;
    const double share = m_style.align == Align::Left ? 0 : m_style.align == Align::Center ? 0.5 : 1;
    for (Text *line : {&m_text, &m_placeholder}) {
        // The free space is shared out by alignment: a line of 100 in a room of 300 starts at 100
        // when centred. A line too long has none to share and starts at the left.
        line->setPosition(std::max(room - line->width(), 0.0) * share,
                          m_style.isMultiLine ? 0 : (m_text.lineHeight() - line->height()) / 2);
    }

    // Caret and selection are siblings of the text on the sheet, so its rectangles must be mapped
    // out of its own coordinates.
    const QRectF caretPlace = m_text.transform().mapRect(m_text.caretRect(caret()));
    m_caret.setSize(caretWidth, caretPlace.height());
    m_caret.setPosition(caretPlace.center());
    m_caret.setVisible(hasFocus());
    m_selection.clear();
    // Restarting the blink on each refresh keeps the caret visible right after a key or a move.
    m_blink.cancel();
    if (!hasFocus()) {
        // For a multi-line box the zero step still matters: it fits the scroll to the new text
        // size and places the sheet.
        scrollBy(m_style.isMultiLine ? QPointF() : -m_scroll);
        return;
    }

    for (const QRectF &area : m_text.rangeRects(m_buffer.selectionStart(), m_buffer.selectionEnd()))
        m_selection.add<Rect>({}, m_text.transform().mapRect(area), selectionColor);
    m_blink = clock().every(blinkTime, *this, [this] { m_caret.setVisible(!m_caret.isVisible()); });

    const QRectF view(m_scroll, QSizeF(room, m_style.height - 2 * m_style.padding));
    // The shortest step that brings a range into view: for a view from 0 to 300, a caret ending at
    // 310 gives 10. Zero means it is already visible.
    const auto overshoot = [](double low, double high, double viewLow, double viewHigh) {
        return low < viewLow ? low - viewLow : std::max(high - viewHigh, 0.0);
    };
    scrollBy({overshoot(caretPlace.left(), caretPlace.right(), view.left(), view.right()),
              overshoot(caretPlace.top(), caretPlace.bottom(), view.top(), view.bottom())});
}

bool TextInput::scrollBy(QPointF step)
{
    const QSizeF room = QSizeF(m_style.width, m_style.height) - QSizeF(2, 2) * m_style.padding;
    // What does not fit is also the furthest scroll; it is zero when the text is smaller than the
    // room.
    const QSizeF hidden = (m_text.size() - room).expandedTo({0, 0});
    const QPointF before = m_scroll;
    m_scroll = {std::clamp(before.x() + step.x(), 0.0, hidden.width()),
                m_style.isMultiLine ? std::clamp(before.y() + step.y(), 0.0, hidden.height()) : 0};
    // Multi-line text starts at the top padding, a single line is centred on the middle of the
    // input.
    const double top = m_style.isMultiLine ? -room.height() / 2 : -m_text.lineHeight() / 2;
    m_sheet.setPosition(QPointF(-room.width() / 2, top) - m_scroll);
    return m_scroll != before;
}

bool TextInput::handleTouch(const Touch &touch)
{
    if (touch.phase == Phase::Began) {
        input().setFocus(touch, this);
        // Does nothing when the input is not editable, and drags then scroll in the branch below.
        focus();
    } else if (touch.phase != Phase::Moved || input().focus(touch) != this) {
        return true;
    }
    // Kept in stage coordinates and updated on each touch, so the scroll step is the distance
    // since the previous one.
    const QPointF last = std::exchange(m_lastTouch, touch.position);
    if (hasFocus())
        moveCaret(m_text.positionAt(m_text.fromStage(touch.position)), touch.phase == Phase::Moved);
    else if (touch.phase == Phase::Moved)
        scrollBy(fromStage(last) - fromStage(touch.position));
    return true;
}

bool TextInput::handleKey(const Key &key)
{
    // Runs before the check for key releases, so the filter sees those too.
    if (keyFilter && keyFilter(key))
        return true;
    if (!key.isDown || key.code == Qt::Key_Escape)
        return false;

    const auto unit = key.modifiers & Qt::ControlModifier ? TextBuffer::Unit::Word : TextBuffer::Unit::Character;
    if (const auto destination = destinationOf(key)) {
        moveCaret(*destination, key.modifiers & Qt::ShiftModifier);
    } else if (key.code == Qt::Key_Backspace || key.code == Qt::Key_Delete) {
        // Deleting without a selection first selects the neighbouring unit. At the very start or
        // end nothing gets selected, and the empty insertion changes nothing.
        if (!m_buffer.hasSelection())
            m_buffer.moveTo(m_buffer.neighbour(unit, key.code == Qt::Key_Delete ? +1 : -1), true);
        insert({});
    } else if (key.code == Qt::Key_Return || key.code == Qt::Key_Enter) {
        m_style.isMultiLine ? insert("\n") : submitted.emit();
    } else if (key.code == Qt::Key_Tab || key.code == Qt::Key_Backtab) {
        // Control with Alt is let through to typing, because AltGr arrives as that pair on some
        // keyboards.
        focusNeighbour(key.code == Qt::Key_Tab ? +1 : -1);
    } else if (key.modifiers & Qt::ControlModifier && !(key.modifiers & Qt::AltModifier)) {
        return handleShortcut(key);
    } else if (!key.text.isEmpty() && key.text[0].category() != QChar::Other_Control) {
        insert(key.text);
    } else {
        return false;
    }
    return true;
}

std::optional<int> TextInput::destinationOf(const Key &key) const
{
    const bool far = key.modifiers & Qt::ControlModifier;
    const auto unit = far ? TextBuffer::Unit::Word : TextBuffer::Unit::Character;
    // Without Shift, Left and Right only collapse a selection to its edge, rather than stepping on
    // from the caret.
    const bool collapses = m_buffer.hasSelection() && !(key.modifiers & Qt::ShiftModifier);
    const QPointF here = m_text.caretRect(caret()).center();
    // Text coordinates have their origin in the middle. With two lines of 40, Up from the first
    // goes from y = -20 to -60, past the edge at -40, so the caret jumps to the start.
    const auto onLine = [&](double y, int beyond) {
        return std::abs(y) > m_text.height() / 2 ? beyond : m_text.positionAt({here.x(), y});
    };
    switch (key.code) {
    case Qt::Key_Left: return collapses ? m_buffer.selectionStart() : m_buffer.neighbour(unit, -1);
    case Qt::Key_Right: return collapses ? m_buffer.selectionEnd() : m_buffer.neighbour(unit, +1);
    case Qt::Key_Up: return onLine(here.y() - m_text.lineHeight(), 0);
    case Qt::Key_Down: return onLine(here.y() + m_text.lineHeight(), int(text().size()));
    // A point well outside the text picks the first position on the caret's line.
    case Qt::Key_Home: return far ? 0 : m_text.positionAt({-m_text.width(), here.y()});
    case Qt::Key_End: return far ? int(text().size()) : m_text.positionAt({m_text.width(), here.y()});
    default: return std::nullopt;
    }
}

bool TextInput::handleShortcut(const Key &key)
{
    switch (key.code) {
    case Qt::Key_A: setSelection(0, int(text().size())); break;
    case Qt::Key_V: insert(stage().readClipboard()); break;
    case Qt::Key_Y: report(m_buffer.redo()); break;
    case Qt::Key_Z: report(key.modifiers & Qt::ShiftModifier ? m_buffer.redo() : m_buffer.undo()); break;
    case Qt::Key_C:
    case Qt::Key_X:
        // Nothing is copied or cut, yet the key still counts as handled.
        if (m_style.isSecure || !m_buffer.hasSelection())
            break;
        stage().writeClipboard(m_buffer.selection());
        if (key.code == Qt::Key_X)
            insert({});
        break;
    default: return false;
    }
    return true;
}

void TextInput::insert(QString text)
{
    // The class leaves out the line feed, which has its own rule below. Line ends of two
    // characters are joined first, or the carriage return would leave a stray space.
    static const QRegularExpression controls(R"([\x00-\x09\x0b-\x1f])");
    text.replace("\r\n", "\n").replace(controls, " ");
    if (!m_style.isMultiLine)
        text.replace('\n', ' ');
    // Deleting passes an empty text, which always fits.
    if (this->text().size() + text.size() <= longestText)
        report(m_buffer.replaceSelection(text));
}

void TextInput::report(const TextEdit &edit)
{
    refresh();
    // Nothing changed, as when undo finds an empty history, so no signal is sent.
    if (edit.deleted == 0 && edit.added.isEmpty())
        return;
    edited.emit(edit);
    caretMoved.emit();
}

void TextInput::moveCaret(int position, bool selecting)
{
    m_buffer.moveTo(position, selecting);
    refresh();
    caretMoved.emit();
}

void TextInput::focusNeighbour(int direction)
{
    std::vector<TextInput *> inputs;
    collectInputs(stage().root(), inputs);
    // Tab passes over inputs that are read-only or wholly outside the content area.
    std::erase_if(inputs, [this](const TextInput *other) {
        return !other->m_editable || !device().contentArea().intersects(other->contentBounds());
    });
    const auto here = std::ranges::find(inputs, this);
    // Adding the size first keeps the index from going below zero: from 0 of 3 backwards, (0 + 3 -
    // 1) % 3 = 2.
    if (here != inputs.end())
        inputs[(here - inputs.begin() + inputs.size() + direction) % inputs.size()]->focus();
}

} // namespace vindolo
