// A plainer variant of the title and description fields, the same on every device, in which Return leads on to the
// field that is still blank. No screen uses it at present.
#pragma once

#include "components/new/inputFields.h"

namespace vindolo {

class SubstituteInputFields : public InputFields {
public:
    SubstituteInputFields(Group &parent, Ui &ui);

private:
    using InputFields::hideFields;
    using InputFields::showFields;
};

} // namespace vindolo
