// A white search field with a button that clears it, as it lies on a dark bar.
#pragma once

#include "engine/native/textInput.h"
#include "library/ui.h"

namespace vindolo {

class SearchField : public Group {
public:
    static constexpr double fieldHeight = 80;

    /// Its origin is the middle of its left edge.
    SearchField(Group &parent, Ui &ui, double width, QSizeF clearHitArea = {100, 110});

    TextInput &input;

    Signal<> clearPressed;
    Signal<> clearReleased; ///< the listener empties the field
};

} // namespace vindolo
