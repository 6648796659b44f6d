// A vertical list of rows that the caller draws.
#pragma once

#include "engine/widgets/scrollView.h"

namespace vindolo {

class TableView : public ScrollView {
public:
    TableView(Group &parent, const QRectF &area, const ScrollStyle &style = {});

    /// Appends a touchable row; its origin is its top-left corner.
    Group &addRow(double height, const QColor &fill = transparent);
    void removeRow(int index);
    void clearRows();

    int rowCount() const { return int(m_rows.size()); }
    Group &row(int index) const { return *m_rows.at(std::size_t(index)).group; }
    /// Brings a row to the top, as far as the list allows.
    void scrollToRow(int index, Millis time = 0ms);

    Signal<int> rowPressed;
    Signal<int> rowReleased;
    Signal<int> rowCancelled;

private:
    struct Row {
        Group *group;
        double height;
    };

    void stackRows();

    std::vector<Row> m_rows;
    double m_endPadding;
};

} // namespace vindolo
