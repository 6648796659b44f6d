// A grid of the style sheets, each in its own colours, from which the author of a new quiz picks one.
#pragma once

#include "data/styleSheet.h"
#include "library/ui.h"

namespace vindolo {

class SheetPicker : public Group {
public:
    SheetPicker(Group &parent, const std::vector<StyleSheet> &sheets);

    bool isOpen() const { return m_isOpen; }
    /// Both take the colour that lies behind the tiles meanwhile.
    void open(const QColor &backdrop);
    void close(const QColor &backdrop, Action gone = {});
    void hideAtOnce();

    /// The sheet's id. The picker stays open.
    Signal<const QString &> picked;

private:
    Rect &m_backdrop;
    std::vector<Group *> m_tiles;
    bool m_isOpen = false;
    Handle m_leaving;
};

} // namespace vindolo
