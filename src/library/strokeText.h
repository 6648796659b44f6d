// A text with an outline, made of copies in the outline's colour at every whole offset around it.
#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace vindolo {

class StrokeText : public Group {
public:
    /// The style's colour is the fill.
    StrokeText(Group &parent, const QString &text, TextStyle style, const QColor &outline = grey(0.25), int width = 2);

    void update(const QString &text);

private:
    std::vector<Text *> m_copies;
};

} // namespace vindolo
