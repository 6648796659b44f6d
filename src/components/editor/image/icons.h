// The icon picker: a strip with one set's icons, a button that cycles the sets, and the palette.
#pragma once

#include "components/editor/services.h"
#include "components/editor/shared/swatches.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"

namespace vindolo {

/// Its origin is the middle of its top edge.
class IconPicker : public Group {
public:
    IconPicker(Group &parent, const EditorServices &services);

    /// An icon's name, and the colour that it should get.
    Signal<const QString &, const QColor &> picked;
    Signal<const QColor &> colorChosen;

private:
    void showSet(int position);

    EditorServices m_services;
    ScrollView &m_strip;
    Button &m_setButton;
    QColor m_color;
};

} // namespace vindolo
