// The library: the home screen, where quizzes are found by tab, sort order, text, tag, channel or author.
#pragma once

#include "components/library/feed.h"
#include "components/library/searchBar.h"
#include "data/user.h"
#include "scenes/appScene.h"

namespace vindolo {

class ClassDropDown;
class TagDropDown;

class LibraryScene : public AppScene {
public:
    LibraryScene(Group &parent, Context &context);

private:
    // The values are used as indexes into tabVisibilities, so the order must match that table.
    enum Tab { PublicTab, SchoolTab, ClassTab };

    void willShow() override;
    void didShow() override;
    void willHide() override;

    void wireBar();
    void wireField();
    void pressTab(int tab);
    void selectTab(int tab);
    void useControl(SearchBar::Control control);
    void handleCard(const QuizSummary &quiz, CardButton button);
    void handleMenu(const MenuEvent &event);

    /// Without a text the activity indicator stays away.
    void reloadQuizList(const std::optional<QString> &text);
    std::optional<ClassGroup> pickedClass() const;
    QString activityText(const ws::LibraryQuery &query) const;
    void listLoaded();
    void removeStartupCover();
    void clearFilters();
    void dim(bool dimmed, bool atOnce = false);
    void closeDropDowns(bool atOnce = false);

    // Must stay ahead of m_bar and m_feed: members are initialised in the order of declaration,
    // and both use it. m_feed and m_tags in turn read m_bar's lower edge.
    bool m_isSchool;
    SearchBar &m_bar;
    LibraryFeed &m_feed;
    Rect &m_dim;
    TagDropDown &m_tags;
    // Null unless the user signed in through a school.
    ClassDropDown *m_classes = nullptr;
    int m_tab = PublicTab;
    // Set on press, whereas m_tab follows on release; pressTab compares it to tell a repeated tap.
    int m_lastPressedTab = PublicTab;
    ws::LibrarySort m_sort = ws::LibrarySort::Featured;
    QString m_searchText;
    // Set without a leading '@'. A non-empty m_author takes precedence over it.
    std::optional<QString> m_channel;
    QString m_author;
    bool m_wasShown = false;
    bool m_returnsToFriend = false;
    // The one load waiting on a timer, if there is one.
    Handle m_delayedLoad;
};

} // namespace vindolo
