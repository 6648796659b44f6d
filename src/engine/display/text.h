// Texts on the stage. They are always plain: markup in a text from outside shows as it is written.
#pragma once

#include "engine/display/node.h"

class QTextLayout;

namespace vindolo {

enum class Font { Regular, Bold, Light, Thin };
enum class Align { Left, Center, Right };

/// The face that a font name such as "Roboto-Bold" names; nothing for a face the application does not carry.
std::optional<Font> fontNamed(QStringView name);

struct TextStyle {
    Font font = Font::Regular;
    double size = 30;
    QColor color = white;
    double width = 0; ///< wraps at this width, which is then the text's own; 0 breaks only at line breaks
    Align align = Align::Left;
    double maxWidth = 0; ///< a text that is not wrapped is drawn smaller rather than wider than this
};

/// Positions in the text count UTF-16 units, as QString does.
class Text : public Node {
public:
    Text(Group &parent, const QString &text, const TextStyle &style = {});
    ~Text() override;

    const QString &text() const { return m_text; }
    const TextStyle &style() const { return m_style; }
    QString shownText() const override { return m_text; }

    void setText(const QString &text);
    void setStyle(const TextStyle &style);
    void setColor(const QColor &color);
    void setFontSize(double size);
    void setWrapWidth(double width);
    void setAlign(Align align);
    void setMaxWidth(double width);

    int lineCount() const;
    double lineHeight() const;
    /// Where a caret before this position stands, in the node's own coordinates; the rectangle has no width.
    QRectF caretRect(int position) const;
    /// The caret position nearest to a point in the node's own coordinates.
    int positionAt(QPointF local) const;
    /// The areas that a stretch of the text covers, one a line.
    QList<QRectF> rangeRects(int from, int to) const;

protected:
    QSizeF frameSize() const override;
    void paint(const PaintContext &context) const override;
    QRectF localPaintedBounds() const override;

private:
    const QTextLayout &layout() const;
    QTransform fromLayout() const;
    template <class T>
    void restyle(T TextStyle::*field, T value);

    QString m_text;
    TextStyle m_style;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QSizeF m_layoutSize;
    mutable double m_layoutScale = 1;
};

} // namespace vindolo
