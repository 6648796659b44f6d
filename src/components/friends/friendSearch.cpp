// The friend list's search: the bar, what a search finds, and the invitation for an address that nobody has.
#include "components/friends/colors.h"
#include "components/friends/friendList.h"
#include "data/emailInvites.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice barHeight{.phone = 120, .tablet = 80};
constexpr PerDevice fieldScale{.phone = 1, .tablet = 0.7};
constexpr PerDevice fieldMargin{.phone = 20, .tablet = 35};
constexpr PerDevice resultY{.phone = 357, .tablet = 318};
constexpr PerDevice notFoundSize{.phone = 34, .tablet = 24};
constexpr double resultRoom = 150;
constexpr auto fadeTime = 100ms;
constexpr auto offerDelay = 250ms;
constexpr auto notFoundTime = 1000ms;
constexpr auto mailDelay = 320ms;
} // namespace

void FriendList::buildSearchBar()
{
    const auto &bar = add<Rect>({}, QRectF(0, headerHeight, device().width(), device().pick(barHeight)), accent::dark);
    const double margin = device().pick(fieldMargin);
    const double scale = device().pick(fieldScale);
    // The field is laid out before scaling, so its width is divided by the scale to fill the bar
    // between the margins: on a tablet 770 wide, (770 - 70) / 0.7 = 1000, shown as 700.
    m_field =
        &add<SearchField>({.x = margin, .y = bar.y(), .scale = scale}, m_ui, (device().width() - 2 * margin) / scale);
    m_field->input.setPlaceholder(m_ui.text("username_or_email"));
    m_field->clearReleased.connect(*this, [this] {
        input().dismissKeyboard();
        endSearch();
    });
    m_field->input.submitted.connect(*this, [this] {
        input().dismissKeyboard();
        // A guest's search stops here. The owner of the list hears of it through the signal, and
        // the typed text stays.
        if (m_storage.user().isGuest)
            return guestSearched.emit();
        m_ui.tts.speak(m_field->input.text());
        submitSearch();
    });
}

void FriendList::submitSearch()
{
    // Searching for oneself, in whatever case, empties the field, and the check for blank text
    // below then ends the search.
    if (m_field->input.text().compare(m_storage.user().username, Qt::CaseInsensitive) == 0)
        m_field->input.setText({});
    const QString text = m_field->input.text();
    if (utils::isBlank(text))
        return;
    dropResult();
    makeRoom(true);
    // One search runs at a time. The flag falls when the answer comes or when endSearch() calls
    // the search off.
    if (m_isSearching)
        return;

    m_isSearching = true;
    // Both signs are needed for an address: "ann@home" and "ann.b" are looked up as user names.
    const bool isAddress = text.contains('@') && text.contains('.');
    // Owned by m_search, which endSearch() releases, so no answer turns up after the field has
    // been cleared or the visit has ended.
    m_client.user.search(isAddress ? ws::UserQuery{.email = text} : ws::UserQuery{.username = text}, m_search,
                         [this](const ws::UserSearch &outcome) {
                             m_isSearching = false;
                             showOutcome(outcome);
                         });
}

void FriendList::showOutcome(const ws::UserSearch &outcome)
{
    // The row for an invitation has no id. The address travels as the user name, is shown as such,
    // and is read from there again when the button is used.
    if (!outcome.unknownEmail.isEmpty())
        return offer(Friend{.username = outcome.unknownEmail}, RowKind::Invite);
    if (outcome.found.empty()) {
        m_result = add<Text>({.x = device().centerX(), .y = device().pick(resultY)}, m_ui.text("user_not_found"),
                             TextStyle{.font = Font::Bold, .size = device().pick(notFoundSize), .color = grey(0.5)});
        m_result->toBack();
        // Kept in m_nextStep so that a new search can cancel it. Otherwise it would take away the
        // new result and close the room after a second.
        m_nextStep = clock().after(notFoundTime, m_visit, [this] {
            dropResult();
            makeRoom(false);
        });
        return;
    }
    const Friend &hit = outcome.found.front();
    // A friend already in the list is moved up instead of offered. Names are compared only if the
    // hit has one, or two people without a name would count as the same.
    const auto known = std::ranges::find_if(m_rows, [&hit](const FriendRow *row) {
        return row->person().id == hit.id || (!hit.username.isEmpty() && row->person().username == hit.username);
    });
    if (known != m_rows.end())
        moveToTop(**known);
    else if (hit.id == m_storage.user().id) // found by the own e-mail address
        endSearch();
    else
        offer(hit, RowKind::Add);
}

void FriendList::offer(const Friend &person, RowKind kind)
{
    // After 250 ms the list, which slides for 200 ms, has made room, and an earlier result, which
    // fades for 100 ms, is gone.
    m_nextStep = clock().after(offerDelay, m_visit, [this, person, kind] {
        auto &row = add<FriendRow>({.y = device().pick(resultY), .alpha = 0}, m_ui, person, kind);
        row.fadeTo(1, fadeTime);
        row.chosen.connect(
            row, [this, &row] { row.kind() == RowKind::Add ? addFriend(row) : sendInvitation(row.person().username); });
        m_result = row;
    });
}

void FriendList::dropResult()
{
    // The waiting step is either an offer that has yet to appear or the removal of the text that
    // nobody was found.
    m_nextStep.cancel();
    // m_result is emptied at once, though the node lives until it has faded. A second call then
    // finds nothing to fade, and insertFriendAtTop() does not wait for a result that is leaving.
    if (Node *result = std::exchange(m_result, {}))
        result->fadeTo(0, fadeTime, [result] { result->remove(); });
}

void FriendList::endSearch()
{
    m_search.release();
    m_isSearching = false;
    m_field->input.setText({});
    dropResult();
    makeRoom(false);
}

void FriendList::makeRoom(bool room)
{
    // A slide under way is stopped first, so that the latest call decides where the list ends up.
    m_list.stopAnimations();
    m_list.animate({.y = room ? resultRoom : 0, .time = 200ms, .easing = Easing::OutQuad});
}

void FriendList::sendInvitation(const QString &address)
{
    // Desktops open a mailto link with a plain body, other devices a mail form that takes HTML.
    // The text of the mail has to be made to match.
    const bool isHtml = !device().isDesktop();
    const InvitationMail mail = emailInvites::get(
        m_storage.user(), {m_ui.language.code(), isHtml, m_quiz.channel, m_quiz.quizId}, m_ui.engine.settings);
    m_ui.extension.block(true);
    endSearch();
    // The delay outlasts the fade of the result and the slide of the list. The address is copied
    // here because it comes from the row, which is removed once it has faded.
    clock().after(mailDelay, m_visit, [this, address, mail, isHtml] {
        Outside &outside = m_ui.engine.outside;
        // The @ is put back after escaping, as it divides the mailbox from the domain in such a
        // link.
        const QString recipient = "mailto:" + urlEscape(address).replace("%40", "@");
        const bool hasOpened =
            isHtml ? outside.showMail({.to = {address}, .subject = mail.subject, .body = mail.body, .isHtml = true})
                   : outside.openAddress(withQuery(recipient, {{"subject", mail.subject}, {"body", mail.body}}));
        if (!hasOpened)
            m_ui.alertNotSupported("Email");
        m_ui.extension.block(false);
    });
}

} // namespace vindolo
