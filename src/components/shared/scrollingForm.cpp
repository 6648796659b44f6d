/*
 * Stacks labelled input fields and slides the whole form up, so that the row being typed in comes
 * to the top. Focus, Return and the end of typing schedule their scroll through soon, which holds
 * a single pending step, so the last request wins. scrollTo remembers the row at the top, goes no
 * further than the third, and can fade the fields that cross the style's fade line; on a desktop
 * the form stays where it is.
 */
#include "components/shared/scrollingForm.h"

#include "components/shared/labels.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr int secondRow = 1;
constexpr int thirdRow = 2;
constexpr auto slideTime = 300ms;
constexpr auto stepDelay = 200ms;
constexpr auto fieldFade = 100ms;
constexpr auto fadeOutDelayPerRow = 10ms; // those that go out of sight go at once
constexpr auto fadeInDelayPerRow = 100ms; // those that come back wait until the rows are nearly there

void fade(Node &field, double alpha, Millis time, Millis delay)
{
    field.stopAnimations();
    if (time == 0ms && delay == 0ms)
        field.setAlpha(alpha); // before the next frame
    else
        field.animate({.alpha = alpha, .time = time, .delay = delay});
}
} // namespace

ScrollingForm::ScrollingForm(Group &parent, Ui &ui, const std::vector<FormRow> &rows, const FormStyle &style)
    : Group(parent), m_ui(ui), m_style(style), m_rows(add<Group>())
{
    for (const FormRow &row : rows)
        addRow(row);
}

double ScrollingForm::labelY(int row) const
{
    return device().offsetY() + m_style.top + row * m_style.pitch;
}

void ScrollingForm::addRow(const FormRow &row)
{
    // Read before the new field joins the list, so that the callbacks below carry this row's own
    // number.
    const int index = rowCount();
    const double x = device().centerX();
    spoken(m_rows.add<Text>(
               {.x = x - boxWidth / 2 + m_style.labelInset, .y = labelY(index), .anchor = Anchor::left}, row.label,
               TextStyle{.size = m_style.labelSize, .color = grey(0.2), .maxWidth = boxWidth - m_style.labelInset}),
           m_ui);

    const Placement box{.x = x, .y = labelY(index) + m_style.boxOffset};
    m_rows.add<Rect>(box, boxWidth, m_style.boxHeight, grey(1, 0.9), m_style.cornerRadius);
    auto &input = m_rows.add<TextInput>(box, TextInputStyle{.width = boxWidth - 20,
                                                            .height = m_style.boxHeight,
                                                            .isSecure = row.isSecure,
                                                            .size = 40,
                                                            .color = grey(0.4),
                                                            .padding = 6,
                                                            .placeholder = row.placeholder});
    input.setName(row.label + " field");
    input.setText(row.text);
    if (row.isSecure)
        input.speak = "dot";
    input.began.connect(*this, [this, index] { soon([this, index] { scrollTo(index); }); });
    input.submitted.connect(*this, [this, index] { submit(index); });
    m_fields.push_back(&input);
}

// Return in the third row goes on to a fourth if there is one. From the other rows it leads to the
// second as long as that is blank, and otherwise ends the typing; a blank second row therefore
// keeps the focus.
void ScrollingForm::submit(int row)
{
    if (row == thirdRow && rowCount() > row + 1)
        focusRow(row + 1);
    else if (row != thirdRow && rowCount() > secondRow && utils::isBlank(field(secondRow).text()))
        focusRow(secondRow);
    else
        endTyping();
}

void ScrollingForm::scrollTo(int row, Action then, Fading fading)
{
    m_nextStep.cancel();
    // Row 3 shares the position of row 2, so going from one to the other moves nothing and runs
    // the callback at once.
    row = std::min(row, thirdRow);
    const int from = m_topRow;
    if (device().isDesktop() || std::exchange(m_topRow, row) == row) {
        if (then)
            then();
        return;
    }
    if (fading == Fading::ByPlace)
        fadeByPlace(from, row);
    m_slide.cancel();
    m_slide = animate({.y = -row * m_style.pitch, .time = slideTime, .easing = Easing::OutQuad});
    if (then)
        after(slideTime, std::move(then));
}

// The form's y counts in its parent's units, hence the stage scale is divided by the form's own.
// With a pitch of 100, y at 0 and no scaling, going to row 1 gives a shift of -100: a field now at
// 150 will end at 50, and fades out if the line is at 80.
void ScrollingForm::fadeByPlace(int fromRow, int toRow)
{
    if (!m_style.fadeLine)
        return;
    // Over a distance of two rows, fields start to go out after 20 ms and to come back after 200
    // ms.
    const int distance = std::abs(toRow - fromRow);
    const bool readsOn = toRow > fromRow; // the rows slide up
    // Where each field will stand on the screen, whatever scale the form is drawn at.
    const double shift = (-toRow * m_style.pitch - y()) * stageTransform().m22() / yScale();
    for (TextInput *field : m_fields) {
        const double end = field->contentBounds().center().y() + shift;
        if (readsOn && end < *m_style.fadeLine)
            fade(*field, 0, fieldFade, fadeOutDelayPerRow * distance);
        else if (!readsOn && end > *m_style.fadeLine)
            fade(*field, 1, fieldFade, fadeInDelayPerRow * distance);
    }
}

void ScrollingForm::fadeFields(double alpha, Millis time, Millis delay)
{
    for (TextInput *field : m_fields)
        fade(*field, alpha, time, delay);
}

void ScrollingForm::focusRow(int row)
{
    // The keyboard at once, so that the keys typed straight after a Return reach the next row; the rows follow.
    field(row).focus();
    soon([this, row] { scrollTo(row); });
}

void ScrollingForm::endTyping()
{
    // The keyboard goes at once, while the slide back to the first row waits, so that a field
    // touched next can still replace it.
    input().dismissKeyboard();
    soon([this] { scrollTo(0); });
}

void ScrollingForm::endTypingOn(Node &backdrop)
{
    backdrop.onTouch(*this, [this](const Touch &touch) {
        if (touch.phase == Phase::Began)
            endTyping();
        return true;
    });
}

// Drops the step that is still waiting: when typing ends and another field begins within 200 ms,
// the form goes straight to that field's row and not to the top first.
void ScrollingForm::soon(Action action)
{
    m_nextStep.cancel();
    m_nextStep = after(stepDelay, std::move(action));
}

} // namespace vindolo
