// What many texts on a screen have in common: being read aloud, and staying inside their room.
#pragma once

#include "library/ui.h"

namespace vindolo {

/// Lets voice-over read the text when it is touched. The touch travels on, so a list still scrolls.
Text &spoken(Text &text, Ui &ui);
/// The same for any node, with words that are asked for at the touch.
void speakOnTouch(Node &node, Ui &ui, std::function<QString()> words);

/// Sets a wrapped text smaller until it is no higher than this; what does not fit even then is cut off.
void fitHeight(Text &text, double height);

} // namespace vindolo
