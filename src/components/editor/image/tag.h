// The photo credit: a caption in a corner of the canvas, and the small editor in which it is typed.
#pragma once

#include "components/editor/element.h"
#include "components/editor/image/cover.h"

namespace vindolo {

class CreditCaption : public CanvasElement {
public:
    /// Goes to its corner by itself: the top-left one on a cover, else the bottom-left one.
    CreditCaption(Group &parent, Ui &ui, const QString &text);

    const QString &text() const { return m_text; }
    std::optional<CanvasObject> toStored() const override;

private:
    QString m_text;
};

class CreditEditor : public SourceCover {
public:
    CreditEditor(Group &parent, Ui &ui, QSizeF size, const QString &text);

    /// With what the field holds, even when that is blank.
    Signal<const QString &> saved;

private:
    void submit() override { saved.emit(m_field.text()); }
    void returned() override;
};

} // namespace vindolo
