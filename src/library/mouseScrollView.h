// Wheel scrolling for long lists: the quicker the wheel turns, the further each notch goes.
#pragma once

#include "engine/widgets/scrollView.h"

namespace vindolo::mouseScrollView {

struct WheelOptions {
    std::function<bool()> isLoading; ///< the wheel is ignored while this answers true
    Action limitReached;             ///< the wheel would have gone past the end of the content
};

/// The list stops where a drag would stop: at the end of its scroll height.
void add(ScrollView &view, WheelOptions options = {});

} // namespace vindolo::mouseScrollView
