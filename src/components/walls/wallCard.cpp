/*
 * Builds one wall as a card, with the header, headline, optional ranking and thread stacked from
 * the top and the reply button placed from the bottom. A change in the thread's height or in the
 * room for a reply runs through layOut, which resizes the card and emits resized for its owner to
 * restack. The card reports choices through signals and leaves acting on them to the listener, who
 * calls back with compose, setSending, addMessage or offerPlayAgain. While a reply is being
 * written, m_input is set, and that changes what the reply button does.
 */
#include "components/walls/wallCard.h"

#include "components/friends/portrait.h"
#include "components/walls/resultsBox.h"
#include "components/walls/rules.h"
#include "components/walls/thread.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double swipeLimit = 750; // of the card's centre on the stage
constexpr double shadowOffset = 5;
constexpr double portraitSize = 80;
constexpr double headlineWidth = 540;
constexpr PerDevice headlineTop{.phone = 115, .tablet = 95};
constexpr double partGap = 20;
constexpr double markRoom = 30;
constexpr PerDevice replyRoom{.phone = 300, .tablet = 240};
constexpr qsizetype longestReply = 160;
} // namespace

WallCard::WallCard(Group &parent, Ui &ui, Wall wall, const QString &viewerId)
    : SwipeAway(parent, swipeLimit - ui.device.centerX()),
      m_ui(ui),
      m_look(WallLook::of(device())),
      m_wall(std::move(wall)),
      m_shadow(add<Rect>({.x = shadowOffset, .y = shadowOffset, .anchor = Anchor::top}, 0, 0, grey(0.3, 0.2), 10)),
      m_plate(add<Rect>({.anchor = Anchor::top}, 0, 0, grey(0.9), 10))
{
    // Code that reads the quiz from wall().custom then finds an id there whenever the wall itself
    // has one.
    if (m_wall.custom.quizId.isEmpty())
        m_wall.custom.quizId = m_wall.quizId;
    addHeader(m_wall.ownerId == viewerId);
    const auto &headline =
        add<Text>({.x = m_look.left() + 3, .y = device().pick(headlineTop), .anchor = Anchor::topLeft},
                  headlineOf(m_wall, viewerId, ui.language),
                  TextStyle{.size = m_look.font(33), .color = WallLook::ink, .width = headlineWidth});
    double top = headline.boundsInParent().bottom() + partGap;
    // Without a ranking m_results stays null, which readAloud checks for, and the thread moves up
    // into the space.
    if (const auto ranking = rankingOf(m_wall); !ranking.empty()) {
        m_results = &add<ResultsBox>({.x = m_look.left(), .y = top}, ui, ranking);
        m_results->resultChosen.connect(*this, [this](const BattleResult &result) { resultChosen.emit(result); });
        top += m_results->height() + partGap;
    }
    m_thread = &add<Thread>({.x = m_look.left(), .y = top}, ui, m_wall.messages);
    m_thread->resized.connect(*this, [this] { layOut(); });
    if (invitesToPlay(m_wall, viewerId))
        addPlayButton();
    addReplyButton();
    // The thread has already laid itself out in its constructor, before its signal was connected,
    // so the card has to be sized here once. It comes after addReplyButton because layOut moves
    // that button.
    layOut();
    setSwipe(Swipe::Leaves);
    tapped.connect(*this, [this](QPointF point) { readAloud(point); });
}

void WallCard::addHeader(bool isOwner)
{
    const double size = portraitSize * m_look.pictureScale;
    const double middle = m_look.margin + size / 2;
    const WallSender &sender = m_wall.custom.sender;
    add<Portrait>({.x = m_look.left() + size / 2, .y = middle}, m_ui, size, sender.id, sender.avatarUri);

    const double left = m_look.left() + size + 15;
    TextStyle style{.font = Font::Bold, .size = 26 * m_look.headerFontScale, .color = grey(0.3)};
    m_time = &add<Text>({.x = left, .y = middle - size / 4, .anchor = Anchor::left}, QString(), style);
    updateTime();
    style.font = Font::Regular;
    const auto &label = add<Text>({.x = left, .y = middle + size / 4, .anchor = Anchor::left},
                                  m_ui.text(isOwner ? "by" : "from"), style);
    const double nameX = label.boundsInParent().right() + 8;
    style.color = accent::red;
    style.size = 27 * m_look.headerFontScale;
    style.maxWidth = m_look.right() - m_look.button.width() - 10 - nameX;
    add<Text>({.x = nameX, .y = label.y(), .anchor = Anchor::left}, utils::cutText(senderName(m_wall.custom), 30),
              style);
    if (m_wall.isNew)
        addMark();
}

void WallCard::addMark()
{
    const double radius = 12 * m_look.pictureScale;
    // Takes the place where the time label starts, so it must be positioned before the label is
    // moved aside by markRoom.
    auto &mark = add<Circle>({.x = m_time->x() + radius, .y = m_time->y()}, radius, accent::green);
    mark.setName("new mark");
    m_mark = mark;
    m_time->moveBy(markRoom, 0);
    const auto blink = [&mark] {
        mark.fadeTo(0, 50ms);
        mark.animate({.alpha = 1, .time = 50ms, .delay = 500ms});
    };
    clock().every(800ms, mark, blink, 6);
    // A Notify wall gets no play button, whose press would otherwise remove the mark, so a timer
    // does it.
    if (m_wall.custom.action == WallAction::Notify)
        after(4000ms, [this] { removeMark(); });
}

void WallCard::removeMark()
{
    // Emptying m_mark first makes a second call return early; otherwise the time label would be
    // moved back twice.
    Node *mark = std::exchange(m_mark, {});
    if (!mark)
        return;
    mark->release();
    // A fade-in left over from the last blink would bring the mark back while it fades out.
    mark->stopAnimations();
    mark->fadeTo(0, 100ms, [this, mark] {
        mark->remove();
        m_time->animate({.x = m_time->x() - markRoom, .time = 100ms});
    });
}

void WallCard::addPlayButton()
{
    const bool isBattle = m_wall.custom.action == WallAction::Battle;
    const QColor fresh = isBattle ? withAlpha(accent::blue, 0.8) : accent::green;
    m_play = &m_look.addButton(
        *this, {.x = m_look.right() - m_look.button.width() / 2, .y = m_look.margin + m_look.button.height() / 2}, m_ui,
        m_ui.text(isBattle ? "battle_btn" : "play"), m_wall.opened ? WallLook::greyButton : fresh);
    // The signal goes out at once, while the button turns grey and disappears later. The handle of
    // the hiding is kept so that offerPlayAgain can call it off.
    m_play->released.connect(*this, [this] {
        after(50ms, [this] {
            m_play->setFill(WallLook::greyButton);
            removeMark();
        });
        m_hidingPlay = after(600ms, [this] { m_play->setVisible(false); });
        playChosen.emit();
    });
}

void WallCard::offerPlayAgain()
{
    // Opening the quiz can fail before or after the button has been hidden, so the pending hiding
    // is cancelled and the button is also made visible. It stays grey if the press has already
    // turned it so.
    m_hidingPlay.cancel();
    if (m_play)
        m_play->setVisible(true);
}

void WallCard::addReplyButton()
{
    m_reply = &m_look.addButton(*this, {.x = m_look.right() - m_look.button.width() / 2}, m_ui,
                                m_ui.text(m_wall.messages.empty() ? "write" : "reply"), WallLook::greyButton);
    // One button for two tasks: with an input open it sends the text, otherwise it asks for the
    // reply box. The owner answers replyChosen by calling compose.
    m_reply->released.connect(*this, [this] { m_input ? sendChosen.emit(m_input->text()) : replyChosen.emit(); });
}

void WallCard::layOut()
{
    // With no reply room the button's lower edge is level with the thread's; as the room grows,
    // the button moves down with the edge of the card.
    const double height = m_thread->boundsInParent().bottom() + m_replyRoom + m_look.margin;
    m_plate.setSize(WallLook::cardWidth, height);
    m_shadow.setSize(WallLook::cardWidth, height);
    m_reply->setY(height - m_look.margin - m_look.button.height() / 2);
    if (m_replyBox)
        m_replyBox->setY(m_reply->y());
    resized.emit();
}

void WallCard::updateTime()
{
    // The wall's stamp is in milliseconds, while relativeTime counts in seconds.
    m_time->setText(relativeTime(m_wall.updatedAt / 1000, clock().epochSeconds(), m_ui.language));
}

void WallCard::setEnabled(bool enabled)
{
    m_reply->setEnabled(enabled);
    if (m_play)
        m_play->setEnabled(enabled);
}

void WallCard::compose(bool open, Millis delay)
{
    // Disabled while the card changes size, so a half-open box cannot send. After opening,
    // showReplyBox enables it again; after closing, that is left to the caller, through
    // setEnabled.
    m_reply->setEnabled(false);
    // The member is emptied before the fade, so layOut no longer moves the old box and a new one
    // can take its place. Clearing m_input as well turns the button back from sending to replying.
    if (Group *box = std::exchange(m_replyBox, {})) {
        input().dismissKeyboard();
        m_input = {};
        box->fadeTo(0, 100ms, [box] { box->remove(); });
    }
    const double room = open ? device().pick(replyRoom) : 0;
    // The box takes the keyboard at once, unseen, so that not a key typed while the card grows is lost; it shows, with
    // its buttons, once the card has made room for it.
    if (open)
        addReplyBox(room);
    const auto step = [this, from = m_replyRoom, to = room](double progress) {
        m_replyRoom = std::lerp(from, to, progress);
        layOut();
    };
    const auto finish = [this, open] {
        m_reply->setLabel(m_ui.text(open ? "send" : "reply"));
        if (open)
            showReplyBox();
    };
    // Two growths at once would both write m_replyRoom and pull the card between two heights.
    m_growth.cancel();
    m_growth = clock().tween(
        *this,
        {.time = 400ms, .delay = 100ms + delay, .easing = Easing::InOutQuad, .onStep = step, .onComplete = finish});
}

void WallCard::addReplyBox(double room)
{
    m_replyBox = add<Group>({.y = m_reply->y(), .alpha = 0});
    const double width = m_look.right() - m_look.left();
    // The box fills the room above the button with a margin on either side. With a room of 300, a
    // button 60 high and a margin of 20, it is 200 high and centred 150 above the button's centre:
    // its lower edge is 20 above the button, its upper edge 20 below the thread.
    const double height = room - m_look.button.height() - 2 * m_look.margin;
    const double y = -(m_look.button.height() + height) / 2 - m_look.margin;
    m_replyBox->add<Rect>({.y = y}, width, height, WallLook::boxColor, m_look.radius);
    m_input = m_replyBox->add<TextInput>({.y = y}, TextInputStyle{.width = width - 10,
                                                                  .height = height - 10,
                                                                  .isMultiLine = true,
                                                                  .size = m_look.font(34),
                                                                  .color = accent::dark,
                                                                  .placeholder = m_ui.text("write_message")});
    // The text is cut at each edit and not on sending, so the user sees what will be sent.
    m_input->edited.connect(
        *m_input, [&box = *m_input](const TextEdit &) { box.setText(utils::firstBytes(box.text(), longestReply)); });
    m_input->focus();
}

void WallCard::showReplyBox()
{
    m_reply->setEnabled(true);
    m_replyBox->fadeTo(1, 100ms);
    // The cancel button belongs to the reply box, so it fades and goes with it when compose closes
    // the box. Its y of 0 puts it level with the reply button.
    m_look
        .addButton(*m_replyBox, {.x = m_look.left() + m_look.button.width() / 2}, m_ui, m_ui.text("cancel"),
                   WallLook::greyButton)
        .released.connect(*this, [this] { cancelChosen.emit(); });
}

void WallCard::setSending(bool sending)
{
    if (m_input)
        m_input->setEditable(!sending);
    // An earlier spinner goes first, so calling this twice with true does not leave two of them
    // turning.
    if (m_spinner)
        m_spinner->remove();
    if (!sending)
        return;
    // The spinner is a child of the card and not of the reply box, so closing the box does not
    // take it away; setSending(false) does.
    m_spinner =
        m_ui.extension.newSpinner(*this, {.x = m_reply->boundsInParent().left() - (device().isTablet() ? 30 : 35),
                                          .y = m_reply->y(),
                                          .scale = device().isTablet() ? 1 : 0.7});
    m_spinner->setTint(grey(0.3));
    m_spinner->start();
}

void WallCard::addMessage(const QString &name, const QString &text)
{
    m_thread->addMessage(name, text);
}

void WallCard::readAloud(QPointF point)
{
    // A tap on the thread reads only its messages, a tap on the ranking only the ranking, and a
    // tap elsewhere the whole card.
    if (m_thread->contentBounds().contains(point))
        m_ui.tts.speak(m_thread->words());
    else
        m_ui.tts.speak(textsOf(m_results && m_results->contentBounds().contains(point) ? *m_results
                                                                                       : static_cast<Group &>(*this)));
}

} // namespace vindolo
