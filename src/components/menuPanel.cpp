/*
 * Builds a column of pressable rows from a fixed table, under a header for the user, and reports a
 * choice through a signal. A row and its entry share one index, which ties labels, dimming,
 * highlight and badge to the table. A press marks its row at once, but the choice counts only on
 * release, and the receiver settles the mark afterwards with setActive(). The header stays empty
 * until setUser() fills it.
 */
#include "components/menuPanel.h"

#include <array>

namespace vindolo {

namespace {
// The order matters: badgeRow counts on the notifications at index 4, and setForumVisible() on the
// forum being last. The table has static storage, so handlers may keep references to its elements.
constexpr std::array entries{
    MenuEntry{Screen::Library, "quiz_library", false},
    MenuEntry{Screen::MyChannel, "my_quizzes", true},
    MenuEntry{Screen::New, "create_quiz", true},
    MenuEntry{Screen::Sessions, "quiz_sessions", true},
    MenuEntry{Screen::Notifications, "notifications", true},
    MenuEntry{Screen::Friends, "friends", true},
    MenuEntry{Screen::Profile, "profile", false},
    MenuEntry{std::nullopt, "teacher_forum", true},
};
constexpr std::size_t badgeRow = 4;
constexpr PerDevice widthFactor{.phone = 1.3, .tablet = 1.47};
constexpr PerDevice labelSize{.phone = 42, .tablet = 38};
constexpr double firstRowY = 300;
constexpr double rowPitch = 125;
constexpr QPointF avatarPlace{100, 120};
constexpr double longestName = 350;
constexpr QColor ink = grey(0.4);
} // namespace

MenuPanel::MenuPanel(Group &parent, Ui &ui) : Group(parent), m_ui(ui)
{
    const bool isShort = device().height() == Device::designHeight;
    // Has to come before the background is added, because span() includes the scale.
    setScale(device().isTablet() ? 0.8 : isShort ? 0.9 : 1);
    setY(isShort ? -15 : 0);
    // span() is measured on the stage, while this child is scaled along with the panel, so the
    // scale is divided out again.
    add<Rect>({.y = device().centerY(), .anchor = Anchor::left}, span() / xScale(), 2 * device().height())
        .setSwallowsTouches(true);
    m_header = &add<Group>();
    for (const MenuEntry &entry : entries)
        addRow(entry);

    // Needs the rows to exist, as it takes its height from one. That row's label ends at 60 + 410
    // = 470 at most, and the badge, 86 wide around 525, begins at 482.
    m_badge = &add<Group>({.x = 525, .y = m_rows[badgeRow].group->y(), .visible = false});
    m_badge->add<Image>({}, ui.frame("menu_notification"), 86, 76);
    m_count = &m_badge->add<Text>({.x = 7, .y = -2}, "0", TextStyle{.size = 40});
    setLanguage();
}

double MenuPanel::span() const
{
    // With a stage 1300 wide, a phone at scale 0.9 gives 1300 / 1.3 * 0.9 = 900.
    return device().width() / device().pick(widthFactor) * xScale();
}

void MenuPanel::addRow(const MenuEntry &entry)
{
    const std::size_t index = m_rows.size();
    auto &group = add<Group>({.y = firstRowY + rowPitch * double(index)});
    // Braces are evaluated from left to right, so the highlight is added after the rule and the
    // label after both.
    m_rows.push_back({&group, &group.add<Image>({.x = 305}, m_ui.asset("list"), 550, 126),
                      &group.add<Image>({.x = 305, .alpha = 0}, m_ui.asset("listDown"), 550, 126),
                      &group.add<Text>({.x = 60, .anchor = Anchor::left}, QString(),
                                       TextStyle{.font = Font::Light,
                                                 .size = device().pick(labelSize),
                                                 .color = ink,
                                                 .maxWidth = index == badgeRow ? 410.0 : 500.0})});

    // Shared by press and release: a touch refused at its start stays refused, even if the panel
    // becomes responsive before the finger lifts.
    const auto isHeld = std::make_shared<bool>(false);
    group.onPress({.pressed =
                       [this, index, isHeld] {
                           *isHeld = isResponsive();
                           if (!*isHeld)
                               return;
                           m_ui.sfx.play(Sound::button4);
                           // Looked up by index at the time of the press, since m_rows may move
                           // its elements while it grows.
                           highlight(&m_rows[index]);
                           m_ui.tts.speak(m_rows[index].label->text());
                       },
                   .released =
                       [this, &entry, isHeld] {
                           if (*isHeld && isResponsive())
                               chosen.emit(entry);
                       },
                   .cancelled = [this] { setActive(m_active); }});
}

void MenuPanel::highlight(const Row *row)
{
    // Compares addresses, so the row must be an element of m_rows; null clears every mark.
    for (const Row &each : m_rows)
        each.highlight->setAlpha(&each == row ? 1 : 0);
}

void MenuPanel::setActive(std::optional<Screen> screen)
{
    m_active = screen;
    // An unset screen would match the forum entry, which has none; the test of screen in the next
    // line keeps that row unmarked.
    const auto *entry = std::ranges::find(entries, screen, &MenuEntry::screen);
    highlight(screen && entry != entries.end() ? &m_rows[entry - entries.begin()] : nullptr);
}

void MenuPanel::setUser(const User &user, Node &avatar)
{
    avatar.place({.x = avatarPlace.x(), .y = avatarPlace.y(), .scale = 1.3});
    const double left = avatarPlace.x() + 70;
    m_welcome = m_header->add<Text>({.x = left, .y = avatarPlace.y() - 50, .anchor = Anchor::topLeft}, QString(),
                                    TextStyle{Font::Light, 35, ink});
    auto &name = m_header->add<Text>(
        {.x = left, .y = avatarPlace.y() + 50, .anchor = Anchor::bottomLeft}, user.displayName,
        TextStyle{.font = Font::Bold, .size = 40, .color = palette::green, .maxWidth = longestName});
    // Null for a registered user, so that setLanguage() does not write over her own name.
    m_guestName = user.isGuest ? &name : nullptr;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Dimming does not disable a row: it still reports the choice, and Menu::choose() answers
        // a guest with the sign-up alert.
        const bool isDimmed = user.isGuest && entries[index].requiresSignUp;
        m_rows[index].label->setAlpha(isDimmed ? 0.5 : 1);
        m_rows[index].rule->setAlpha(isDimmed ? 0.2 : 1);
    }
    setLanguage();
}

void MenuPanel::removeUser()
{
    // hasUser() counts on m_welcome becoming null once the header's children are gone.
    m_header->clear();
}

void MenuPanel::setForumVisible(bool visible)
{
    m_rows.back().group->setVisible(visible);
}

void MenuPanel::setCount(int count)
{
    m_count->setText(QString::number(count));
    m_badge->setVisible(count != 0);
}

void MenuPanel::setLanguage()
{
    // The constructor calls this before there is a user, so both references can be null.
    if (m_welcome)
        m_welcome->setText(m_ui.text("welcome"));
    if (m_guestName)
        m_guestName->setText(m_ui.text("guest_user_name"));
    for (std::size_t index = 0; index < entries.size(); ++index)
        m_rows[index].label->setText(m_ui.language.textOr(entries[index].key, "---"));
}

} // namespace vindolo
