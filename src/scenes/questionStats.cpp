/*
 * Pages through the current quiz one question at a time, beside the answers counted for it.
 * willShow copies the quiz and matches the handed-over statistics to it, so that m_entries and the
 * quiz's questions share one index, and showPage draws the entry at that index. The page itself is
 * added in the reply to the preview download, not in showPage's own run.
 */
#include "scenes/questionStats.h"

#include "components/mychannel/questionPage.h"
#include "components/mychannel/statsBackdrop.h"
#include "components/mychannel/statsRules.h"
#include "components/stylesheets.h"
#include "components/taker/scenery.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

QuestionStatsScene::QuestionStatsScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_panel(add<Rect>({}, QRectF(device().offsetX(), taker::pictureTop(ui), Device::designWidth,
                                   device().height() - taker::pictureTop(ui)))),
      m_page(add<Group>())
{
    addStatsBackdrop(*this);
}

void QuestionStatsScene::willShow()
{
    m_quiz = app.storage.currentQuizData.value_or(Quiz());
    const auto *statistics = params<QuizStatistics>();
    m_entries.clear();
    if (statistics)
        m_entries = stats::matchedTo(m_quiz, *statistics).statsByQuestion;

    app.gui.setHeadline(ui.text("quiz_stats"));
    app.stylesheets.set(m_quiz.activeStyleSheet ? m_quiz.activeStyleSheet->id : m_quiz.styleSheetId);
    const StyleSheet &sheet = app.stylesheets.get();
    m_panel.setGradient(sheet.color(StyleColor::BackgroundTop), sheet.color(StyleColor::BackgroundBottom));
    showPage(0);
}

void QuestionStatsScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::prev, bar::next);
    app.gui.showButtonBar();
    onButton(bar::prev, [this] { showPage(m_index - 1); });
    onButton(bar::next, [this] { showPage(m_index + 1); });
    onButton(bar::back, [this] {
        // The true marks a return, so the quiz's scene keeps the figures it still holds instead of
        // fetching them again.
        ui.extension.gotoScene(Screen::QuizStats, slideRight(QuizStatsParams{m_quiz.id, m_quiz.title, true}));
    });
}

void QuestionStatsScene::willHide()
{
    m_fetching.release();
    ui.extension.setActivityIndicator(false);
}

void QuestionStatsScene::didHide()
{
    m_page.clear();
}

void QuestionStatsScene::showPage(int index)
{
    const int count = int(m_entries.size());
    if (count == 0)
        return;
    // Adding count first keeps the remainder from going negative: of 5 entries, index -1 gives 4
    // and index 5 gives 0.
    m_index = (index + count) % count;
    m_page.clear();
    ui.extension.setActivityIndicator(true, {.text = QString()});

    const Question &question = m_quiz.questions.at(std::size_t(m_index));
    std::vector<ws::DownloadItem> previews;
    for (const QString &address : QuestionStatsPage::previewsOf(question))
        previews.push_back({address, QuestionStatsPage::previewFile(address)});

    // Must come before the new request. The reply holds its own copy of the question but reads
    // m_index when it runs, so a late one would pair an earlier question with another's figures.
    m_fetching.release();
    app.ws.download.files(previews, m_fetching, [this, question, count](bool arrived) {
        ui.extension.setActivityIndicator(false);
        if (!arrived)
            return ui.dialogs.alert("alert_error", "alert_network_error");
        m_page.add<QuestionStatsPage>({}, ui, app.storage, app.stylesheets.get(), question,
                                      m_entries.at(std::size_t(m_index)), QString("%1/%2").arg(m_index + 1).arg(count));
    });
}

} // namespace vindolo
