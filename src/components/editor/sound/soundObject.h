// The icon that stands for a question's recording. The player shows its sound button in the same place.
#pragma once

#include "components/editor/element.h"
#include "library/ui.h"

namespace vindolo {

class SoundElement : public CanvasElement {
public:
    /// Fades in at the centre. `objectType` names the recording's format, as it is stored.
    SoundElement(Group &parent, Ui &ui, QString objectType);

    void placeAsStored(const CanvasObject &stored);
    /// Whether it can be dragged.
    void setEnabled(bool enabled);

    void setHighlighted(bool highlighted) override;
    std::optional<CanvasObject> toStored() const override;

private:
    QString m_objectType;
    Circle &m_ring;
    Owner m_dragging;
};

} // namespace vindolo
