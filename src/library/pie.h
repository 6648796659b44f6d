// A pie chart: a percentage as a wedge that sweeps clockwise from the top, with a counting number in its middle.
#pragma once

#include "library/ui.h"

namespace vindolo {

struct PieStyle {
    double radius = 100;
    QColor wedge = palette::green;
    QColor background = white;
    QColor center = grey(0.18);
    bool tinted = false;        ///< the centre takes a little of the wedge's colour
    std::optional<QColor> text; ///< by default the wedge's colour
};

/// Its origin is its centre.
class Pie : public Group {
public:
    Pie(Group &parent, const Ui &ui, const PieStyle &style);

    /// Sweeps up to an angle in degrees. One that is not above 0 leaves the chart at "0%" and calls back at once.
    void start(double angle, Action done = {});
    /// Stops the sweep where it is.
    void clean() { m_stepping.cancel(); }

    double sweep() const { return m_sweep; }
    const QString &percentage() const { return m_text->text(); }

private:
    void step(double target, const Action &done);

    double m_rim;
    int m_sweep = 0;
    Polygon *m_wedge = nullptr;
    Text *m_text = nullptr;
    Handle m_stepping;
};

} // namespace vindolo
