// A settings row that steps through a list of values.
#pragma once

#include "components/editor/shared/settingsRow.h"

namespace vindolo {

class ToggleRow : public SettingsRow {
public:
    ToggleRow(Group &parent, Ui &ui, const QString &labelKey, int value = 0, QStringList valueKeys = {"on", "off"});

    /// The position in the list of values, from 0.
    int value() const { return m_value; }

    Signal<int> changed;

private:
    void step();

    QStringList m_valueKeys;
    int m_value;
    Handle m_step;
};

} // namespace vindolo
