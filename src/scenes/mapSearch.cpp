/*
 * Fetches the located quizzes when the first view shows, marks them with running numbers and
 * frames them; a chosen point only moves the map there.
 */
#include "scenes/mapSearch.h"

#include "ws/client.h"

namespace vindolo {

namespace {
constexpr double foundSpan = 0.02;
constexpr double margin = 1.5; // keeps the outermost markers and their labels in view
} // namespace

void MapSearchScene::showFirstView(std::optional<GeoPoint>)
{
    app.ws.location.get(whileShown(), [this](const std::optional<ws::LocatedQuizzes> &found) {
        if (!found)
            return;
        int number = 0;
        for (const QuizSummary &quiz : found->index.page) {
            if (quiz.location)
                addMarker({quiz.location->latitude, quiz.location->longitude}, QString("Quiz %1").arg(++number),
                          "Author");
        }
        // Without a single marker the region stays as it is. A span of 0.1 becomes 0.15, while 0
        // gives way to 0.02.
        if (number > 0) {
            map().setRegion(found->center, std::max(found->span.latitude * margin, foundSpan),
                            std::max(found->span.longitude * margin, foundSpan), true);
        }
    });
}

void MapSearchScene::choose(GeoPoint point)
{
    showRegion(point, foundSpan);
}

} // namespace vindolo
