/*
 * Shows the cached friends as scrolling rows and keeps rows, cache and server in step. A visit
 * runs from open() to close(): open() builds the rows from the cache, fetching it first if need
 * be, and close() drops them together with the timers of m_visit. m_rows holds the order on the
 * screen, and a row's place follows from its index, so shiftRows() has to run after a row is put
 * in or taken out above others. Answers that arrive after the visit still change the cache, but
 * touch the rows only while m_isOpen.
 */
#include "components/friends/friendList.h"

#include "components/friends/colors.h"
#include "library/mouseScrollView.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice bandTop{.phone = headerHeight + 120, .tablet = headerHeight + 80};
constexpr PerDevice bandHeight{.phone = 80, .tablet = 60};
constexpr PerDevice firstRowY{.phone = 80, .tablet = 75};
constexpr PerDevice rowPitch{.phone = 140, .tablet = 120};
constexpr auto shiftTime = 190ms;

// The centre of a row, counted from 0: on a phone, position 2 lies at 80 + 2 * 140 = 360.
double rowY(const Device &device, std::size_t position)
{
    return device.pick(firstRowY) + device.pick(rowPitch) * double(position);
}

const QString &idOf(const FriendRow *row)
{
    return row->person().id;
}
} // namespace

FriendList::FriendList(Group &parent, Ui &ui, Storage &storage, ws::Client &client, RowKind kind)
    : Group(parent), m_ui(ui), m_storage(storage), m_client(client), m_kind(kind), m_list(add<Group>())
{
    const double top = device().pick(bandTop) + device().pick(bandHeight);
    m_view = &m_list.add<ScrollView>({}, QRectF(0, top, device().width(), device().height() - top),
                                     ScrollStyle{.friction = 0.9, .maxVelocity = 10});
    if (kind == RowKind::View && device().isDesktop())
        mouseScrollView::add(*m_view);
    ui.addShadow(m_list, top);
    addListBand(m_list, device().pick(bandTop), device().pick(bandHeight), ui.text("friends"), accent::green);
    buildSearchBar();
}

void FriendList::open(const SendParams *quiz)
{
    // A second open() without a close() thus starts from an empty list, a cleared search and the
    // top of the scroll.
    close();
    m_isOpen = true;
    m_quiz = quiz ? *quiz : SendParams();
    if (m_storage.friends)
        return buildFriendRows();
    fetching.emit(true);
    // Owned by the list and not by m_visit, so the answer can fill the cache even after the visit
    // has ended. A failed fetch leaves the cache unset, and the next open() asks again.
    m_client.friends.get(*this, [this](std::optional<std::vector<Friend>> friends) {
        fetching.emit(false);
        if (!m_storage.friends) // the preload may have been quicker
            m_storage.friends = std::move(friends);
        if (m_storage.friends && m_isOpen)
            buildFriendRows();
    });
}

void FriendList::close()
{
    m_isOpen = false;
    m_visit.release();
    m_arrival.release();
    // m_rows only borrows the rows, which belong to the view's content, so the two are emptied
    // together.
    m_rows.clear();
    m_view->content().clear();
    m_view->setOffset({});
    endSearch();
    fitScrolling();
}

QStringList FriendList::selectedFriendIds() const
{
    QStringList ids;
    for (const FriendRow *row : m_rows) {
        if (row->isSelected())
            ids += idOf(row);
    }
    return ids;
}

void FriendList::markSelectedSent()
{
    for (FriendRow *row : m_rows) {
        if (row->isSelected())
            row->markSent();
    }
}

void FriendList::buildFriendRows()
{
    QSet<QString> seen;
    // Repeated ids are taken out of the cache itself, not just skipped, so that a row's index is
    // also its index in the cache: a, b, a becomes a, b. restore() relies on that.
    std::erase_if(*m_storage.friends, [&seen](const Friend &person) {
        const bool isRepeated = seen.contains(person.id);
        seen.insert(person.id);
        return isRepeated;
    });
    for (const Friend &person : *m_storage.friends)
        newFriendRow(person, m_rows.size());
    fitScrolling();
}

FriendRow &FriendList::newFriendRow(const Friend &person, std::size_t position)
{
    // One row per id. When two fetches of one visit overlap, the second buildFriendRows() finds
    // the rows there and adds none.
    if (const auto shown = std::ranges::find(m_rows, person.id, idOf); shown != m_rows.end())
        return **shown;
    // The list may have become shorter since the position was noted, as when a removal is undone
    // late.
    position = std::min(position, m_rows.size());
    auto &row = m_view->content().add<FriendRow>({.y = rowY(device(), position)}, m_ui, person, m_kind);
    row.setSwipe(person.groupName.isEmpty() ? SwipeAway::Swipe::Leaves : SwipeAway::Swipe::Bounces);
    row.swipedAway.connect(row, [this, &row] { removeFriendRow(row); });
    row.chosen.connect(row, [this, &row] { chosen.emit(row); });
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(position), &row);
    return row;
}

void FriendList::shiftRows()
{
    for (std::size_t position = 0; position < m_rows.size(); ++position) {
        m_rows[position]->animate(
            {.y = rowY(device(), position), .time = shiftTime, .easing = Easing::OutQuad, .block = true});
    }
    fitScrolling();
}

void FriendList::fitScrolling()
{
    // The height reaches one pitch below the last row's centre: three rows on a phone give 80 + 3
    // * 140 = 500, with the last centre at 360. Lists for picking get room for the button bar as
    // well.
    m_view->setScrollHeight(rowY(device(), m_rows.size()) + (m_kind == RowKind::View ? 0 : buttonBarHeight));
    m_view->settle();
}

void FriendList::scrollToTop(Action arrived)
{
    // The offset is negative once the list is scrolled down. Up to 10 units count as the top
    // already. Beyond that the glide takes half a millisecond per unit within limits: 1000 units
    // take 500 ms, 100 take 200 ms and 5000 take 1500 ms.
    const double distance = -m_view->offset().y();
    if (distance <= 10)
        return arrived();
    // A timer rather than the glide's own end, which a touch would call off.
    const Millis time(qint64(utils::clamp(distance / 2, 200, 1500)));
    m_view->scrollTo(Edge::Top, time);
    clock().after(time, m_visit, std::move(arrived));
}

void FriendList::showAtTop(FriendRow &row)
{
    endSearch();
    const auto place = std::ranges::find(m_rows, &row);
    // Moves one row to the front and keeps the order of the rest: A B C D with C chosen becomes C
    // A B D.
    std::rotate(m_rows.begin(), place, place + 1);
    shiftRows();
    // The row stays hidden while the others shift, which takes 190 ms, and fades in after 400 ms.
    // Touches are released when it is fully there.
    row.setAlpha(0);
    row.animate({.alpha = 1, .time = 100ms, .delay = 400ms, .block = true}, [this] { m_arrival.release(); });
}

void FriendList::insertFriendAtTop(const Friend &person)
{
    m_arrival = m_ui.extension.holdTouches();
    clock().after(m_result ? 500ms : 0ms, m_visit, [this, person] { showAtTop(newFriendRow(person, 0)); });
}

void FriendList::moveToTop(FriendRow &row)
{
    // The first row needs no move, only the room of the search closed again.
    if (&row == m_rows.front()) {
        makeRoom(false);
        return scrollToTop([] {});
    }
    // The cache is reordered before the animation, so the new order holds even if the visit ends
    // halfway.
    cache(row.person(), 0);
    m_arrival = m_ui.extension.holdTouches();
    row.fadeTo(0, 50ms);
    // The person is copied because the row may be gone by the end of the scroll. newFriendRow()
    // then looks it up by id and builds it anew if it is missing.
    scrollToTop([this, person = row.person()] {
        clock().after(200ms, m_visit, [this, person] { showAtTop(newFriendRow(person, 0)); });
    });
}

void FriendList::addFriend(FriendRow &row)
{
    // The request goes out only after the scroll, whose timer belongs to m_visit, so closing
    // before then means nothing is added. The offered row is held by a Ref, since the search may
    // have removed it when the answer comes.
    scrollToTop([this, offered = Ref(row), person = row.person(), userId = m_storage.user().id] {
        m_client.startAction(*this);
        m_client.friends.add(person.id, *this, [=, this](bool isAdded) {
            // Another user may have logged in meanwhile, and this friend does not belong in that
            // user's cache.
            if (m_storage.user().id != userId)
                return;
            if (!isAdded) {
                if (offered)
                    offered->reset();
                return m_ui.dialogs.alert("warning", "alert_unknown_error_try_again");
            }
            cache(person, 0);
            if (m_isOpen)
                insertFriendAtTop(person);
        });
    });
}

void FriendList::removeFriendRow(FriendRow &row)
{
    // Person and position are taken before the row goes, as restore() needs both. Row and cache
    // change at once, without waiting for the server, and are put back if it refuses.
    const Friend person = row.person();
    const auto position = std::size_t(std::ranges::find(m_rows, &row) - m_rows.begin());
    std::erase(m_rows, &row);
    row.remove();
    uncache(person.id);
    m_ui.sfx.play(Sound::thrash);
    shiftRows();
    m_client.friends.remove(person.id, m_client.background,
                            guard([this, person, position, userId = m_storage.user().id](bool isRemoved) {
                                if (!isRemoved && m_storage.user().id == userId)
                                    restore(person, position);
                            }));
}

void FriendList::restore(const Friend &person, std::size_t position)
{
    cache(person, position);
    if (m_isOpen) {
        newFriendRow(person, position);
        shiftRows();
    }
    m_ui.dialogs.alert("warning", "alert_unknown_error_try_again");
}

void FriendList::cache(const Friend &person, std::size_t position)
{
    // Taking the id out first lets the same call add a friend or move one, without leaving a
    // duplicate. Without a cache nothing happens, and a position past the end becomes the end.
    uncache(person.id);
    if (auto &friends = m_storage.friends)
        friends->insert(friends->begin() + std::ptrdiff_t(std::min(position, friends->size())), person);
}

void FriendList::uncache(const QString &id)
{
    if (m_storage.friends)
        std::erase_if(*m_storage.friends, [&id](const Friend &person) { return person.id == id; });
}

} // namespace vindolo
