// The button that leads from the results to the message for the author.
#pragma once

#include "components/finalscreen/part.h"

namespace vindolo::finalscreen {

class FeedbackPart : public Part {
public:
    FeedbackPart(Group &parent, Ui &ui, const Results &results);
};

} // namespace vindolo::finalscreen
