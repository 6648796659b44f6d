/*
 * Shows a question's picture, a counter and its answers, each with a pie for its share of the
 * picks. Pictures are read from local files named after their addresses, so whoever builds the
 * page has to have stored them there first, using previewsOf and previewFile. The answer boxes
 * come from the editor's layout; the page fills its cells in turn and hides those left over. Pies
 * are placed on the page itself, above the cells.
 */
#include "components/mychannel/questionPage.h"

#include "components/create/logo.h"
#include "components/create/templates.h"
#include "components/mychannel/statsRules.h"
#include "components/taker/scenery.h"
#include "data/fileNames.h"
#include "library/pie.h"

namespace vindolo {

namespace {
constexpr double answersBelowPictureTop = 696;
constexpr double counterInset = 30;
constexpr double listPieInset = 70;
constexpr double gridPieInset = 65;
constexpr QColor rightColor = rgb255(26, 198, 4);
constexpr QColor wrongColor = rgb255(250, 41, 76);
constexpr auto pieDelay = 500ms;

QString previewOf(const std::optional<Canvas> &canvas)
{
    return canvas ? canvas->previewUri() : QString();
}
} // namespace

Path QuestionStatsPage::previewFile(const QString &address)
{
    // The name is derived from the address alone, so storing and reading a preview agree without
    // any shared list.
    return inTemporary(getResourceNameFromUrl(address, true) + downloadExtension(address));
}

QStringList QuestionStatsPage::previewsOf(const Question &question)
{
    QStringList addresses{previewOf(question.canvas)};
    for (const Answer &answer : question.answers)
        addresses << previewOf(answer.canvas);
    // A missing canvas and one without a preview both yield an empty string; removing them leaves
    // only addresses that can be fetched.
    addresses.removeAll(QString());
    return addresses;
}

QuestionStatsPage::QuestionStatsPage(Group &parent, Ui &ui, Storage &storage, const StyleSheet &sheet,
                                     const Question &question, const QuestionStatistics &entry, const QString &counter)
    : Group(parent), m_ui(ui)
{
    const double top = taker::pictureTop(ui);
    addPreview(*this, question.canvas, {.x = device().centerX(), .y = top, .anchor = Anchor::top}, Device::designWidth);
    // The counter sits higher, at 220, when the logo bar is hidden and leaves its place free.
    addCounter(counter, add<LogoBar>({}, ui, sheet).hidden() ? 220 : 325);

    const bool isList = question.templateType == AnswerLayout::List2 || question.templateType == AnswerLayout::List3;
    // The editor's builder lays the boxes out, and so a question made next starts from this layout.
    auto &layout = add<Templates>({.y = top + answersBelowPictureTop + device().offsetY() / 2}, ui, storage, sheet,
                                  question.templateType);
    layout.buttons().setVisible(false);
    auto cell = layout.cells().begin();
    for (const InputCount &picks : entry.inputCounts) {
        // Cells are handed out in the order of the counts. A count whose answer isn't in the
        // question uses up no cell, so no gap appears, and the test against the end stops when
        // there are more answers than cells.
        if (const Answer *answer = stats::answerOf(question, picks); answer && cell != layout.cells().end())
            addAnswer(*answer, **cell++, isList, stats::shareOf(picks, entry));
    }
    for (; cell != layout.cells().end(); ++cell)
        (*cell)->setVisible(false);
}

void QuestionStatsPage::addPreview(Group &parent, const std::optional<Canvas> &canvas, Placement place, double width)
{
    const QString address = previewOf(canvas);
    const Picture picture = address.isEmpty() ? Picture() : m_ui.pictures().file(previewFile(address));
    // A picture that isn't there is skipped, which also keeps its zero width out of the division
    // below. A picture 400 wide shown at 200 gets the scale 0.5.
    if (!picture)
        return;
    place.scale = width / picture.size().width();
    parent.add<Image>(place, picture);
}

void QuestionStatsPage::addCounter(const QString &counter, double y)
{
    auto &label = add<Group>({.x = device().offsetX() + Device::designWidth - counterInset, .y = y});
    const auto &text = label.add<Text>({.anchor = Anchor::right}, counter, TextStyle{.size = 60});
    // The plate takes its size from the finished text, so it can only be added afterwards and has
    // to be sent behind it.
    label.add<Rect>({}, text.boundsInParent().adjusted(-10, 0, 10, 0), grey(0.2, 0.5)).toBack();
}

void QuestionStatsPage::addAnswer(const Answer &answer, AnswerCell &cell, bool isList, double share)
{
    cell.hideGuide(0ms);
    // The cell's bounds are relative to its parent; adding the parent's position makes them usable
    // for the pie, which is a child of the page.
    const QRectF box = cell.boundsInParent().translated(cell.parent()->position());
    addPreview(cell.surface(), answer.canvas, {}, isList ? Device::designWidth : box.width());

    // In a list the pie is centred vertically, 70 from the left edge. In a grid it sits 65 in from
    // both edges of the top left corner.
    const QPointF at =
        box.topLeft() + (isList ? QPointF(listPieInset, box.height() / 2) : QPointF(gridPieInset, gridPieInset));
    auto &pie = add<Pie>(
        {.x = at.x(), .y = at.y()}, m_ui,
        PieStyle{.radius = 50, .wedge = answer.right ? rightColor : wrongColor, .tinted = true, .text = white});
    // The pie takes degrees: a share of 0.25 becomes 90.
    pie.after(pieDelay, [&pie, share] { pie.start(share * 360); });
}

} // namespace vindolo
