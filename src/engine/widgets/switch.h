// Controls that are on or off: a sliding switch, a checkbox and a radio button.
#pragma once

#include "engine/display/group.h"
#include "engine/display/pictures.h"

namespace vindolo {

struct SwitchStyle {
    enum class Kind { Sliding, Checkbox, Radio };

    Kind kind = Kind::Checkbox;
    double size = 48;
    QColor color = grey(0.2);
    Picture off; ///< faces in place of the drawn ones
    Picture on;
};

/// Changes when it is released. A radio button only turns on, and turns off the radio buttons of its parent.
class Switch : public Group {
public:
    Switch(Group &parent, const SwitchStyle &style, bool on = false);

    bool isOn() const { return m_on; }
    /// Reports nothing.
    void setOn(bool on);

    /// The user has pressed it; it carries the new state.
    Signal<bool> toggled;

private:
    void drawFaces(const SwitchStyle &style);

    bool m_isRadio;
    bool m_on = false;
    Group &m_offFace;
    Group &m_onFace;
};

} // namespace vindolo
