// The share panel: a quiz's card over a strip of places to share it, or a battle on it. It is also the wizard's last
// step, where a quiz is published. It is built afresh for every showing.
#pragma once

#include "components/share/targets.h"
#include "scenes/appScene.h"

namespace vindolo {

class ShareScene : public AppScene {
public:
    ShareScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void buildStrip();
    void addTarget(Group &row, ShareTarget target, double x);
    void finaliseOwnQuiz();
    void adoptPublication(const Quiz &published);
    bool hasQuestions();
    void shareTo(ShareTarget target);
    void shareOnSocialNetwork();
    void post(ShareTarget network);
    void sendThrough(Screen screen);
    void publish();
    void goBack();

    Quiz m_quiz;
    QString m_battle;
    bool m_isOwn = false;
    std::optional<ShareParams> m_returnParams;
    Group &m_strip;
    Text *m_caption = nullptr;
};

} // namespace vindolo
