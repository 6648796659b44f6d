// The sheet with one flag for each language of the interface.
#pragma once

#include "components/profile/panel.h"

namespace vindolo::profile {

class LanguagePanel : public Panel {
public:
    /// It opens a little further for a user of single sign-on.
    LanguagePanel(Group &parent, Ui &ui, bool isSso);

    /// The sheet has closed on another language than the current one.
    Signal<const QString &> language;

private:
    void build() override;
    void closed() override;
    void choose(const QString &code);
    void markChosen();

    QString m_chosen;
};

} // namespace vindolo::profile
