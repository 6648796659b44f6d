/*
 * Lays out a message box and a column of reasons, and sends both as one piece of feedback on the
 * quiz. The constructor builds the whole form, and choosing a reason stores its text in
 * m_complaint. press() lets a message through to send(), whose success leads to confirm() and from
 * there back to the results. m_isSending spans that whole path, so that one message is not sent
 * twice.
 */
#include "scenes/feedback.h"

#include "components/shared/labels.h"
#include "components/shared/tabletInset.h"
#include "engine/widgets/switch.h"
#include "library/googleAnalytics.h"
#include "library/storage.h"
#include "library/utils.h"
#include "scenes/finalScreen.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr auto otherReason = "Other";
constexpr std::array reasons{"offensive", "copyright", "wrong_facts", "wrong_category", "spam", otherReason};
constexpr QColor ink = grey(0.2);
constexpr double headingY = 230;
constexpr double boxTop = 275;
constexpr double reasonPitch = 65;
constexpr double radioSize = 36;
constexpr auto sendDelay = 500ms;
constexpr auto confirmDelay = 500ms;
} // namespace

// The form's texts follow the quiz's language, while the headline in willShow() comes from the
// user interface's own texts.
FeedbackScene::FeedbackScene(Group &parent, Context &context)
    : AppScene(parent, context), m_text(app.storage.currentQuizData ? app.storage.currentQuizData->languageCode : "")
{
    addBackdrop().onTouch([this](const Touch &) {
        input().dismissKeyboard();
        return true;
    });
    auto &form = add<Group>(tabletInset(device()));

    const double width = device().isDesktop() ? 800 : 700;
    // The panel is 10 taller than the input on it. With a height of 240 it reaches from 275 to
    // 525, which puts the second heading at 585 and the six reasons from 650 to 975.
    const double height = device().height() == Device::designHeight ? 240 : 340;
    const QRectF panel(device().centerX() - width / 2, boxTop, width, height + 10);
    addHeading(form, {panel.left(), headingY}, "comment");
    form.add<Rect>({}, panel, grey(1, 0.5), 12);
    m_message = &form.add<TextInput>(
        {.x = panel.center().x(), .y = panel.center().y()},
        TextInputStyle{
            .width = width, .height = height, .isMultiLine = true, .size = 40, .placeholder = m_text("like_quiz")});

    QPointF place(panel.left(), panel.bottom() + 60);
    addHeading(form, place, "report_error");
    // place is moved before it is used, so the first reason stands one pitch below the heading.
    for (const char *reason : reasons)
        addReason(form, place += QPointF(0, reasonPitch), reason);
}

void FeedbackScene::addHeading(Group &form, QPointF place, const QString &key)
{
    spoken(form.add<Text>({.x = place.x() + 3, .y = place.y(), .anchor = Anchor::left}, m_text(key),
                          TextStyle{.font = Font::Bold, .size = 40, .color = ink, .maxWidth = 600}),
           ui);
}

void FeedbackScene::addReason(Group &form, QPointF place, const QString &key)
{
    auto &radio = form.add<Switch>({.x = place.x() + 3 + radioSize / 2, .y = place.y()},
                                   SwitchStyle{.kind = SwitchStyle::Kind::Radio, .size = radioSize, .color = ink});
    auto &label = form.add<Text>({.x = radio.x() + 50, .y = place.y(), .anchor = Anchor::left}, m_text(key),
                                 TextStyle{.size = 38, .color = ink, .maxWidth = 620});
    // The handlers run long after this method has returned, so the key is copied. The radio may be
    // held by reference because the form owns it.
    const auto select = [this, &radio, key] {
        radio.setOn(true);
        ui.sfx.play(Sound::button2);
        // "Other" is stored as an empty text and so is sent like plain feedback. The remaining
        // reasons also replace the box's placeholder with their own text.
        m_complaint = key == otherReason ? QString() : m_text(key);
        m_message->setPlaceholder(m_complaint.isEmpty() ? m_text("like_quiz") : m_complaint);
    };
    radio.toggled.connect(*this, [select](bool) { select(); });
    spoken(label, ui).onPress({.released = select});
}

void FeedbackScene::willShow()
{
    app.gui.setHeadline(ui.text("feedback"));
}

void FeedbackScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::send);
    app.gui.showButtonBar();
    onButton([this](const QString &button) { press(button); });
    onMenu([this](const MenuEvent &event) {
        if (event.kind == MenuEvent::Kind::WillShow)
            input().dismissKeyboard();
    });
    ui.extension.block(false);
}

void FeedbackScene::willHide()
{
    input().dismissKeyboard();
    // The answer to a pending request is tied to the visit and may not arrive after this, so the
    // indicator has to be turned off here as well.
    ui.engine.alerts.setSystemActivityIndicator(false);
}

void FeedbackScene::didHide()
{
    // Dropping the scene is what gives the next visit an empty message, no chosen reason and
    // m_isSending at false. Nothing else resets them.
    ui.extension.removeScenes({Screen::Feedback});
}

void FeedbackScene::press(const QString &button)
{
    input().dismissKeyboard();
    // Back works even while a message is being sent. Send is ignored without a notice if the
    // message is blank or another one is on its way.
    if (button == bar::back)
        returnToResults(ui.extension);
    else if (button == bar::send && !m_isSending && !utils::isBlank(m_message->text()))
        send();
}

void FeedbackScene::send()
{
    const QString reason = m_complaint.isEmpty() ? "Feedback" : m_complaint;
    // The reason goes out twice, as its own field and as the message's first line. Without a
    // chosen reason, the text "Hello" is sent as "Feedback", a line break and "Hello".
    const QuizFeedback feedback{.flaggedReason = reason, .message = reason + '\n' + m_message->text()};
    const auto answered = [this, reason](bool sent) {
        ui.engine.alerts.setSystemActivityIndicator(false);
        // After a success this stays true, so Send does nothing during the delay and the notice
        // that follow. After a failure it is false again and the user can retry with the text
        // still in the box.
        m_isSending = sent;
        if (sent)
            clock().after(confirmDelay, whileShown(), [this, reason] { confirm(reason); });
    };

    m_isSending = true;
    ui.engine.alerts.setSystemActivityIndicator(true);
    app.ws.startAction(whileShown());
    // The feedback was put together before this delay and is captured by value, so typing in the
    // meantime does not alter what is sent.
    clock().after(sendDelay, whileShown(),
                  [this, feedback, answered] { app.ws.feedback.comment({}, feedback, whileShown(), answered); });
}

void FeedbackScene::confirm(const QString &reason)
{
    // Tracking and the way back wait for the notice's callback, which is dropped if the user
    // leaves this screen first.
    ui.dialogs.alert("alert_notice", "message_sent", whileShown(), [this, reason] {
        app.analytics.track("Feedback sent", reason);
        app.gui.hideButtonBar();
        returnToResults(ui.extension);
    });
}

} // namespace vindolo
