// Playing a quiz as a person does. Boxes count from 1, as in docs/demo.md.
#pragma once

#include "support/app.h"

namespace vindolo::test {

/// Presses the title page's start button, and waits for the player.
App &startQuiz(App &app);
/// Waits until a question that has not been answered yet is fully shown.
App &awaitQuestion(App &app);
/// Waits for the next question, thinks for a while, and picks a box: with a double tap while voice-over is on.
App &pick(App &app, int box, Millis thinking = 0ms);
/// From the title page, through a pick for each question, to the results screen.
App &play(App &app, const std::vector<int> &boxes, Millis thinking = 0ms);

} // namespace vindolo::test
