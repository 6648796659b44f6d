// The side menu's white panel: who is signed in, and the list of entries.
#pragma once

#include "data/user.h"
#include "library/ui.h"

namespace vindolo {

struct MenuEntry {
    std::optional<Screen> screen; ///< none for the teacher forum
    const char *key;
    bool requiresSignUp;
};

class MenuPanel : public Group {
public:
    MenuPanel(Group &parent, Ui &ui);

    /// The width on the stage.
    double span() const;

    /// Shows the user beside a picture that the caller has added to `header()`.
    void setUser(const User &user, Node &avatar);
    void removeUser();
    bool hasUser() const { return m_welcome != nullptr; }
    Group &header() const { return *m_header; }

    void setForumVisible(bool visible);
    void setActive(std::optional<Screen> screen);
    void setCount(int count);
    void setLanguage();

    /// Entries ignore touches while this answers false.
    std::function<bool()> isResponsive;
    Signal<const MenuEntry &> chosen;

private:
    struct Row {
        Group *group;
        Image *rule;
        Image *highlight;
        Text *label;
    };

    void addRow(const MenuEntry &entry);
    void highlight(const Row *row);

    Ui &m_ui;
    Group *m_header = nullptr;
    std::vector<Row> m_rows;
    Group *m_badge = nullptr;
    Text *m_count = nullptr;
    Ref<Text> m_welcome;
    Ref<Text> m_guestName;
    std::optional<Screen> m_active;
};

} // namespace vindolo
