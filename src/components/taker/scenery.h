// What the screens of a run share: their background, their frame, and the way things fall off them.
#pragma once

#include "components/gui.h"
#include "data/styleSheet.h"

namespace vindolo::taker {

/// The top edge of the cover and of a question's picture.
double pictureTop(const Ui &ui);

/// The style sheet's gradient, centred in the content area, behind everything added so far.
void addGradient(Group &scene, const Ui &ui, const StyleSheet &style, double width);

/// The application's name above and a lone Back below. Short phones have no room for the bar.
void showFrame(Gui &gui);

/// Lets each child of a group tumble off the foot of the screen.
void scatter(const Group &group);

} // namespace vindolo::taker
