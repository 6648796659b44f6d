// What the statistics' interval sheet and class sheet share: buttons above a picker wheel, and "Done" to leave.
#pragma once

#include "components/gui.h"
#include "components/shared/bottomSheet.h"

namespace vindolo {

/// A touch beside the controls presses the bar's "Done", which the host answers by closing the sheet.
class PickerSheet : public BottomSheet {
protected:
    PickerSheet(Group &parent, Ui &ui, Gui &gui);

    Button &addButton(double x, double width, const QString &label, Sound sound);
    Placement wheelPlace() const;
    void sendDone() { m_gui.button.emit(bar::done); }

    Ui &m_ui;

private:
    double middleY() const;

    Gui &m_gui;
};

} // namespace vindolo
