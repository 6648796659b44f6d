// Another user's picture in its frame. It is kept in the temporary folder, and a placeholder stands in until it is
// there.
#pragma once

#include "library/ui.h"

namespace vindolo {

class Portrait : public Group {
public:
    /// Centred on its origin. Without an address it shows only a picture that an earlier download has left.
    Portrait(Group &parent, Ui &ui, double size, const QString &userId, const QString &address = {});

    /// Covers the placeholder with this picture, unless it is null.
    void show(const Picture &picture, Millis fadeTime = 0ms);

private:
    Image &m_placeholder;
    Image &m_picture;
};

} // namespace vindolo
