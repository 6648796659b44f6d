// The bar above the map: a field for a place or an address, and the control that goes to the user's own location.
#pragma once

#include "engine/native/textInput.h"
#include "library/ui.h"

namespace vindolo {

class PlaceBar : public Group {
public:
    PlaceBar(Group &parent, Ui &ui);

    double bottom() const;
    /// Empties the field. A device without location events has no control for them.
    void reset(bool canLocate);
    /// Takes the field out of the side menu's way, and brings it back.
    void showField(bool shown);

    Signal<const QString &> searched;
    Signal<> locatePressed;

private:
    void makeControl(Image &icon, const QColor &tint, Action action);

    Ui &m_ui;
    TextInput *m_field = nullptr;
    Image *m_locate = nullptr;
};

} // namespace vindolo
