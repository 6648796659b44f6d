// What the rows of the settings sheets have in common. A row is as wide as the content area; its origin is at its left
// edge, on its middle line.
#pragma once

#include "library/ui.h"

namespace vindolo {

inline constexpr PerDevice settingsRowPitch{.phone = 110, .tablet = 90};

/// How much smaller than their nominal size the texts of a row are.
double settingsSizeAdjustment(const Ui &ui);

/// A label at the left, and at the right a dark face that shows a value. The face is named by the label's key.
class SettingsRow : public Group {
public:
    SettingsRow(Group &parent, Ui &ui, const QString &labelKey);

    const QString &key() const { return m_key; }

protected:
    static constexpr QColor ink = grey(0.2);

    Ui &m_ui;
    QString m_key;
    Text &m_label;
    Image &m_face;
    Text &m_valueText;
};

} // namespace vindolo
