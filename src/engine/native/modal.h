// The ground of a system view: it dims the window and keeps touches and keys from the application.
#pragma once

#include "engine/display/group.h"

namespace vindolo {

class Modal : public Group {
public:
    Modal(Group &parent, double dim);

    /// Holds the view's content; its origin is the middle of the content area.
    Group &panel() const { return *m_panel; }

    Signal<> accepted; ///< Return
    Signal<> rejected; ///< Escape

private:
    Group *m_panel = nullptr;
};

} // namespace vindolo
