/*
 * Shows each column as a stack of rows in one group, and selects a row by moving that group until
 * the row lies at y 0, so row n rests with the group at -60n. Drags, taps and the mouse wheel all
 * end in pick, which selects with an animation and emits picked. Calls to select or setRows from
 * outside move the column without that signal.
 */
#include "library/pickerWheel.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr double wheelWidth = 740;
constexpr double wheelHeight = 407;
constexpr double overshoot = 10; // how far a drag goes past the first and the last row
constexpr double tapSlack = 10;
constexpr double turnPerRow = 30;
constexpr auto snapTime = 200ms;

int nearestRow(double y)
{
    return int(std::lround(y / WheelColumn::rowPitch));
}
} // namespace

WheelColumn::WheelColumn(Group &parent, const QString &name, const ColumnStyle &style)
    : Group(parent), m_style(style), m_rows(add<Group>())
{
    add<Rect>({}, QRectF(style.left, -wheelHeight / 2, style.right - style.left, wheelHeight), transparent)
        .setName(name);
    onTouch([this](const Touch &touch) {
        follow(touch);
        return true;
    });
    onWheel(*this, [this](const Wheel &wheel) {
        // Small turns add up until they reach 30, then move one row and start again from zero. Two
        // turns of 20 make one row, and the surplus 10 is dropped.
        m_turned += wheel.amount.y();
        if (std::abs(m_turned) >= turnPerRow)
            pick(m_selected + (std::exchange(m_turned, 0) > 0 ? 1 : -1));
        return true;
    });
}

void WheelColumn::setRows(const QStringList &rows)
{
    m_rows.clear();
    const TextStyle text{.size = 45, .color = grey(0.2), .maxWidth = m_style.right - m_style.left - 55};
    for (const QString &row : rows)
        m_rows.add<Text>({.x = m_style.textX, .y = m_rows.childCount() * rowPitch, .anchor = m_style.anchor}, row,
                         text);
    // Selecting again clamps the old selection to the new rows, dims the others and puts the fresh
    // group in place.
    select(m_selected, isShown() ? snapTime : 0ms);
}

void WheelColumn::select(int row, Millis time)
{
    // Without rows lastRowY is 0, so the selection becomes 0 and any row number is acceptable
    // here.
    m_selected = std::clamp(row, 0, nearestRow(lastRowY()));
    for (int index = 0; index < m_rows.childCount(); ++index)
        m_rows.child(index).setAlpha(index == m_selected ? 1 : 0.5);

    const double y = -m_selected * rowPitch;
    m_rows.stopAnimations();
    if (time == 0ms)
        m_rows.setY(y);
    else
        m_rows.animate({.y = y, .time = time, .easing = Easing::OutExpo});
}

void WheelColumn::follow(const Touch &touch)
{
    const double finger = fromStage(touch.position).y();
    if (touch.phase == Phase::Began) {
        input().setFocus(touch, this);
        m_rows.stopAnimations();
        // With the rows at -120 and the finger at 30 the grip is -150, so moving the finger to 10
        // puts the rows at -140.
        m_grip = m_rows.y() - finger;
    }
    if (!m_grip)
        return;
    m_rows.setY(std::clamp(finger + *m_grip, -lastRowY() - overshoot, overshoot));
    if (!touch.isOver())
        return;
    m_grip.reset();
    const bool isTap = touch.phase == Phase::Ended && touch.travel().manhattanLength() < tapSlack;
    // A tap picks the row under the finger: at 60 with the rows at -120, 180 / 60 gives row 3. A
    // drag picks the row nearest the centre: rows at -140 give 140 / 60, rounded to 2. Results
    // outside the list are clamped by select.
    pick(nearestRow((isTap ? finger : 0) - m_rows.y()));
}

void WheelColumn::pick(int row)
{
    select(row, snapTime);
    picked.emit();
}

PickerWheel::PickerWheel(Group &parent, const Ui &ui)
    : Container(parent, wheelWidth, wheelHeight), m_columns(add<Group>())
{
    add<Image>({}, ui.asset("datePickerOverlay"), wheelWidth, wheelHeight).setTint(grey(0.9));
}

WheelColumn &PickerWheel::addColumn(const QString &name, const ColumnStyle &style)
{
    return m_columns.add<WheelColumn>({}, name, style);
}

} // namespace vindolo
