/*
 * Runs the quiz library: the search bar, the feed of cards, the drop-downs for tags and classes,
 * and the dimming behind them. Tabs, controls, the text field and card events all change a few
 * filter members and then call reloadQuizList, which turns those members into one query for the
 * feed. The feed answers through listLoaded, which ends the indicator and may uncover the app at
 * startup. Loads that wait on a timer share m_delayedLoad, so that starting a load or pressing a
 * tab cancels the waiting one.
 */
#include "scenes/library.h"

#include "components/library/classes.h"
#include "components/menu.h"
#include "components/quizOpener.h"
#include "library/desktopTweaks.h"
#include "library/urlSchemes.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr auto sortDelay = 500ms; // quick taps run through the sort orders and load only the last
constexpr auto authorDelay = 700ms;
constexpr auto schoolReplyDelay = 800ms;
constexpr double dimStrength = 0.7;
constexpr auto fieldFade = 200ms;
// Indexed by the value of ws::LibrarySort, so the order here must follow that enum. The names also
// form the text keys, as in "tab_recent", and the length sets where the cycle in pressTab wraps
// round.
constexpr std::array sortNames{"featured", "recent", "popular", "friends"};
// Indexed by LibraryScene::Tab: SchoolTab, with the value 1, asks for Visibility::Parent.
constexpr std::array tabVisibilities{Visibility::Public, Visibility::Parent, Visibility::Group};

QString nameOf(ws::LibrarySort sort)
{
    return sortNames.at(std::size_t(sort));
}
} // namespace

LibraryScene::LibraryScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_isSchool(app.storage.user().usesSchoolLogin()),
      m_bar(add<SearchBar>({}, ui, m_isSchool)),
      m_feed(add<LibraryFeed>({}, ui, app.ws, m_bar.bottom(), m_isSchool ? schoolReplyDelay : 0ms)),
      m_dim(add<Rect>({.alpha = 0}, device().contentArea(), black)),
      m_tags(add<TagDropDown>({.y = m_bar.bottom()}, ui, app.ws.tags))
{
    addBackdrop();
    m_dim.setSwallowsTouches(true);
    m_dim.onPress({.released = [this] { closeDropDowns(); }});
    // m_classes stays null for other accounts, which is why the shared paths test it before use.
    if (m_isSchool) {
        m_classes = &add<ClassDropDown>({.y = m_bar.bottom()}, ui, app.ws);
        m_classes->picked.connect(*this, [this] {
            closeDropDowns();
            reloadQuizList("");
        });
    }
    m_bar.toFront();
    m_bar.setSort(nameOf(m_sort));
    wireBar();
    wireField();

    m_feed.loaded.connect(*this, [this] { listLoaded(); });
    m_feed.refreshDue.connect(*this, [this] { reloadQuizList(m_searchText); });
    m_feed.cardEvent.connect(*this, [this](const QuizSummary &quiz, CardButton button) { handleCard(quiz, button); });
    // This only schedules the first load, after sortDelay. When the quiz index is marked as out of
    // date, the reload below starts at once and cancels the scheduled one, so the feed is not
    // asked twice.
    selectTab(PublicTab);
    if (std::exchange(app.storage.updateQuizIndex, false))
        reloadQuizList(std::nullopt);
}

void LibraryScene::wireBar()
{
    // A tab acts in two steps: the press moves the sort order and drops a waiting load, the
    // release selects the tab and plans the new load.
    m_bar.tabPressed.connect(*this, [this](int tab) { pressTab(tab); });
    m_bar.tabReleased.connect(*this, [this](int tab) { selectTab(tab); });
    m_bar.controlPressed.connect(*this, [this] {
        if (m_classes && m_classes->isActive())
            closeDropDowns(true);
    });
    m_bar.controlReleased.connect(*this, [this](SearchBar::Control control) { useControl(control); });
}

void LibraryScene::wireField()
{
    TextInput &field = m_bar.field();
    field.began.connect(*this, [this, &field] {
        // While a list is loading the filters stay, since they describe the query that is under
        // way.
        if (!m_feed.isLoading())
            clearFilters();
        if (m_classes)
            m_classes->clear();
        dim(true);
        m_tags.setDefault(m_tab == PublicTab);
        field.setText({});
    });
    field.edited.connect(*this, [this, &field](const TextEdit &) { m_tags.suggest(field.text()); });
    field.submitted.connect(*this, [this, &field] {
        ui.tts.speak(field.text());
        closeDropDowns();
        reloadQuizList(field.text());
    });
    m_tags.picked.connect(*this, [this, &field](const QString &tag) {
        field.setText(tag);
        // Closing also takes the keyboard focus away before the chosen tag is loaded.
        closeDropDowns(true);
        reloadQuizList(tag);
    });
}

void LibraryScene::willShow()
{
    app.storage.currentQuizId.clear();
    app.storage.currentQuizData.reset();
    m_bar.field().stopAnimations();
    m_bar.field().setAlpha(1);
    app.gui.hideButtonBar();
    app.gui.setHeadline(ui.text("quiz_library"));
    m_bar.setLabels();
    m_returnsToFriend = false;

    const auto *filter = params<LibraryParams>();
    // An author's id wins over a channel name. With an id the field shows the user's name,
    // otherwise '@' and the channel, and reloadQuizList gets no text for a channel, so that load
    // runs without the activity indicator.
    if (filter && (!filter->userQuery.isEmpty() || !filter->userId.isEmpty())) {
        clearFilters();
        m_author = filter->userId;
        if (m_author.isEmpty())
            m_channel = filter->userQuery;
        m_bar.setOpen(true, false);
        m_bar.field().setText(m_channel ? '@' + *m_channel : filter->userName);
        reloadQuizList(m_channel ? std::nullopt : std::optional(QString()));
    } else if (app.storage.updateQuizIndex && !m_feed.isLoading()) {
        // An outdated index is reloaded quietly, while a screen that was shown before and has no
        // list repeats its last search with the indicator. On the very first showing the load
        // planned in the constructor does the work.
        reloadQuizList(std::nullopt);
    } else if (!m_feed.hasList() && !m_feed.isLoading() && m_wasShown) {
        reloadQuizList(m_searchText);
    }
    if (device().isDesktop()) {
        app.menu.setAvatar();
        app.menu.show();
        app.desktop.stageOverlayVisible(true);
    }
}

void LibraryScene::didShow()
{
    m_wasShown = true;
    removeStartupCover();
    if (const auto *filter = params<LibraryParams>(); filter && filter->back) {
        app.gui.setButtonLabels(bar::back);
        app.gui.showButtonBar();
        onButton(bar::back, [this] {
            // Tells willHide to keep the profile screen. It is opened without parameters here and
            // so shows the card it already has.
            m_returnsToFriend = true;
            ui.extension.gotoScene(Screen::FriendProfile, slideRight());
        });
        if (m_feed.isLoading())
            ui.extension.setActivityIndicator(true);
    }
    ui.extension.block(false);
    onMenu([this](const MenuEvent &event) { handleMenu(event); });
    ui.extension.removeScenes({Screen::Taker, Screen::TakerTitle, Screen::Login});
}

void LibraryScene::willHide()
{
    if (m_feed.isLoading())
        ui.extension.setActivityIndicator(false);
    closeDropDowns(true);
    if (!m_returnsToFriend)
        ui.extension.removeScenes({Screen::FriendProfile});
}

void LibraryScene::removeStartupCover()
{
    // Both didShow and listLoaded call this, in either order. Whichever comes last finds the
    // screen shown and the load finished, and lifts the cover; the earlier call returns here.
    if (m_feed.isLoading() || !m_wasShown || !isCurrent() || !ui.extension.hasCover())
        return;
    if (m_feed.hasList())
        ui.extension.setActivityIndicator(false);
    app.menu.setVisible(true);
    app.gui.setVisible(true);
    // The callback hangs on app.run and captures the app instead of this scene, so pending links
    // are resolved even if the library has been left during the fade.
    ui.extension.removeCover(300ms, 400ms, app.run, [&app = app] {
        app.ui.extension.setActivityIndicator(false, {.alignLeft = false});
        app.urlSchemes.resolvePending();
    });
}

void LibraryScene::pressTab(int tab)
{
    // Without this a load planned by an earlier tap could start while the user is still tapping
    // through the orders.
    m_delayedLoad.cancel();
    ui.sfx.play(Sound::button1);
    if (tab == PublicTab) {
        // The order moves on only when the public tab was also the last one pressed; coming from
        // another tab keeps it. From index 3, "friends", (3 + 1) % 4 gives 0, "featured".
        if (m_lastPressedTab == PublicTab)
            m_sort = ws::LibrarySort((std::size_t(m_sort) + 1) % sortNames.size());
        m_bar.setSort(nameOf(m_sort));
        ui.tts.speak(ui.text("tab_" + nameOf(m_sort)));
    }
    m_lastPressedTab = tab;
}

void LibraryScene::selectTab(int tab)
{
    m_tab = tab;
    m_bar.highlight(tab);
    closeDropDowns(true);
    m_bar.field().setText({});
    m_searchText.clear();
    clearFilters();
    if (tab == PublicTab) {
        // Further taps replace this handle, so a quick run through the orders ends in one load.
        m_delayedLoad = after(sortDelay, [this] { reloadQuizList(""); });
    } else if (tab == ClassTab && app.storage.user().groups.empty()) {
        // With no groups on the account there is no class to list, so the drop-down opens over the
        // dimmed feed and the load waits for its picked signal.
        dim(true);
        m_classes->setDefault();
    } else {
        reloadQuizList("");
    }
}

void LibraryScene::useControl(SearchBar::Control control)
{
    TextInput &field = m_bar.field();
    switch (control) {
    case SearchBar::Control::Search:
        field.setText({});
        m_searchText.clear();
        ui.tts.speak(ui.text("google"));
        m_bar.setOpen(true, true);
        break;
    case SearchBar::Control::Close:
        closeDropDowns();
        // The reload waits for the end of the closing movement.
        m_bar.setOpen(false, true, [this] {
            clearFilters();
            reloadQuizList("");
            ui.extension.setActivityIndicator(false); // the list comes back as it was, without a word about it
        });
        break;
    case SearchBar::Control::Clear: {
        // Worked out first, because the lines below close the suggestions, empty the field and
        // drop the channel. With suggestions open, or with neither text nor channel, the list
        // stays as it is.
        const bool reloads = !m_tags.isActive() && (!field.text().isEmpty() || m_channel);
        closeDropDowns();
        field.setText({});
        clearFilters();
        if (reloads)
            reloadQuizList("");
    }
    }
}

void LibraryScene::handleCard(const QuizSummary &quiz, CardButton button)
{
    if (button == CardButton::ShowAuthor) {
        // The list already shows this channel, so loading it again would change nothing.
        if (m_channel == quiz.displayAuthor.channelShortName)
            return;
        clearFilters();
        m_channel = quiz.displayAuthor.channelShortName;
        m_bar.field().setText('@' + *m_channel);
        m_bar.setOpen(true, true);
        m_delayedLoad.cancel();
        // The wait lets the bar open before the load starts.
        m_delayedLoad = after(authorDelay, [this] { reloadQuizList(""); });
        return;
    }
    // The quiz is stored before any screen opens, because the share parameters name just the
    // origin and not the quiz.
    app.storage.currentQuizData = quiz;
    app.storage.currentQuizId = quiz.id;
    if (button == CardButton::Play) {
        // The field fades with the screen it belongs to, and comes back when the quiz does not open.
        TextInput &field = m_bar.field();
        field.fadeTo(0, fieldFade);
        Action failed = whileShown().guard([&field] { field.fadeTo(1, fieldFade); });
        app.opener.open({.from = Opening::From::Library, .quizId = quiz.id, .failed = std::move(failed)});
    } else if (button == CardButton::Share) {
        ui.extension.gotoScene(Screen::Share, slideLeft(ShareParams{ShareParams::From::Library}));
    }
}

void LibraryScene::handleMenu(const MenuEvent &event)
{
    if (event.kind == MenuEvent::Kind::UpdateLibrary) {
        reloadQuizList(m_searchText);
    } else if (event.kind == MenuEvent::Kind::WillShow) {
        ui.extension.setActivityIndicator(false);
        if (m_classes && m_classes->isActive())
            m_bar.highlight(std::nullopt);
        closeDropDowns();
    }
}

std::optional<ClassGroup> LibraryScene::pickedClass() const
{
    // Relies on ClassTab being selected only where the class drop-down exists.
    return m_tab == ClassTab ? m_classes->getSelected() : std::nullopt;
}

void LibraryScene::reloadQuizList(const std::optional<QString> &text)
{
    // Whatever was waiting is overtaken by this load.
    m_delayedLoad.cancel();
    m_searchText = text.value_or("");
    // Typing "@owls" sets the channel to "owls", the same state that a press on a card's author
    // leads to.
    if (m_searchText.startsWith('@'))
        m_channel = m_searchText.mid(1);

    ws::LibraryQuery query;
    // The first filter that is set decides: author, channel, picked class, then plain text within
    // the tab's visibility. The first two ignore the search text, and the sort order goes along
    // only on the public tab.
    if (!m_author.isEmpty()) {
        query.authorId = m_author;
    } else if (m_channel) {
        query.channelShortName = m_channel;
        m_bar.field().setText('@' + *m_channel);
    } else if (const auto group = pickedClass()) {
        query.q = m_searchText;
        query.groupId = group->id;
    } else {
        query.q = m_searchText;
        query.visibility = tabVisibilities.at(std::size_t(m_tab));
        if (m_tab == PublicTab)
            query.sort = m_sort;
    }

    // A load that a timer starts after the user has moved on must not get in the way of the next screen.
    if (isCurrent()) {
        input().dismissKeyboard();
        // Before the first showing, and under the startup cover, no text is put up. A caller that
        // passes nullopt gets no indicator, yet the block below applies to it as well.
        if (text && m_wasShown && !ui.extension.hasCover())
            ui.extension.setActivityIndicator(true, {.text = activityText(query)});
        ui.extension.block(true);
    }
    m_feed.load(query);
}

QString LibraryScene::activityText(const ws::LibraryQuery &query) const
{
    const User &user = app.storage.user();
    // The names below describe a whole tab or class and would be wrong for a text search on the
    // public tab, a channel or an author.
    if ((!query.q.isEmpty() && m_tab == PublicTab) || m_channel || !m_author.isEmpty())
        return {};
    if (const auto group = pickedClass())
        return group->title;
    if (m_tab == ClassTab && !user.groups.empty())
        return user.groups.front().group.title + ", " + user.parentName;
    return m_tab == PublicTab ? ui.text("tab_" + nameOf(m_sort)) : user.parentName;
}

void LibraryScene::listLoaded()
{
    // Noted even when the user is elsewhere, since the fresh list is in the feed and the next
    // willShow need not ask again.
    app.storage.updateQuizIndex = false;
    if (!isCurrent())
        return;
    if (m_wasShown)
        ui.extension.setActivityIndicator(false);
    ui.extension.block(false);
    removeStartupCover();
}

void LibraryScene::clearFilters()
{
    m_channel.reset();
    m_author.clear();
}

void LibraryScene::dim(bool dimmed, bool atOnce)
{
    const double alpha = dimmed ? dimStrength : 0;
    m_dim.stopAnimations();
    // When the strength is already right, as on closing drop-downs that are not open, the 200 ms
    // animation is skipped.
    if (atOnce || m_dim.alpha() == alpha)
        m_dim.setAlpha(alpha);
    else
        m_dim.animate({.alpha = alpha, .time = 200ms, .block = true});
}

void LibraryScene::closeDropDowns(bool atOnce)
{
    if (m_bar.field().hasFocus())
        input().dismissKeyboard();
    m_tags.clear();
    if (m_classes)
        m_classes->clear();
    dim(false, atOnce);
}

} // namespace vindolo
