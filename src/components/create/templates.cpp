#include "components/create/templates.h"

#include "data/answerLayouts.h"
#include "library/storage.h"

namespace vindolo {

namespace {
constexpr double guideAlpha = 0.3;
constexpr double dimmedAlpha = 0.3;
constexpr double switchInset = 30;
constexpr double plusInset = 40;

QSizeF sizeOf(AnswerLayout layout)
{
    return geometryOf(layout).boxSize();
}
} // namespace

AnswerCell::AnswerCell(Group &parent, Group &buttons, Ui &ui, const StyleSheet &sheet, AnswerLayout layout, int index)
    : Group(parent),
      m_background(
          add<Rect>({}, sizeOf(layout).width(), sizeOf(layout).height(), sheet.color(StyleColor::AnswerBackground))),
      m_surface(add<CanvasSurface>({}, SurfaceKind::Answer, m_background.width(), m_background.height())),
      m_guide(add<Text>({.alpha = guideAlpha}, QString("%1 %2").arg(ui.text("answer")).arg(index + 1),
                        TextStyle{.size = 35, .color = sheet.color(StyleColor::Text)})),
      m_switch(buttons.add<Switch>(
          {}, SwitchStyle{.size = 100, .off = ui.frame("answerWrong"), .on = ui.frame("answerRight")})),
      m_plus(buttons.add<AddButton>({.scale = 0.8}, ui, ObjectKinds{ObjectKind::Text, ObjectKind::Image},
                                    layout == AnswerLayout::List3))
{
    const QRectF box = answerBoxes(layout, device()).at(index);
    setPosition(box.center());
    m_surface.index = index;
    m_switch.setPosition(box.topLeft() + QPointF(switchInset, switchInset));
    m_plus.setPosition(box.bottomRight() - QPointF(plusInset, plusInset));
    m_surface.setControls({m_switch, m_plus});
    m_background.setName(QString("box %1").arg(index + 1));
    m_switch.setName(QString("switch %1").arg(index + 1));
    m_background.onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began && m_isEnabled)
            touched.emit();
        return true;
    });
}

void AnswerCell::hideGuide(Millis time)
{
    m_guide.stopAnimations();
    if (time == 0ms)
        m_guide.setAlpha(0);
    else
        m_guide.fadeTo(0, time);
}

void AnswerCell::showGuide()
{
    if (!m_surface.isEmpty())
        return hideGuide(0ms);
    m_guide.stopAnimations();
    m_guide.fadeTo(guideAlpha, 300ms);
}

void AnswerCell::setActive(bool active)
{
    const Millis time = active ? 200ms : 100ms;
    for (Node *part : std::initializer_list<Node *>{&m_switch, &m_plus, &m_background, &m_surface})
        part->stopAnimations();
    m_switch.animate({.alpha = active ? 1 : 0, .time = time, .block = active});
    m_plus.fadeTo(active ? 1 : 0, time);
    m_background.fadeTo(active ? 1 : dimmedAlpha, time);
    m_surface.fadeTo(active ? 1 : dimmedAlpha, time);
}

void AnswerCell::setEditable(bool editable, ObjectKind kind, bool animated)
{
    m_plus.setEditObjectType(kind, !animated);
    m_plus.enabled = editable;
    editable ? hideGuide(50ms) : showGuide();
    setActive(editable);
}

void AnswerCell::dismiss()
{
    m_plus.dismiss();
    m_plus.enabled = m_isEnabled;
    showGuide();
    setActive(true);
}

void AnswerCell::setEnabled(bool enabled)
{
    m_isEnabled = m_plus.enabled = enabled;
    m_switch.setVisible(enabled);
    if (!enabled)
        m_plus.dismiss();
}

Templates::Templates(Group &parent, Ui &ui, Storage &storage, const StyleSheet &sheet, AnswerLayout layout)
    : Group(parent), m_layout(layout), m_buttons(add<Group>())
{
    storage.lastAnswerLayout = layout;
    for (int index = 0; index < geometryOf(layout).boxCount; ++index) {
        auto &cell = add<AnswerCell>({}, m_buttons, ui, sheet, layout, index);
        cell.touched.connect(*this, [this, index] { addObject.emit(index, std::nullopt); });
        cell.plus().addObject.connect(*this, [this, index](ObjectKind kind) { addObject.emit(index, kind); });
        cell.plus().dismissed.connect(*this, [this] { dismissed.emit(); });
        cell.correctToggle().toggled.connect(*this, [this, &ui, &cell](bool) {
            cell.surface().update = true;
            ui.sfx.play(Sound::button6);
            switched.emit();
        });
        m_cells.push_back(&cell);
    }
    m_buttons.toFront();
}

void Templates::setFocus(int index, ObjectKind kind, bool animated)
{
    for (AnswerCell *cell : m_cells)
        cell->setEditable(cell->surface().index == index, kind, animated);
}

void Templates::clearFocus()
{
    for (AnswerCell *cell : m_cells)
        cell->dismiss();
}

} // namespace vindolo
