// A style sheet's header bar: a band in its header colour with up to three logos.
#pragma once

#include "data/styleSheet.h"
#include "library/ui.h"

namespace vindolo {

/// In stage coordinates. On short screens it lies behind the application's header, and only its shadow shows.
class LogoBar : public Group {
public:
    LogoBar(Group &parent, Ui &ui, const StyleSheet &sheet);

    bool hidden() const { return m_hidden; }

private:
    bool m_hidden;
};

} // namespace vindolo
