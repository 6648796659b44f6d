/*
 * Joins the question canvas and the answers of one page so that one half is locked while the other
 * is edited. Each half's `editing` signal disables or enables the other and ends in `changed` for
 * the host. Both halves are read again for validation and for the page serialiser.
 */
#include "components/create/view.h"

#include "components/create/validation.h"

namespace vindolo {

namespace {
constexpr double lift = 438;
}

QuestionPageView::QuestionPageView(Group &parent, const EditorServices &services, const StyleSheet &sheet,
                                   const QString &quizId, const Question *question)
    : Group(parent),
      m_sheet(sheet),
      m_page(add<Group>()),
      m_lower(m_page.add<AnswerView>({}, services, sheet)),
      m_upper(m_page.add<QuestionCanvas>({}, services))
{
    paintPageGround(addPageGround(*this, services.ui), sheet);
    // The ground was added after the page, so the page has to be brought back above it.
    m_page.toFront();
    m_upper.updateStylesheet(sheet);
    if (question) {
        m_upper.load(quizId, *question);
        m_lower.load(quizId, *question);
    }

    m_upper.editing.connect(*this, [this](bool editing) {
        m_lower.setEnabled(!editing);
        changed.emit();
    });
    m_lower.editing.connect(*this, [this](bool editing) {
        // At rest the question lies in front of the answers; it goes behind them for as long as an
        // answer is edited.
        editing ? m_upper.toBack() : m_upper.toFront();
        m_upper.setEnabled(!editing);
        slide(editing);
        changed.emit();
    });
    m_lower.switched.connect(*this, [this] { changed.emit(); });
}

void QuestionPageView::slide(bool up)
{
    // With an `offsetY` of 40 the page rises by 438 + 20 = 458.
    const double y = up ? -(lift + device().offsetY() / 2) : 0;
    // The new slide is stored before the old one is cancelled, so a quick change of direction
    // leaves one slide running.
    std::exchange(m_slide, m_page.animate({.y = y, .time = 300ms, .easing = Easing::InQuad, .block = true})).cancel();
}

QString QuestionPageView::validate() const
{
    QList<validation::Box> boxes;
    for (const AnswerCell *cell : m_lower.getAnswers())
        boxes.append({.isFilled = !cell->surface().isEmpty(), .isRight = cell->correctToggle().isOn()});
    return validation::ofQuestion(!m_upper.surface().isEmpty(), boxes);
}

ws::QuestionPage QuestionPageView::page()
{
    // The result points at the live surfaces and its callback captures `this`, so it must not
    // outlive the view.
    ws::QuestionPage result{.question = &m_upper.surface(),
                            .templateType = m_lower.getTemplateType(),
                            .styleSheet = m_sheet,
                            .showGui = [this](bool shown) {
                                m_upper.showGui(shown);
                                m_lower.showGui(shown);
                            }};
    for (const AnswerCell *cell : m_lower.getAnswers())
        result.answers.push_back({&cell->surface(), cell->correctToggle().isOn()});
    return result;
}

void QuestionPageView::dismiss()
{
    m_upper.dismiss();
    m_lower.dismiss();
}

} // namespace vindolo
