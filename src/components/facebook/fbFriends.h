// The user's friends on the social network, to pick from: those who use the application, and then, page by page, those
// who can be invited.
#pragma once

#include "components/friends/friendRow.h"
#include "engine/widgets/scrollView.h"

namespace vindolo {

class Fb;

class FbFriends : public ScrollView {
public:
    /// Ids in row order.
    struct Selection {
        QStringList all;
        QStringList appUsers;
    };

    /// Starts loading, under the activity indicator. `kind` is for those who use the application.
    FbFriends(Group &parent, Ui &ui, Fb &fb, RowKind kind);

    bool isEmpty() const { return m_rows.empty(); }
    Selection getSelected() const;
    void markSent();
    void reset();

private:
    void addSection(const QString &titleKey, const QColor &color, const std::vector<SocialFriend> &people,
                    RowKind kind);
    void addRows(const std::vector<SocialFriend> &people, RowKind kind);
    void loadNextPage();

    Ui &m_ui;
    Fb &m_fb;
    int m_pageSize;
    QString m_next; ///< empty when there is no further page
    double m_bottom = 0;
    bool m_isLoading = false;
    std::vector<FriendRow *> m_rows;
};

} // namespace vindolo
