// The user's friends under a search bar, as the friends screen and the send screen show them. Friends are found, added,
// swiped away and invited here, and the cached list is kept in step. The search is in friendSearch.cpp.
#pragma once

#include "components/friends/friendRow.h"
#include "components/shared/searchField.h"
#include "engine/widgets/scrollView.h"
#include "library/storage.h"

namespace vindolo {

namespace ws {
class Client;
struct UserSearch;
} // namespace ws

class FriendList : public Group {
public:
    /// `kind` is that of the friends' rows: View or Share.
    FriendList(Group &parent, Ui &ui, Storage &storage, ws::Client &client, RowKind kind);

    /// Starts a visit with the cached friends, or fetches them. Invitations point to the quiz, if one is given.
    void open(const SendParams *quiz);
    /// Ends the visit. Changes that are on their way still reach the cached list.
    void close();

    /// In row order.
    QStringList selectedFriendIds() const;
    void markSelectedSent();

    Signal<bool> fetching;
    Signal<FriendRow &> chosen; ///< a row's View button
    Signal<> guestSearched;     ///< which is for users with an account only

private:
    void buildFriendRows();
    FriendRow &newFriendRow(const Friend &person, std::size_t position);
    void shiftRows();
    void fitScrolling();
    void scrollToTop(Action arrived);
    void showAtTop(FriendRow &row);
    void insertFriendAtTop(const Friend &person);
    void removeFriendRow(FriendRow &row);
    void restore(const Friend &person, std::size_t position);
    void cache(const Friend &person, std::size_t position);
    void uncache(const QString &id);

    void buildSearchBar();
    void submitSearch();
    void showOutcome(const ws::UserSearch &outcome);
    void offer(const Friend &person, RowKind kind);
    void moveToTop(FriendRow &row);
    void dropResult();
    void endSearch();
    void makeRoom(bool room);
    void addFriend(FriendRow &row);
    void sendInvitation(const QString &address);

    Ui &m_ui;
    Storage &m_storage;
    ws::Client &m_client;
    RowKind m_kind;
    SendParams m_quiz;
    Group &m_list;
    ScrollView *m_view = nullptr;
    SearchField *m_field = nullptr;
    std::vector<FriendRow *> m_rows;
    Ref<Node> m_result; ///< the row of a search, or the text that nobody was found
    bool m_isOpen = false;
    bool m_isSearching = false;
    Owner m_visit;
    TouchHold m_arrival; ///< from a friend's move to the top until the row has faded in there
    Owner m_search;
    Handle m_nextStep;
};

} // namespace vindolo
