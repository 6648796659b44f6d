// The grey plate that the web search and the credit editor lay over the canvas: a text field with a button below it.
#pragma once

#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "library/ui.h"

namespace vindolo {

/// Its origin is its centre.
class SourceCover : public Container {
public:
    /// Fades out and removes itself. Nothing that it has started goes on.
    virtual void close();

    /// The user wants it gone without a result.
    Signal<> cancelled;

protected:
    struct Look {
        QString name; ///< of the field
        QString placeholder;
        double fontSize;
        QString buttonLabel;
        QColor buttonFill;
        QColor pressedFill;
    };

    SourceCover(Group &parent, Ui &ui, QSizeF size, const Look &look);

    /// The button was released.
    virtual void submit() = 0;
    /// Return was pressed in the field, which by default is the same.
    virtual void returned() { submit(); }

    Ui &m_ui;
    Rect &m_backdrop;
    Group &m_fieldPlate;
    TextInput &m_field;
    Button &m_button;
    Owner m_whileOpen;
};

} // namespace vindolo
