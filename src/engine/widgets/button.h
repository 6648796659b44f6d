// A button: a rounded box or a picture, with an optional label.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace vindolo {

struct ButtonStyle {
    double width = 200;
    double height = 80;
    double cornerRadius = 0;
    QColor fill = transparent;
    std::optional<QColor> pressedFill;
    Picture picture; ///< drawn at the button's size
    Picture pressedPicture;
    TextStyle label;                    ///< a label that is too long is drawn smaller
    std::optional<QColor> pressedLabel; ///< by default the label's colour at half strength
    double labelOffsetY = 0;
    double disabledAlpha = 1; ///< how strongly a disabled button is drawn; at 1 it looks as if it were enabled
};

class Button : public Group {
public:
    Button(Group &parent, const QString &label, const ButtonStyle &style);

    QString label() const { return m_label.text(); }
    void setLabel(const QString &label) { m_label.setText(label); }
    /// The fill at rest.
    void setFill(const QColor &color);
    /// A disabled button is drawn at the style's `disabledAlpha` and still covers what is behind it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    Rect &box() const { return m_box; }
    Image &image() const { return m_image; }
    Text &labelText() const { return m_label; }

    QRectF localBounds() const override { return m_box.localBounds(); }

    Signal<> pressed;
    Signal<> released;
    Signal<> cancelled;

private:
    void showPressed(bool down);

    ButtonStyle m_style;
    Rect &m_box;
    Image &m_image;
    Text &m_label;
    bool m_enabled = true;
    bool m_isDown = false;
};

} // namespace vindolo
