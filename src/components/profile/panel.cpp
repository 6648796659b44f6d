/*
 * Leads both sheets through one cycle: build, open, closing, and closed once the sheet is shut.
 */
#include "components/profile/panel.h"

namespace vindolo::profile {

Panel::Panel(Group &parent, Ui &ui, double height)
    : BottomSheet(parent, ui, height), m_ui(ui), m_controls(content().add<Group>({.y = (height - buttonBarHeight) / 2}))
{
    dimTouched.connect(*this, [this] { dismiss(); });
}

void Panel::toggle()
{
    if (isOpen())
        return dismiss();
    m_controls.clear();
    build();
    open();
    toggled.emit();
}

void Panel::dismiss()
{
    if (!isOpen())
        return;
    // Runs before the sheet is told to close, while the controls can still be read.
    closing();
    close([this] { closed(); });
    toggled.emit();
}

} // namespace vindolo::profile
