// A settings row that is one wide button.
#pragma once

#include "library/ui.h"

namespace vindolo {

class SettingsButton : public Group {
public:
    SettingsButton(Group &parent, Ui &ui, const QString &labelKey);

    Signal<> pressed;

private:
    Handle m_press;
};

} // namespace vindolo
