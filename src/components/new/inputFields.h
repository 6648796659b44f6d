// The front page's title and description: two tinted boxes, a touch on which starts typing. The origin is the centre
// of the info panel.
#pragma once

#include "engine/native/textInput.h"
#include "library/ui.h"

namespace vindolo {

class InputFields : public Group {
public:
    InputFields(Group &parent, Ui &ui);

    /// Empty while the field shows its placeholder.
    QString getTitle() const { return textOf(*m_title.input); }
    QString getDescription() const { return textOf(*m_description.input); }
    void setTitle(const QString &text) { m_title.input->setText(text); }
    void setDescription(const QString &text) { m_description.input->setText(text); }
    void setColor(const QColor &color);

    /// Ends typing, and keeps it from starting until `showFields`.
    void hideFields();
    void showFields() { m_isLocked = false; }

    /// Typing has started, or ended.
    Signal<bool> typing;
    Signal<> edited;

protected:
    struct Manner {
        QString titlePlaceholder;
        QString descriptionPlaceholder;
        double titleSize;
        double descriptionSize;
        double textAlpha;
        bool grows;            ///< the description's box is taller while typing
        bool endsWithFocus;    ///< typing ends when neither field has the keyboard
        bool hintsDescription; ///< the description shows its placeholder also while typing
    };
    struct Field {
        Rect *box = nullptr;
        TextInput *input = nullptr;
        Rect *cover = nullptr; ///< takes the touches while nobody types
    };

    InputFields(Group &parent, Ui &ui, const Manner &manner);
    void endTyping();

    Field m_title;
    Field m_description;

private:
    static Manner liveManner(const Ui &ui);
    static QString textOf(const TextInput &input);
    Field addField(const QString &name, double top, double width, double height, const TextInputStyle &style);
    void addKeyboardButton();
    void startTyping(TextInput &input);
    void setEditable(bool editable);
    void resizeDescription(double height, Millis time, Millis delay);

    Ui &m_ui;
    Manner m_manner;
    Image *m_keyboardDown = nullptr;
    bool m_isTyping = false;
    bool m_isLocked = false;
    Owner m_whileTyping;
};

} // namespace vindolo
