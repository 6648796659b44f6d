// The form with which a player enters a quiz's prize competition. Every visit builds it anew.
#pragma once

#include "components/finalscreen/entry.h"
#include "scenes/appScene.h"

namespace vindolo {

class ScrollingForm;
namespace finalscreen {
class TermsPanel;
}

class CompetitionScene : public AppScene {
public:
    CompetitionScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void press(const QString &button);
    void enter();
    void submit();
    void leave(bool entered);
    bool closeTerms();

    QString m_quizId;
    QString m_prizeId;
    finalscreen::Entry m_entry;
    ScrollingForm *m_form = nullptr;
    finalscreen::TermsPanel *m_terms = nullptr;
    bool m_isSending = false;
};

} // namespace vindolo
