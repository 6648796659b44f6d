// The look that the tool panels' buttons, sliders and rules share.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "library/ui.h"

namespace vindolo::controls {

inline constexpr QColor buttonFill = grey(0.2);
inline constexpr double cornerRadius = 15;

/// A dark button that turns green while it is pressed.
ButtonStyle darkButton(double width, double height);
/// Adds a button that plays a sound when it is pressed and acts when it is released.
Button &addButton(Group &parent, Ui &ui, const Placement &placement, const QString &label, const ButtonStyle &style,
                  Sound sound, Action action);
/// Adds the tool at one of the seven places, from 0, of the row at a sheet's foot. It is named after its symbol.
Button &addTool(Group &sheet, Ui &ui, int position, const QString &frame, Action action);
SliderStyle slider(const Ui &ui, double width, const QString &handleFrame, double handleScale);
/// A hairline across a sheet, 0.2 grey at the given strength.
void addRule(Group &sheet, double y, double alpha = 0.15);

} // namespace vindolo::controls
