// The results of one run: the evaluation, a prize, the rating, the review and the feedback button, one below the other.
#pragma once

#include "components/finalscreen/part.h"
#include "scenes/appScene.h"

namespace vindolo {

namespace finalscreen {
class PrizePart;
}

class FinalScreenScene : public AppScene {
public:
    FinalScreenScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    FinalScreenParams given() const;
    void buildParts();
    bool canBattle() const;
    void createBattle(const Action &made);
    void settleAndBattle();
    void startParts();
    void press(const QString &button);
    void share(const QString &battle);

    finalscreen::Results m_results;
    std::optional<Screen> m_backTarget;
    QString m_battleCode;
    std::optional<UnsettledClose> m_unsettled;
    std::vector<finalscreen::Part *> m_parts;
    finalscreen::PrizePart *m_prize = nullptr;
    bool m_hasStarted = false;
};

/// Leads back to the results from a form that they opened.
void returnToResults(Extension &extension, bool enteredCompetition = false);

} // namespace vindolo
