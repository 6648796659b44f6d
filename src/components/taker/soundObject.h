// The animated speaker on a question's picture. A touch starts or stops the question's sound.
#pragma once

#include "library/ui.h"

namespace vindolo {

/// Anchored at its top-left corner.
class SoundObject : public Sprite {
public:
    SoundObject(Group &parent, Ui &ui, const QString &filename);

    void start();
    void stop();
    void toggle();
    /// Silences it for good. The icon stays where it is.
    void destroy();

private:
    Ui &m_ui;
    Clip m_clip;
    Handle m_sound;
    Handle m_press;
};

} // namespace vindolo
