// The settings row for a quiz's language, and the list from which it is chosen.
#pragma once

#include "components/editor/shared/settingsRow.h"

namespace vindolo {

class LanguagePicker : public SettingsRow {
public:
    /// An unknown code shows English.
    LanguagePicker(Group &parent, Ui &ui, const QString &labelKey, const QString &code);

    QString getCode() const { return Language::getCodeFromIndex(m_selected); }
    /// Fades the list in between the header and the button bar. `parent` must lie in stage coordinates.
    Node &showList(Group &parent);

    Signal<> pressed;

private:
    void select(int index);

    int m_selected;
    std::vector<Ref<Sprite>> m_checkmarks;
};

} // namespace vindolo
