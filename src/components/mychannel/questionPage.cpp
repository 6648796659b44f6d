#include "components/mychannel/questionPage.h"

#include "components/create/logo.h"
#include "components/mychannel/statsRules.h"
#include "components/taker/scenery.h"
#include "data/answerLayouts.h"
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
    return inTemporary(getResourceNameFromUrl(address, true) + downloadExtension(address));
}

QStringList QuestionStatsPage::previewsOf(const Question &question)
{
    QStringList addresses{previewOf(question.canvas)};
    for (const Answer &answer : question.answers)
        addresses << previewOf(answer.canvas);
    addresses.removeAll(QString());
    return addresses;
}

QuestionStatsPage::QuestionStatsPage(Group &parent, Ui &ui, const StyleSheet &sheet, const Question &question,
                                     const QuestionStatistics &entry, const QString &counter)
    : Group(parent), m_ui(ui)
{
    const double top = taker::pictureTop(ui);
    addPreview(*this, question.canvas, {.x = device().centerX(), .y = top, .anchor = Anchor::top}, Device::designWidth);
    addCounter(counter, add<LogoBar>({}, ui, sheet).hidden() ? 220 : 325);

    const bool isList = question.templateType == AnswerLayout::List2 || question.templateType == AnswerLayout::List3;
    const double answersY = top + answersBelowPictureTop + device().offsetY() / 2;
    const std::vector<QRectF> boxes = answerBoxes(question.templateType, device());
    auto box = boxes.begin();
    for (const InputCount &picks : entry.inputCounts) {
        if (const Answer *answer = stats::answerOf(question, picks); answer && box != boxes.end()) {
            const QRectF area = (box++)->translated(0, answersY);
            add<Rect>({}, area, sheet.color(StyleColor::AnswerBackground));
            addAnswer(*answer, area, isList, stats::shareOf(picks, entry));
        }
    }
}

void QuestionStatsPage::addPreview(Group &parent, const std::optional<Canvas> &canvas, Placement place, double width)
{
    const QString address = previewOf(canvas);
    const Picture picture = address.isEmpty() ? Picture() : m_ui.pictures().file(previewFile(address));
    if (!picture)
        return;
    place.scale = width / picture.size().width();
    parent.add<Image>(place, picture);
}

void QuestionStatsPage::addCounter(const QString &counter, double y)
{
    auto &label = add<Group>({.x = device().offsetX() + Device::designWidth - counterInset, .y = y});
    const auto &text = label.add<Text>({.anchor = Anchor::right}, counter, TextStyle{.size = 60});
    label.add<Rect>({}, text.boundsInParent().adjusted(-10, 0, 10, 0), grey(0.2, 0.5)).toBack();
}

void QuestionStatsPage::addAnswer(const Answer &answer, const QRectF &box, bool isList, double share)
{
    auto &cell = add<Container>({.x = box.center().x(), .y = box.center().y()}, box.width(), box.height());
    addPreview(cell, answer.canvas, {}, isList ? Device::designWidth : box.width());

    const QPointF at =
        box.topLeft() + (isList ? QPointF(listPieInset, box.height() / 2) : QPointF(gridPieInset, gridPieInset));
    auto &pie = add<Pie>(
        {.x = at.x(), .y = at.y()}, m_ui,
        PieStyle{.radius = 50, .wedge = answer.right ? rightColor : wrongColor, .tinted = true, .text = white});
    pie.after(pieDelay, [&pie, share] { pie.start(share * 360); });
}

} // namespace vindolo
