/*
 * Shows a card with the name, portrait and statistics of a friend or of the user. willShow() fills
 * the card from the parameters, and didHide() drops the whole scene unless the user has gone on to
 * the friend's quizzes. m_keepsCard carries that decision from the button press to didHide().
 * Positions on the card are relative to its group, which stands at cardY.
 */
#include "scenes/friendProfile.h"

#include "components/friends/portrait.h"
#include "components/friends/rules.h"
#include "components/shared/labels.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr double cardY = 250;
constexpr double headerTop = -65;
constexpr PerDevice plateMargin{.phone = 20, .tablet = 35};
constexpr PerDevice headerPlateHeight{.phone = 130, .tablet = 100};
constexpr PerDevice nameX{.phone = 152, .tablet = 136};
constexpr PerDevice portraitSize{.phone = 90, .tablet = 70};
constexpr PerDevice portraitGap{.phone = 70, .tablet = 50};
constexpr PerDevice firstRowY{.phone = 130, .tablet = 105};
constexpr double rowPitch = 100;
constexpr double rowHeight = 90;
constexpr double textInset = 65;
constexpr auto firstRowDelay = 520ms;
constexpr auto rowStagger = 120ms;
} // namespace

FriendProfileScene::FriendProfileScene(Group &parent, Context &context)
    : AppScene(parent, context), m_card(add<Group>({.y = cardY}))
{
    addBackdrop();
}

void FriendProfileScene::willShow()
{
    const Screen former = ui.extension.formerScreen().value_or(Screen::Friends);
    // The library is reached from this card, so taking it as the target would send Back to and fro
    // between the two. Friends stands in for it, and also for an unknown former scene.
    m_backTarget = former == Screen::Library ? Screen::Friends : former;
    app.gui.setHeadline(ui.text(m_backTarget == Screen::Profile ? "profile" : "friends"));
    m_keepsCard = false;

    const auto *wanted = params<FriendProfileParams>();
    // A visit without parameters leaves the card and m_user as they were, which suits a return
    // from the library.
    if (!wanted)
        return;
    const User &own = app.storage.user();
    // The user's own entry is built from the stored account. For anybody else the given friend is
    // taken, or an empty one if there is none.
    m_user = wanted->isUser ? Friend{.id = own.id, .username = own.username, .displayName = own.displayName}
                            : wanted->user.value_or(Friend());
    m_card.clear();
    if (wanted->stats)
        addFigures(*wanted->stats);
    // Statistics can come without a friend, in which case the card has rows but no header.
    if (wanted->user || wanted->isUser)
        addHeader(wanted->isUser);
}

void FriendProfileScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, m_backTarget == Screen::Profile ? bar::none : bar::quizzes);
    app.gui.showButtonBar();
    onButton(bar::back, [this] { ui.extension.gotoScene(m_backTarget, slideRight()); });
    onButton(bar::quizzes, [this] {
        // This must be set before the scene changes, because didHide() reads it.
        m_keepsCard = true;
        ui.extension.gotoScene(Screen::Library, slideLeft(LibraryParams{m_user.id, m_user.displayName, true}));
    });
    // Whatever the side menu does next leads away from the friend's quizzes, so the card need not wait for a return.
    onMenu([this](const MenuEvent &) { m_keepsCard = false; });
}

void FriendProfileScene::didHide()
{
    // Reading the flag also clears it, so one visit to the library keeps the card for one hiding.
    if (!std::exchange(m_keepsCard, false))
        ui.extension.removeScenes({Screen::FriendProfile});
}

Rect &FriendProfileScene::addPlate(Group &parent, double y, double height, double cornerRadius)
{
    // The margin is taken off on both sides: a phone layout 640 wide gets a plate of 600.
    return parent.add<Rect>({.x = device().centerX(), .y = y}, device().width() - 2 * device().pick(plateMargin),
                            height, white, cornerRadius);
}

void FriendProfileScene::addHeader(bool isUser)
{
    const double height = device().pick(headerPlateHeight);
    const double x = device().pick(nameX);
    // The plate's top stays at -65 on both kinds of device, so its centre depends on its height:
    // -65 + 65 = 0 on a phone, -65 + 50 = -15 on a tablet. Name and portrait share that centre.
    const double y = addPlate(m_card, headerTop + height / 2, height, 12).y();
    spoken(m_card.add<Text>({.x = x, .y = y, .anchor = Anchor::left},
                            app.storage.user().isGuest ? ui.text("guest_user_name") : shownName(m_user, {}),
                            TextStyle{.size = friendFontSize(device(), 36),
                                      .color = grey(0.2),
                                      .maxWidth = device().width() - x - textInset}),
           ui);
    // The portrait is placed back from the name's left edge, at 152 - 70 = 82 on a phone and 136 -
    // 50 = 86 on a tablet. The user's own portrait gets no id and is given its picture directly
    // below.
    auto &portrait = m_card.add<Portrait>({.x = x - device().pick(portraitGap), .y = y}, ui,
                                          device().pick(portraitSize), isUser ? QString() : m_user.id);
    if (isUser)
        portrait.show(app.ws.avatar.picture());
}

void FriendProfileScene::addFigures(const UserStatistics &statistics)
{
    const double size = friendFontSize(device(), 34);
    const double right = device().width() - textInset;
    double y = device().pick(firstRowY);
    // Rows appear one after another, at 520, 640 and 760 ms and so on. Position and delay both
    // advance at the end of the loop, and a pitch of 100 leaves 10 between plates of height 90.
    Millis delay = firstRowDelay;
    for (const Figure &figure : figuresOf(statistics, ui.text("minutes"))) {
        // The row starts transparent and at 0.6 of its size, and stays so until its delay has
        // passed. The two animations below share that delay and have to bring both values up to 1.
        auto &row = m_card.add<Group>({.scale = 0.6, .alpha = 0});
        addPlate(row, y, rowHeight, 0);
        // The value is made first because its measured width decides how much room the label gets.
        // With the right edge at 575 and a value 100 wide, the label may take 575 - 100 - 65 - 20
        // = 390.
        const auto &value =
            row.add<Text>({.x = right, .y = y, .anchor = Anchor::right}, figure.value,
                          TextStyle{.font = Font::Bold, .size = size, .color = grey(0.3), .maxWidth = 250});
        const auto &label = row.add<Text>(
            {.x = textInset, .y = y, .anchor = Anchor::left}, ui.text(figure.key),
            TextStyle{.size = size, .color = grey(0.3), .maxWidth = right - value.width() - textInset - 20});
        // The spoken text is put together now and kept by value, so it does not depend on the two
        // labels later.
        speakOnTouch(row, ui, [words = label.text() + ' ' + value.text()] { return words; });
        row.animate({.alpha = 1, .time = 50ms, .delay = delay});
        row.animate({.scale = 1, .time = 250ms, .delay = delay, .easing = Easing::OutBack});
        y += rowPitch;
        delay += rowStagger;
    }
}

} // namespace vindolo
