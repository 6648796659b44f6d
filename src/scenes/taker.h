// The player: a countdown, then each question in turn, then the results. It lasts for one run.
#pragma once

#include "components/taker/runReport.h"
#include "scenes/appScene.h"

namespace vindolo {

class Countdown;
class QuestionView;
class RunHeader;

class TakerScene : public AppScene {
public:
    TakerScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    Question &question() { return m_quiz.questions.at(std::size_t(m_position)); }
    void prefetch();
    void mediaFailed();
    void advance();
    void showQuestion();
    void pick(int slot);
    void fall();
    void fallLast();
    void finish();
    void showResults(const SessionResult &result, const std::optional<UnsettledClose> &unsettled);
    void showIndicatorAfter(Millis delay);
    void hideIndicator();
    void later(Millis delay, Action action);
    void goBack();

    Quiz m_quiz; // its own copy, shuffled and marked as it is played, which the results get at the end
    StyleSheet m_style;
    RunReport m_report;
    int m_length;
    int m_position = 0; // of the question being fetched or shown
    Screen m_backTarget = Screen::Library;
    Group &m_content;
    RunHeader &m_header;
    Ref<Countdown> m_countdown;
    Ref<QuestionView> m_view;
    bool m_isDownloading = false;
    bool m_isFalling = false;
    Handle m_indicatorTimer;
    Owner m_steps;
};

} // namespace vindolo
