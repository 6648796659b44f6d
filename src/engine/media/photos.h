// Getting a photo from the user: from the photo library or from the camera.
#pragma once

#include "engine/display/stage.h"
#include "engine/outside/outside.h"

namespace vindolo {

struct PhotoResult {
    enum class Outcome { Delivered, Cancelled, Unreadable };

    Outcome outcome = Outcome::Cancelled;
    Picture picture; ///< upright
};

class Photos {
public:
    using Done = std::function<void(const PhotoResult &)>;

    Photos(Stage &stage, Outside &outside) : m_stage(stage), m_outside(outside) {}

    bool hasLibrary() const { return m_outside.hasPhotoLibrary(); }
    bool hasCamera() const { return m_outside.hasCamera(); }

    void pick(Owner &owner, Done done);
    /// Shows the camera's view over the window, with a "shutter" and a "close" button.
    void capture(Owner &owner, Done done);

private:
    Stage &m_stage;
    Outside &m_outside;
};

} // namespace vindolo
