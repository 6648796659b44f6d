/*
 * Lays out plain text with QTextLayout at a fixed size and scales the result to the wanted one.
 * Setters that affect the layout discard it, and layout() rebuilds it on demand, filling
 * m_layoutSize and m_layoutScale along the way. Code that reads those two must therefore call
 * layout() first. Painting, carets, selections and hit tests convert between layout units and node
 * coordinates with fromLayout.
 */
#include "engine/display/text.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vindolo {

namespace {
// Every text is laid out at one size and scaled, so that fractional sizes work, lines break the same at every
// window size, and four font engines serve the whole application.
constexpr int layoutSize = 64;
constexpr double unlimited = 1e6;
// In UTF-16 units; text beyond this is kept in m_text but not laid out.
constexpr qsizetype longestText = 20'000;
// In the order of the Font enumeration, whose values serve as indices here and into the weights in
// fontOf.
constexpr std::array faceNames{"Roboto-Regular", "Roboto-Bold", "Roboto-Light", "Roboto-Thin"};

QFont fontOf(Font font)
{
    constexpr std::array weights{QFont::Normal, QFont::Bold, QFont::Light, QFont::Thin};
    QFont result("Roboto");
    result.setWeight(weights.at(std::size_t(font)));
    result.setPixelSize(layoutSize);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}
} // namespace

std::optional<Font> fontNamed(QStringView name)
{
    for (std::size_t face = 0; face < faceNames.size(); ++face) {
        if (name.compare(QLatin1StringView(faceNames[face]), Qt::CaseInsensitive) == 0)
            return Font(face);
    }
    return {};
}

Text::Text(Group &parent, const QString &text, const TextStyle &style) : Node(parent), m_text(text), m_style(style) {}

Text::~Text() = default;

void Text::setText(const QString &text)
{
    if (text == m_text)
        return;
    willChange();
    m_text = text;
    m_layout.reset();
}

void Text::setStyle(const TextStyle &style)
{
    willChange();
    m_style = style;
    m_layout.reset();
}

template <class T>
void Text::restyle(T TextStyle::*field, T value)
{
    // An equal value returns early and so keeps the finished layout.
    if (m_style.*field == value)
        return;
    TextStyle style = m_style;
    style.*field = value;
    setStyle(style);
}

void Text::setColor(const QColor &color)
{
    // Colour plays no part in the layout, so that is kept; paint reads the colour afresh.
    willChange();
    m_style.color = color;
}

void Text::setFontSize(double size)
{
    restyle(&TextStyle::size, size);
}

void Text::setWrapWidth(double width)
{
    restyle(&TextStyle::width, width);
}

void Text::setAlign(Align align)
{
    restyle(&TextStyle::align, align);
}

void Text::setMaxWidth(double width)
{
    restyle(&TextStyle::maxWidth, width);
}

const QTextLayout &Text::layout() const
{
    if (m_layout)
        return *m_layout;

    // Size 32 gives a scale of 0.5. The test for finite values is needed because clamp lets NaN
    // through.
    m_layoutScale = (std::isfinite(m_style.size) ? std::clamp(m_style.size, 1.0, 2000.0) : 1.0) / layoutSize;
    const bool wraps = m_style.width > 0;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    const QFont font = fontOf(m_style.font);
    // QTextLayout breaks lines at LineSeparator, not at a newline character.
    m_layout = std::make_unique<QTextLayout>(m_text.left(longestText).replace('\n', QChar::LineSeparator), font);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    // A wrap width of 200 at a scale of 0.5 is 400 layout units. Without wrapping, the width
    // starts at 0 and grows to the widest line in the loop.
    double width = wraps ? std::min(m_style.width / m_layoutScale, unlimited) : 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(wraps ? width : unlimited);
        width = wraps ? width : std::max(width, line.naturalTextWidth());
    }
    m_layout->endLayout();

    // Lines keep the font's own pitch and baseline even when an emoji from a taller font is among their letters.
    const QFontMetricsF metrics(font);
    // The share of the spare width that goes to the left of a line: 300 units centred in 400 start
    // at 50, right-aligned at 100.
    const double share = m_style.align == Align::Left ? 0 : m_style.align == Align::Center ? 0.5 : 1;
    for (int index = 0; index < m_layout->lineCount(); ++index) {
        // If the font's ascent is 60 and an emoji raises the line's to 70, the line moves up by 10
        // and its baseline stays at 60.
        QTextLine line = m_layout->lineAt(index);
        line.setPosition(
            {(width - line.naturalTextWidth()) * share, index * metrics.height() + metrics.ascent() - line.ascent()});
    }
    // A layout without lines still gets the height of one.
    m_layoutSize = {width, std::max(m_layout->lineCount(), 1) * metrics.height()};
    // Possible only now that the widest line is known. 800 units at 0.5 would be 400 wide; a
    // maxWidth of 300 lowers the scale to 0.375, which shrinks the height as well but leaves the
    // line breaks alone.
    if (!wraps && m_style.maxWidth > 0 && width * m_layoutScale > m_style.maxWidth)
        m_layoutScale = m_style.maxWidth / width;
    return *m_layout;
}

QSizeF Text::frameSize() const
{
    layout();
    return m_layoutSize * m_layoutScale;
}

QTransform Text::fromLayout() const
{
    // Layout units start at the top left of the text, node coordinates at the node's origin, so
    // the scale is followed by a shift to the box's corner.
    const QRectF box = localBounds();
    return {m_layoutScale, 0, 0, m_layoutScale, box.x(), box.y()};
}

int Text::lineCount() const
{
    return std::max(layout().lineCount(), 1);
}

double Text::lineHeight() const
{
    return height() / lineCount();
}

QRectF Text::caretRect(int position) const
{
    // Clamped to the text that was laid out, which may be shorter than m_text.
    position = std::clamp(position, 0, int(layout().text().size()));
    const QTextLine line = layout().lineForTextPosition(position);
    if (!line.isValid())
        return {localBounds().topLeft(), QSizeF(0, lineHeight())};
    // The height comes from the line number and not from the line's own position, which shifts
    // when a taller font is in it.
    return {fromLayout().map(QPointF(line.cursorToX(position), 0)) + QPointF(0, line.lineNumber() * lineHeight()),
            QSizeF(0, lineHeight())};
}

int Text::positionAt(QPointF local) const
{
    if (layout().lineCount() == 0)
        return 0;
    const double row = std::clamp((local.y() - localBounds().top()) / lineHeight(), 0.0, lineCount() - 1.0);
    return layout().lineAt(int(row)).xToCursor(fromLayout().inverted().map(local).x());
}

QList<QRectF> Text::rangeRects(int from, int to) const
{
    QList<QRectF> rects;
    for (int index = 0; index < layout().lineCount(); ++index) {
        const QTextLine line = layout().lineAt(index);
        // Cuts the range to this line: 5 to 15 on a line that holds 10 to 20 leaves 10 to 15.
        // Lines without a share are skipped.
        const int first = std::max(from, line.textStart());
        const int last = std::min(to, line.textStart() + line.textLength());
        if (first >= last)
            continue;
        // In layout units, unlike lineHeight(), because fromLayout scales the rectangle
        // afterwards.
        const double pitch = m_layoutSize.height() / lineCount();
        rects.append(fromLayout().mapRect(
            QRectF(QPointF(line.cursorToX(first), index * pitch), QPointF(line.cursorToX(last), (index + 1) * pitch))));
    }
    return rects;
}

QRectF Text::localPaintedBounds() const
{
    // Size 40 adds 10 on each side.
    const double overhang = m_style.size / 4; // accents, descenders and emoji reach beyond the line
    return m_text.isEmpty() ? QRectF() : localBounds().adjusted(-overhang, -overhang, overhang, overhang);
}

void Text::paint(const PaintContext &context) const
{
    const QTextLayout &lines = layout();
    // Combined with the painter's current transform, not put in its place, so the node's position
    // is kept.
    context.painter.setWorldTransform(fromLayout(), true);
    context.painter.setPen(m_style.color);
    lines.draw(&context.painter, {});
}

} // namespace vindolo
