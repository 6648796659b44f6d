#include "components/create/answerView.h"

#include "components/gui.h"

namespace vindolo {

namespace {
constexpr double areaTop = 712.5;
constexpr double areaHeight = 492.5;
constexpr auto editDelay = 300ms; // the page slides up before a picture's tools come
constexpr double guideAlpha = 0.6;

QRectF areaOn(const Ui &ui)
{
    return {ui.device.offsetX(), areaTop - ui.extension.logoOffset() + ui.device.offsetY() / 2, Device::designWidth,
            areaHeight};
}
} // namespace

AnswerView::AnswerView(Group &parent, const EditorServices &services, const StyleSheet &sheet)
    : Group(parent),
      m_services(services),
      m_sheet(sheet),
      m_background(add<Rect>({}, areaOn(services.ui), transparent)),
      m_guide(add<Text>({.x = m_background.x(), .y = m_background.y() - 10, .alpha = guideAlpha},
                        services.ui.text("create_answers_here"),
                        TextStyle{.size = device().pick({.phone = 40, .tablet = 35}),
                                  .color = sheet.color(StyleColor::Text),
                                  .maxWidth = Device::designWidth - 80})),
      m_area(add<CanvasSurface>({.x = m_background.x(), .y = m_background.y()}, SurfaceKind::Answer,
                                Device::designWidth, areaHeight)),
      m_editor(add<Editor>({}, services, m_area, ObjectKinds{ObjectKind::Text, ObjectKind::Image})),
      m_selection({}, m_background)
{
    m_background.onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began && !m_layout)
            templateWanted.emit();
        return true;
    });
    m_selection.selected.connect(*this, [this](CanvasElement *element) {
        if (element && element->type() != ObjectKind::Tag)
            editObject(*element);
    });
    m_editor.selection.connect(*this, [this](CanvasElement *element) { m_selection.setFocus(element); });
    m_editor.finished.connect(*this, [this] { dismiss(); });
    m_editor.answersCovered.connect(*this, [this](bool covered) { showGui(!covered); });
}

std::vector<AnswerCell *> AnswerView::getAnswers() const
{
    return m_layout ? m_layout->cells() : std::vector<AnswerCell *>();
}

void AnswerView::setTemplate(AnswerLayout layout, Millis time)
{
    if (!m_layout)
        return build(layout, time);
    if (layout == m_layout->templateType())
        return;

    const auto goAhead = [this, layout, time] { beforeReplacing(guard([=, this] { replace(layout, time); })); };
    if (std::ranges::all_of(getAnswers(), [](const AnswerCell *cell) { return cell->surface().isEmpty(); }))
        return goAhead();
    m_services.ui.dialogs.ask("warning", "alert_change_template", {"ok", "cancel"}, *this, [goAhead](int button) {
        if (button == 0)
            goAhead();
    });
}

void AnswerView::replace(AnswerLayout layout, Millis time)
{
    m_layout->buttons().fadeTo(0, 100ms);
    m_layout->animate({.alpha = 0, .time = 100ms, .block = true}, [this, layout, time] {
        m_layout->buttons().remove();
        m_layout->remove();
        build(layout, time);
    });
}

void AnswerView::build(AnswerLayout layout, Millis time)
{
    m_editor.setCanvas(m_area);
    const Placement place{.y = m_background.y(), .alpha = time == 0ms ? 1.0 : 0.0};
    m_layout = add<Templates>(place, m_services.ui, m_services.storage, m_sheet, layout);
    insert(m_layout->buttons());
    m_layout->buttons().place(place);
    m_editor.toFront(); // the frame and the handles of a text stand above the boxes' buttons
    if (time == 0ms) {
        m_guide.setAlpha(0);
    } else {
        m_guide.fadeTo(0, 300ms);
        m_layout->animate({.alpha = 1, .time = time, .delay = time});
        m_layout->buttons().animate({.alpha = 1, .time = time, .delay = time});
    }

    Selection::Surfaces surfaces;
    for (const AnswerCell *cell : getAnswers())
        surfaces.push_back(&cell->surface());
    m_selection.setCanvas(surfaces);
    m_layout->addObject.connect(*this, [this](int index, std::optional<ObjectKind> kind) { addObject(index, kind); });
    m_layout->dismissed.connect(*this, [this] { dismiss(); });
    m_layout->switched.connect(*this, [this] { switched.emit(); });
}

void AnswerView::load(const QString &quizId, const Question &question)
{
    build(question.templateType, 0ms);
    const auto cells = getAnswers();
    for (std::size_t index = 0; index < std::min(cells.size(), question.answers.size()); ++index) {
        const Answer &answer = question.answers[index];
        AnswerCell &cell = *cells[index];
        cell.correctToggle().setOn(answer.right);
        m_editor.setCanvas(cell.surface());
        if (answer.canvas)
            m_editor.load(quizId, *answer.canvas);
        if (!cell.surface().isEmpty())
            cell.hideGuide(0ms);
    }
    m_selection.setEnabled(true);
}

void AnswerView::addObject(int index, std::optional<ObjectKind> kind)
{
    const bool movesOn = m_editor.isEditing();
    const ObjectKind wanted = kind.value_or(m_editor.type().value_or(ObjectKind::Text));
    CanvasSurface &surface = getAnswers().at(index)->surface();
    m_pendingEdit.cancel();
    if (movesOn)
        m_editor.dismiss(0ms);
    m_layout->setFocus(index, wanted);
    beginEditing();
    m_editor.setCanvas(surface);

    if (!movesOn)
        m_editor.addObject(wanted);
    else if (CanvasElement *topmost = surface.topmost(wanted))
        m_editor.editObject(*topmost);
    else
        m_editor.addObject(wanted, 0ms);
}

void AnswerView::editObject(CanvasElement &element)
{
    m_layout->setFocus(element.surface().index, element.type(), true);
    beginEditing();
    m_editor.setCanvas(element.surface());
    // A text takes the keys from the tap, and its frame rides up with the page.
    if (element.type() == ObjectKind::Text)
        return m_editor.editObject(element);
    m_pendingEdit = element.after(editDelay, [this, &element] { m_editor.editObject(element); });
}

void AnswerView::beginEditing()
{
    if (std::exchange(m_isEditing, true))
        return;
    m_services.gui.hideButtonBar();
    m_selection.setEnabled(false);
    editing.emit(true);
}

void AnswerView::dismiss()
{
    if (!std::exchange(m_isEditing, false))
        return;
    m_pendingEdit.cancel();
    m_editor.dismiss();
    m_selection.setFocus(nullptr);
    m_selection.setEnabled(true);
    m_services.gui.showButtonBar();
    m_layout->clearFocus();
    showGui(true);
    editing.emit(false);
}

void AnswerView::setEnabled(bool enabled)
{
    m_selection.setFocus(nullptr);
    m_selection.setEnabled(enabled);
    for (AnswerCell *cell : getAnswers())
        cell->setEnabled(enabled);
}

void AnswerView::showGuide(bool shown)
{
    if (m_layout)
        return;
    m_guide.stopAnimations();
    m_guide.fadeTo(shown ? guideAlpha : 0, 200ms);
}

void AnswerView::showGui(bool shown)
{
    if (m_layout)
        m_layout->buttons().setVisible(shown);
}

} // namespace vindolo
