// The form with which a player writes to a quiz's author, or reports the quiz. Every visit builds it anew.
#pragma once

#include "data/languages/finalscreen.h"
#include "engine/native/textInput.h"
#include "scenes/appScene.h"

namespace vindolo {

class FeedbackScene : public AppScene {
public:
    FeedbackScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void addHeading(Group &form, QPointF place, const QString &key);
    void addReason(Group &form, QPointF place, const QString &key);
    void press(const QString &button);
    void send();
    void confirm(const QString &reason);

    ResultTexts m_text;
    TextInput *m_message = nullptr;
    QString m_complaint; // the chosen reason's text; empty for plain feedback
    bool m_isSending = false;
};

} // namespace vindolo
