// A bar graph with one growing bar for each question of a quiz.
#pragma once

#include "data/statistics.h"
#include "engine/display/group.h"

namespace vindolo {

struct GraphStyle {
    QColor color = black;
    QString xAxis; ///< under the frame's right end
    QString yAxis; ///< above the frame's left end
    bool low = false;
};

/// For each entry, the share of the started runs that answered its question; 0 when nobody has started.
std::vector<double> completionShares(const QuizStatistics &statistics);
/// The room between bars shrinks as their number grows.
int barGap(int barCount);

/// Its origin is the left end of the bars' base line. The bars start to grow at once.
class Graph : public Group {
public:
    /// A share runs from 0 to 1; one that is not a number counts as 0.
    Graph(Group &parent, const std::vector<double> &shares, const GraphStyle &style);

private:
    void addBar(int number, double x, double width, double share, const QColor &color);
    void addNumber(int number, double x);

    int m_count;
    double m_height;
};

} // namespace vindolo
