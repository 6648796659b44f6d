// A column of labelled text fields which, except on the desktop, slides up to the row that is being typed in.
#pragma once

#include "engine/native/textInput.h"
#include "library/ui.h"

namespace vindolo {

struct FormStyle {
    double top = 250;   ///< of the first label's centre, below the top of the design area
    double pitch = 135; ///< from one row to the next
    double labelSize = 32;
    double labelInset = 5; ///< from the box's left edge
    double boxOffset = 60; ///< from the label's centre to the box's
    double boxHeight = 65;
    double cornerRadius = 10;
    /// Where the header covers the screen: a field whose centre slides above this height fades out, and in again
    /// when it slides back below. Without one the fields never fade as the rows move.
    std::optional<double> fadeLine;
};

struct FormRow {
    QString label;
    QString text;
    QString placeholder;
    bool isSecure = false; ///< shows dots, and voice-over says "dot"
};

/// Rows count from 0. Return leads from the third row to the fourth, and from any other to the second while that is
/// blank; otherwise it ends the typing. More may be added below the rows, and slides with them.
class ScrollingForm : public Group {
public:
    static constexpr double boxWidth = 600;

    ScrollingForm(Group &parent, Ui &ui, const std::vector<FormRow> &rows, const FormStyle &style = {});

    int rowCount() const { return int(m_fields.size()); }
    /// Named by its label, followed by " field".
    TextInput &field(int row) const { return *m_fields.at(std::size_t(row)); }
    /// The labels, boxes and fields.
    Group &rows() const { return m_rows; }
    /// Where the label of one more row would stand.
    double end() const { return labelY(rowCount()); }

    enum class Fading { ByPlace, Off };
    /// Brings a row to the top, though none further down than the third, and calls back once it is there.
    void scrollTo(int row, Action then = {}, Fading fading = Fading::ByPlace);
    /// Every field, whatever its place; at once without time and delay.
    void fadeFields(double alpha, Millis time, Millis delay = 0ms);
    /// Scrolls to a row and gives it the keyboard.
    void focusRow(int row);
    /// Takes the keyboard away and returns to the first row.
    void endTyping();
    /// Lets a touch on this node end the typing.
    void endTypingOn(Node &backdrop);

private:
    double labelY(int row) const;
    void addRow(const FormRow &row);
    void submit(int row);
    void fadeByPlace(int fromRow, int toRow);
    void soon(Action action);

    Ui &m_ui;
    FormStyle m_style;
    Group &m_rows;
    std::vector<TextInput *> m_fields;
    int m_topRow = 0;
    Handle m_slide;
    Handle m_nextStep;
};

} // namespace vindolo
