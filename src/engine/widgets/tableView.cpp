/*
 * Stacks rows from top to bottom and fixes the scroll height to their sum, so the view does not
 * measure its content. Adding, removing and clearing rows all restack them.
 */
#include "engine/widgets/tableView.h"

namespace vindolo {

TableView::TableView(Group &parent, const QRectF &area, const ScrollStyle &style)
    : ScrollView(parent, area, style), m_endPadding(style.endPadding)
{}

Group &TableView::addRow(double height, const QColor &fill)
{
    auto &group = content().add<Group>();
    group.add<Rect>({}, QRectF(0, 0, width(), height), fill);
    const auto report = [this, &group](const Signal<int> &signal) {
        return [this, &group, &signal] {
            // The index is looked up at the time of the press, because removing a row shifts those
            // after it.
            signal.emit(int(std::ranges::find(m_rows, &group, &Row::group) - m_rows.begin()));
        };
    };
    group.onPress({.pressed = report(rowPressed), .released = report(rowReleased), .cancelled = report(rowCancelled)});
    m_rows.push_back({&group, height});
    stackRows();
    return group;
}

void TableView::removeRow(int index)
{
    // An index out of range throws here, before anything has changed.
    row(index).remove();
    m_rows.erase(m_rows.begin() + index);
    stackRows();
    settle();
}

void TableView::clearRows()
{
    for (const Row &old : std::exchange(m_rows, {}))
        old.group->remove();
    stackRows();
    setOffset({});
}

void TableView::scrollToRow(int index, Millis time)
{
    // A row at 500 in a list that ends at -300 scrolls to -300.
    scrollTo(QPointF(0, std::max(-row(index).y(), endOffset().y())), time);
}

void TableView::stackRows()
{
    double top = 0;
    // Heights of 40 and 60 give tops of 0 and 40 and a total of 100.
    for (const Row &each : m_rows)
        each.group->setY(std::exchange(top, top + each.height));
    setScrollHeight(top + m_endPadding);
}

} // namespace vindolo
