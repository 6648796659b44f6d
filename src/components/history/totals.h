// The two bands above the history, with the user's counts and averages.
#pragma once

#include "data/statistics.h"
#include "library/ui.h"

namespace vindolo {

/// In stage coordinates.
class TotalsHeader : public Group {
public:
    TotalsHeader(Group &parent, Ui &ui);

    void show(const std::optional<SessionTotals> &totals);

private:
    void addCell(double bandY, int column, const QString &key, const QString &value);

    Ui &m_ui;
    Group &m_bands;
    Group &m_cells;
};

} // namespace vindolo
