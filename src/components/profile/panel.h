// What the profile's two sheets have in common: one step opens or closes them, and so does a touch on the dim.
#pragma once

#include "components/shared/bottomSheet.h"

namespace vindolo::profile {

class Panel : public BottomSheet {
public:
    void toggle();
    /// Closes an open panel, with all that this brings about.
    void dismiss();

    /// The panel has started to open or to close.
    Signal<> toggled;

protected:
    Panel(Group &parent, Ui &ui, double height);

    /// Fills the empty sheet. That is done at each opening, so it is always in the current language.
    virtual void build() = 0;
    virtual void closing() {}
    virtual void closed() = 0;

    Ui &m_ui;
    /// Its origin lies on the left edge, halfway between the sheet's top and the button bar.
    Group &m_controls;
};

} // namespace vindolo::profile
