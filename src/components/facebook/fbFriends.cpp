/*
 * Fills a scrolling list with two sections of friends and appends further pages to the second. The
 * constructor asks for the application's users first and for the others from within that reply, so
 * the order of the sections is fixed. m_bottom is the lower edge of what has been laid out, where
 * the next band or row goes, and m_rows keeps the rows in that order for the selection methods.
 */
#include "components/facebook/fbFriends.h"

#include "components/friends/colors.h"
#include "components/login/fb.h"

namespace vindolo {

namespace {
constexpr double bandHeight = 80;
constexpr double bandGap = 10;
constexpr double rowPitch = 140;
constexpr double endRoom = buttonBarHeight + 60;
} // namespace

FbFriends::FbFriends(Group &parent, Ui &ui, Fb &fb, RowKind kind)
    : ScrollView(parent, QRectF(0, headerHeight, ui.device.width(), ui.device.height() - headerHeight),
                 {.friction = 0.9, .maxVelocity = 10, .bounces = false}),
      m_ui(ui),
      m_fb(fb),
      m_pageSize(fb.takePageSize())
{
    // Hidden until both replies are in, so that the second section does not pop up below the
    // first.
    content().setAlpha(0);
    ui.extension.setActivityIndicator(true);
    fb.getFriends(true, 0, *this, [this, kind](const std::optional<SocialFriendList> &users) {
        if (users)
            addSection("vindolo_friends_on_facebook", accent::green, users->data, kind);
        // Asked for even if the first request failed; the list then shows just the section that
        // arrived.
        m_fb.getFriends(false, m_pageSize, *this, [this](const std::optional<SocialFriendList> &others) {
            if (others) {
                m_next = others->next;
                addSection("invite_friends_from_facebook", accent::blue, others->data, RowKind::Invite);
            }
            content().fadeTo(1, 100ms);
            m_ui.extension.setActivityIndicator(false);
        });
    });
    // Without a bounce a drag stops at the end rather than beyond it, so the position tells that it has got there.
    const auto loadAtEnd = [this](auto...) {
        // Offsets fall as the list is scrolled down, so the end is reached at endOffset() or
        // below.
        if (offset().y() <= endOffset().y())
            loadNextPage();
    };
    dragEnded.connect(*this, loadAtEnd);
    limitReached.connect(*this, loadAtEnd);
}

void FbFriends::addSection(const QString &titleKey, const QColor &color, const std::vector<SocialFriend> &people,
                           RowKind kind)
{
    if (people.empty())
        return;
    // The gap goes only above a band that follows rows. With three users the first band is at 0,
    // its rows run from 90 to 510, and the second band starts at 520.
    const double top = m_bottom + (isEmpty() ? 0 : bandGap);
    addListBand(content(), top, bandHeight, m_ui.text(titleKey), color);
    m_bottom = top + bandHeight + bandGap;
    addRows(people, kind);
}

void FbFriends::addRows(const std::vector<SocialFriend> &people, RowKind kind)
{
    const QString graph = m_ui.engine.settings.value("socialGraph");
    for (const SocialFriend &person : people) {
        // Without a picture of its own, a person gets an address built from the socialGraph
        // setting; if that is empty too, the picture stays empty.
        const QString picture = person.pictureUrl.isEmpty() && !graph.isEmpty()
                                    ? graph + urlEscape(person.id) + "/picture?type=square"
                                    : person.pictureUrl;
        // A row is placed by its middle, hence the half pitch: the first one below a band at 0 is
        // at 90 + 70 = 160.
        m_rows.push_back(&content().add<FriendRow>(
            {.y = m_bottom + rowPitch / 2}, m_ui,
            Friend{.id = person.id, .displayName = person.name, .avatarUri = picture}, kind, true));
        m_bottom += rowPitch;
    }
    setScrollHeight(m_bottom + endRoom);
}

void FbFriends::loadNextPage()
{
    // The order of the tests matters: with no further page the flag must not be set, as no reply
    // would clear it. The flag also stops a second request when a drag and the limit both report
    // the end.
    if (m_next.isEmpty() || std::exchange(m_isLoading, true))
        return;
    m_ui.extension.setActivityIndicator(true);
    m_fb.getMoreFriends(m_next, *this, [this](const std::optional<SocialFriendList> &page) {
        m_isLoading = false;
        m_ui.extension.setActivityIndicator(false);
        // m_next is kept after a failure, so reaching the end again retries the same page.
        if (!page)
            return;
        // A page that is not full counts as the last: at a page size of 25, 24 people end the list
        // even if the reply names a next page.
        m_next = std::ssize(page->data) < m_pageSize ? QString() : page->next;
        addRows(page->data, RowKind::Invite);
    });
}

FbFriends::Selection FbFriends::getSelected() const
{
    Selection selection;
    for (const FriendRow *row : m_rows) {
        if (!row->isSelected())
            continue;
        selection.all += row->person().id;
        // appUsers is thus a subset of all, without those who can only be invited.
        if (row->kind() != RowKind::Invite)
            selection.appUsers += row->person().id;
    }
    return selection;
}

void FbFriends::markSent()
{
    for (FriendRow *row : m_rows) {
        if (row->isSelected())
            row->markSent();
    }
}

void FbFriends::reset()
{
    for (FriendRow *row : m_rows)
        row->reset();
}

} // namespace vindolo
