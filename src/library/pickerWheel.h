// A drum-roll picker: columns of rows that are dragged past a centre line, where the selected row rests.
#pragma once

#include "library/ui.h"

namespace vindolo {

struct ColumnStyle {
    double left = -370; ///< the band that takes touches, from the wheel's centre
    double right = 370;
    double textX = 0;
    QPointF anchor = Anchor::center;
};

class WheelColumn : public Group {
public:
    static constexpr double rowPitch = 60;

    WheelColumn(Group &parent, const QString &name, const ColumnStyle &style);

    /// A selection beyond the new last row moves to that.
    void setRows(const QStringList &rows);
    /// From 0. A row counts as selected as soon as the column starts to move to it.
    int selected() const { return m_selected; }
    void select(int row, Millis time = 0ms);

    /// The user has selected a row.
    Signal<> picked;

private:
    void follow(const Touch &touch);
    void pick(int row);
    double lastRowY() const { return rowPitch * std::max(m_rows.childCount() - 1, 0); }

    ColumnStyle m_style;
    Group &m_rows;
    int m_selected = 0;
    std::optional<double> m_grip; // from the finger to the first row
    double m_turned = 0;          // by the mouse wheel, short of a whole row
};

/// Its origin is its centre.
class PickerWheel : public Container {
public:
    PickerWheel(Group &parent, const Ui &ui);

    WheelColumn &addColumn(const QString &name, const ColumnStyle &style = {});

private:
    Group &m_columns;
};

} // namespace vindolo
