/*
 * Plays through App's own waiting and tapping: startQuiz, then a pick for each box, then the wait
 * for the results. The list must hold as many boxes as the quiz takes picks, since play expects
 * the results screen right after the last one.
 */
#include "support/playing.h"

#include "components/taker/questionView.h"

namespace vindolo::test {

App &startQuiz(App &app)
{
    return app.await(Screen::TakerTitle).tapKey("start_quiz").await(Screen::Taker);
}

App &awaitQuestion(App &app)
{
    const auto isOpen = [&app] {
        const std::vector<Node *> pictures = app.findAll("question");
        const auto *view = pictures.empty() ? nullptr : dynamic_cast<QuestionView *>(pictures.front()->parent());
        // A view that is still fading or has been picked does not count, so the question just
        // answered is not taken for the next.
        return view && view->alpha() == 1 && !view->isPicked();
    };
    app.require(isOpen, "the next question", 60s);
    return app;
}

App &pick(App &app, int box, Millis thinking)
{
    awaitQuestion(app).wait(thinking);
    const QPointF place = app.reach(QString("answer %1").arg(box));
    app.tapAt(place);
    if (app.ui().tts.isActive())
        app.tapAt(place);
    return app;
}

App &play(App &app, const std::vector<int> &boxes, Millis thinking)
{
    startQuiz(app);
    for (const int box : boxes)
        pick(app, box, thinking);
    return app.await(Screen::FinalScreen);
}

} // namespace vindolo::test
