// One wall in the list of notifications: who sent what and when, a battle's results, the thread, and the box in which
// a reply is written.
#pragma once

#include "components/shared/swipeAway.h"
#include "components/walls/look.h"
#include "data/wall.h"
#include "engine/native/textInput.h"

namespace vindolo {

class ResultsBox;
class Thread;

class WallCard : public SwipeAway {
public:
    WallCard(Group &parent, Ui &ui, Wall wall, const QString &viewerId);

    const Wall &wall() const { return m_wall; }
    /// It changes with the thread and the reply box.
    double cardHeight() const { return m_plate.height(); }

    void updateTime();
    /// Of the Play or Battle button and the reply button.
    void setEnabled(bool enabled);
    /// Brings the Play or Battle button back when its quiz could not be opened.
    void offerPlayAgain();

    /// Grows a reply box, or takes it away again.
    void compose(bool open, Millis delay = 0ms);
    /// While a reply is on its way the box cannot be edited, and a spinner turns.
    void setSending(bool sending);
    void addMessage(const QString &name, const QString &text);

    Signal<> resized;
    Signal<> playChosen;
    Signal<const BattleResult &> resultChosen;
    Signal<> replyChosen;
    Signal<> cancelChosen;
    Signal<const QString &> sendChosen;

private:
    void addHeader(bool isOwner);
    void addMark();
    void removeMark();
    void addPlayButton();
    void addReplyButton();
    /// Unseen until showReplyBox, though it already takes the keyboard.
    void addReplyBox(double room);
    void showReplyBox();
    void layOut();
    void readAloud(QPointF point);

    Ui &m_ui;
    const WallLook &m_look;
    Wall m_wall;
    Rect &m_shadow;
    Rect &m_plate;
    Text *m_time = nullptr;
    ResultsBox *m_results = nullptr;
    Thread *m_thread = nullptr;
    Button *m_play = nullptr;
    Button *m_reply = nullptr;
    Ref<Node> m_mark;
    Ref<Group> m_replyBox;
    Ref<TextInput> m_input;
    Ref<Spinner> m_spinner;
    double m_replyRoom = 0;
    Handle m_growth;
    Handle m_hidingPlay;
};

} // namespace vindolo
