// One person in a list of friends: picture, name and a button. Also the coloured band that heads such a list.
#pragma once

#include "components/shared/swipeAway.h"
#include "data/user.h"
#include "engine/widgets/button.h"
#include "library/ui.h"

namespace vindolo {

/// What a row's button says.
enum class RowKind { View, Share, Battle, Add, Invite };
constexpr auto spellings(RowKind)
{
    return std::array{"view", "share", "battle", "add", "invite"};
}

/// It spans the content area, and its y is that of its centre.
class FriendRow : public SwipeAway {
public:
    /// A row of the social network's picker is grey, keeps its size on tablets, and is picked whatever its kind.
    FriendRow(Group &parent, Ui &ui, Friend person, RowKind kind, bool isSocial = false);

    const Friend &person() const { return m_person; }
    RowKind kind() const { return m_kind; }
    /// Picked, and not sent to yet.
    bool isSelected() const { return m_state == State::Selected; }

    void markSent();
    /// Back to how it was built.
    void reset();

    /// The button of a row that is not for picking has been used. It stays disabled until `reset`.
    Signal<> chosen;

private:
    enum class State { Normal, Selected, Sent };

    void addLabels(double left, bool isCompact);
    void toggle();
    void showCheckmark();

    Ui &m_ui;
    Friend m_person;
    RowKind m_kind;
    bool m_isPickable;
    QColor m_fill;
    QString m_caption;
    State m_state = State::Normal;
    Button *m_button = nullptr;
    Sprite *m_checkmark = nullptr;
    Owner m_change;
};

/// Its top edge lies at `top`, across the content area.
Rect &addListBand(Group &parent, double top, double height, const QString &title, const QColor &color);

} // namespace vindolo
