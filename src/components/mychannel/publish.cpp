/*
 * Builds one button for each visibility that the user is offered, and a delete button after them.
 * Opening the sheet with show settles which option is checked and whether the quiz may be
 * published at all. A touch on an option goes through choose, which moves the check mark, reports
 * the new visibility and lets the sheet close after a short delay. Deleting only emits a signal
 * once the dialog is confirmed. Every closing here runs through dismiss, so showCards follows it.
 */
#include "components/mychannel/publish.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr PerDevice buttonWidth{.phone = 730, .tablet = 500};
constexpr PerDevice buttonScale{.phone = 1, .tablet = 0.8};
constexpr PerDevice rowPitch{.phone = 108, .tablet = 80};
constexpr PerDevice labelSize{.phone = 40, .tablet = 27};
constexpr PerDevice headingSize{.phone = 35, .tablet = 27};
constexpr double buttonHeight = 85;
constexpr double margin = 30;
constexpr double headingRoom = 60;
constexpr int leftColumnRows = 3;
constexpr QColor unchecked = grey(0.21, 0.5);
constexpr QColor checked = rgb(0.26, 0.61, 0.17);
constexpr QColor danger = rgb(0.78, 0, 0);
constexpr Sequence tickDrawing{.first = 11, .count = 10, .time = 300ms};
constexpr auto closeDelay = 500ms;

QString labelOf(Visibility visibility, const User &user, const Ui &ui)
{
    // Without a name the label is the bare translated word, with no dash after it. The limit of 31
    // applies to word and name together.
    const auto named = [&](const char *key, const QString &name) {
        return utils::cutText(ui.text(key) + (name.isEmpty() ? "" : " - " + name), 31);
    };
    if (visibility == Visibility::Parent)
        return named("school", user.parentName);
    // Reading the first group relies on publishOptionsFor, which drops Group for a user who has
    // none; calling this for Group with an empty list would be undefined.
    return visibility == Visibility::Group ? named("class", user.groups.front().group.title)
                                           : ui.text(spell(visibility));
}
} // namespace

std::vector<Visibility> publishOptionsFor(const User &user)
{
    using enum Visibility;
    // The order here becomes the order of the buttons, and erasing keeps it. Without a school
    // login Public, Channel, Private and Waiting remain; a school login without groups loses just
    // Group.
    std::vector options{Public, Parent, Group, Channel, Private, Waiting};
    if (!user.usesSchoolLogin())
        std::erase(options, Parent);
    if (!user.usesSchoolLogin() || user.groups.empty())
        std::erase(options, Group);
    return options;
}

// The height starts at 0 because it depends on how many options there are; it is set once the
// delete button has its place.
PublishSheet::PublishSheet(Group &parent, Ui &ui, const User &user)
    : BottomSheet(parent, ui, 0, 0.4), m_ui(ui), m_top(margin)
{
    if (user.usesSchoolLogin()) {
        content().add<Text>({.x = device().centerX(), .y = margin + 18}, ui.text("publish_available_to"),
                            TextStyle{.size = device().pick(headingSize), .color = grey(0.4), .maxWidth = 730});
        m_top += headingRoom;
    }
    for (const Visibility visibility : publishOptionsFor(user)) {
        Button &button = addButton(int(m_options.size()), labelOf(visibility, user, ui), unchecked);
        // The label stays 150 narrower than the button, which keeps it clear of the tick near the
        // right edge.
        button.labelText().setMaxWidth(button.width() - 150);
        button.released.connect(*this, [this, visibility] { choose(visibility); });
        m_options.push_back({visibility, &button,
                             &button.add<Sprite>({.x = button.width() / 2 - 45, .visible = false},
                                                 ui.getSheet("editor"), tickDrawing)});
    }
    // In two columns the delete button keeps to the last row, away from the options.
    const int place = std::max(int(m_options.size()), device().isTablet() ? 2 * leftColumnRows - 1 : 0);
    // On a tablet four options give place 5, the third row on the right, and six options give
    // place 6, one row further down. On a phone it directly follows the last option.
    Button &remove = addButton(place, ui.text("delete_quiz"), danger);
    remove.released.connect(*this, [this] {
        m_ui.dialogs.confirm("warning", "alert_delete_quiz", {"cancel", "delete"}, *this,
                             [this] { deleteConfirmed.emit(); });
    });
    setOpenHeight(remove.boundsInParent().bottom() + margin);

    dimTouched.connect(*this, [this] { dismiss(); });
    sheetTouched.connect(*this, [this] { dismiss(); });
}

Button &PublishSheet::addButton(int index, const QString &label, const QColor &fill)
{
    // Places 0 to 2 fill a tablet's left column and all later ones the right. Index 4 is thus the
    // right column's second row, with its centre at m_top + 80 + 34, where 34 is half the scaled
    // button height.
    const bool isRight = device().isTablet() && index >= leftColumnRows;
    const double x = device().centerX() + (device().isTablet() ? (isRight ? 210 : -210) : 0);
    const double y = m_top + (index - (isRight ? leftColumnRows : 0)) * device().pick(rowPitch)
                     + buttonHeight * device().pick(buttonScale) / 2;
    auto &button = content().add<Button>({.x = x, .y = y, .scale = device().pick(buttonScale)}, label,
                                         ButtonStyle{.width = device().pick(buttonWidth),
                                                     .height = buttonHeight,
                                                     .cornerRadius = 15,
                                                     .fill = fill,
                                                     .label = {.size = device().pick(labelSize)}});
    button.pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button4); });
    return button;
}

void PublishSheet::show(const QuizSummary &quiz)
{
    m_hasQuestions = quiz.numberOfQuestions > 0;
    const auto offered = std::ranges::find(m_options, quiz.visibility, &Option::visibility);
    // A quiz without questions shows as Waiting whatever it has stored, and a visibility that this
    // user isn't offered shows as Private, so there is a checked option in either case.
    check(!m_hasQuestions              ? Visibility::Waiting
          : offered == m_options.end() ? Visibility::Private
                                       : offered->visibility,
          500ms);
    open();
}

void PublishSheet::check(Visibility visibility, Millis tickDelay)
{
    m_checked = visibility;
    // A tick that is still waiting to be drawn must be dropped first, or it would appear on the
    // option that has just lost its check.
    m_ticking.cancel();
    for (const Option &option : m_options) {
        option.button->setFill(option.visibility == visibility ? checked : unchecked);
        option.tick->setVisible(false);
        if (option.visibility != visibility)
            continue;
        m_ticking = after(tickDelay, [tick = option.tick] {
            tick->setVisible(true);
            tick->setFrame(0);
            tick->play();
        });
    }
}

void PublishSheet::choose(Visibility visibility)
{
    // Waiting is the one choice open to a quiz without questions. Any other gives the alert and
    // returns before the closing is scheduled, so the sheet stays open.
    if (!m_hasQuestions && visibility != Visibility::Waiting)
        return m_ui.dialogs.alert("warning", "no_questions_cant_publish");
    // Scheduled before the comparison below, so touching the option that is already checked closes
    // the sheet too, but emits no change.
    animate({.time = closeDelay, .block = true}, [this] { dismiss(); });
    if (visibility == m_checked)
        return;
    check(visibility, 50ms);
    visibilityChosen.emit(visibility);
}

void PublishSheet::dismiss()
{
    close();
    showCards.emit();
}

} // namespace vindolo
