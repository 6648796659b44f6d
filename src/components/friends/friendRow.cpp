/*
 * Builds one person's row and leads its button through the states Normal, Selected and Sent. A
 * release of the button runs toggle(), which disables it, changes its look in timed steps and then
 * enables it again if the row can be picked, or else emits chosen and leaves it disabled. The
 * timers belong to m_change, so reset() can call off a step that is still to come. m_fill and
 * m_caption are settled in the constructor and are what reset() goes back to.
 */
#include "components/friends/friendRow.h"

#include "components/friends/colors.h"
#include "components/friends/portrait.h"
#include "components/friends/rules.h"
#include "library/utils.h"

namespace vindolo {

namespace {
/// Insets count from the edges of the design area.
struct Measures {
    QSizeF plate;
    double nameInset;
    double portraitSize;
    double portraitGap;
    double buttonInset;
    double buttonScale;
};
constexpr Measures regular{{760, 120}, 152, 90, 70, 36, 1};
constexpr Measures compact{{830, 100}, 90, 70, 50, 0, 0.8};

constexpr QSizeF buttonSize{140, 90};
constexpr double labelWidth = 455;
constexpr qsizetype longestCaption = 8;
constexpr qsizetype longestClassLine = 25;
constexpr auto selectTime = 300ms;
constexpr auto unselectTime = 200ms;
} // namespace

FriendRow::FriendRow(Group &parent, Ui &ui, Friend person, RowKind kind, bool isSocial)
    : SwipeAway(parent, ui.device.centerX()),
      m_ui(ui),
      m_person(std::move(person)),
      m_kind(kind),
      m_isPickable(isSocial || kind == RowKind::Share),
      m_fill(m_person.groupName.isEmpty() ? accent::dark : accent::orange),
      m_caption(ui.text("btn_" + spell(kind)))
{
    const bool isCompact = device().isTablet() && !isSocial;
    const Measures &measures = isCompact ? compact : regular;
    const double left = device().offsetX() + measures.nameInset;
    add<Rect>({.x = device().centerX()}, measures.plate.width(), measures.plate.height(), isSocial ? grey(0.9) : white,
              12);
    // Placed back from the left edge of the name: with the regular measures its centre is 152 - 70
    // = 82 from the edge of the design area, and at a size of 90 it ends 25 before the name.
    add<Portrait>({.x = left - measures.portraitGap}, ui, measures.portraitSize, m_person.id, m_person.avatarUri);
    addLabels(left, isCompact);

    // The limit is in bytes, so a caption of 8 still fits and one of 9 gives way to a larger plus.
    // m_caption itself is replaced, so that reset() brings back the plus and not the word.
    const bool isPlus = !isSocial && utils::byteCount(m_caption) > longestCaption;
    if (isPlus)
        m_caption = "+";
    // The button's x is its centre, so half of its scaled width is taken off: 140 * 0.8 / 2 = 56
    // for the compact row.
    const double right = device().width() - device().offsetX() - measures.buttonInset;
    m_button = &add<Button>(
        {.x = right - buttonSize.width() * measures.buttonScale / 2, .scale = measures.buttonScale}, m_caption,
        ButtonStyle{.width = buttonSize.width(),
                    .height = buttonSize.height(),
                    .cornerRadius = 10,
                    .fill = m_fill,
                    // On the friends screen a class friend's orange button darkens while pressed.
                    .pressedFill = kind == RowKind::View ? std::optional(accent::dark) : std::nullopt,
                    .label = {.font = Font::Bold, .size = friendFontSize(device(), isPlus ? 50 : 29)}});
    m_button->setName(shownName(m_person, "?") + " button");
    m_button->pressed.connect(*this, [&ui] { ui.sfx.play(Sound::button2); });
    m_button->released.connect(*this, [this] { toggle(); });

    const Sheet &sheet = ui.getSheet("editor");
    // It lies over the button's centre and stays hidden until a pick. If the sheet lacks the named
    // frame, the sequence starts at frame 0.
    m_checkmark = &add<Sprite>({.x = m_button->x(), .scale = device().isTablet() ? 0.8 : 1, .visible = false}, sheet,
                               Sequence{sheet.getFrameIndex("checkmark@2x0002").value_or(0), 10, 300ms});
}

void FriendRow::addLabels(double left, bool isCompact)
{
    const TextStyle style{.size = friendFontSize(device(), 30), .color = accent::dark, .maxWidth = labelWidth};
    auto &name = add<Text>({.x = left, .anchor = Anchor::left}, shownName(m_person, "?"), style);
    if (m_person.groupName.isEmpty())
        return;
    // With a class line below it, the name moves up from the middle of the row to make room.
    name.setY(isCompact ? -17 : -20);
    add<Text>({.x = left, .y = isCompact ? 20.0 : 25.0, .anchor = Anchor::left},
              shortened(m_ui.text("class") + ": " + m_person.groupName, longestClassLine), style);
}

void FriendRow::toggle()
{
    // No second press can come in while the steps below are pending.
    m_button->setEnabled(false);
    // Only rows for picking get here, as the others stay disabled until reset() has made them
    // Normal again.
    if (m_state == State::Selected) {
        m_state = State::Normal;
        // The row counts as unselected at once, while its look follows after 200 ms.
        clock().after(unselectTime, m_change, [this] { reset(); });
        return;
    }
    // isSelected() is true from here on, before the animation has run.
    m_state = State::Selected;
    if (m_isPickable || m_kind == RowKind::Add)
        m_button->setLabel({});
    if (m_isPickable)
        clock().after(50ms, m_change, [this] { m_button->setFill(accent::green); });
    // For a row that can be picked the caption goes at once, the green comes after 50 ms, and the
    // checkmark and the enabled button after 300 ms. A View row shows no change here and only
    // reports the choice after the same 300 ms.
    clock().after(selectTime, m_change, [this] {
        if (m_isPickable || m_kind == RowKind::Add)
            showCheckmark();
        else if (m_kind == RowKind::Invite)
            m_button->setFill(accent::blue);
        if (m_isPickable)
            m_button->setEnabled(true);
        else
            chosen.emit();
    });
}

void FriendRow::showCheckmark()
{
    m_checkmark->setVisible(true);
    // The sprite is used again at each selection, so it has to be wound back first.
    m_checkmark->setFrame(0);
    m_checkmark->play();
}

void FriendRow::markSent()
{
    // Comes first because it calls off pending steps, which would otherwise paint over the look
    // set below, and because it sets the state to Normal and enables the button. As Sent, the row
    // no longer counts as selected.
    reset();
    m_state = State::Sent;
    m_button->setEnabled(false);
    m_button->setFill(accent::green);
    m_button->setLabel(m_ui.text("sent"));
}

void FriendRow::reset()
{
    m_change.release();
    m_state = State::Normal;
    m_button->setEnabled(true);
    m_button->setFill(m_fill);
    m_button->setLabel(m_caption);
    m_checkmark->setVisible(false);
}

Rect &addListBand(Group &parent, double top, double height, const QString &title, const QColor &color)
{
    const Device &device = parent.device();
    auto &band = parent.add<Rect>({}, QRectF(0, top, device.width(), height), color);
    // The title takes its place from the band and shrinks or wraps no wider than 40 less than the
    // band.
    parent.add<Text>(
        {.x = band.x(), .y = band.y()}, title,
        TextStyle{.font = Font::Bold, .size = friendFontSize(device, 34), .maxWidth = device.width() - 40});
    return band;
}

} // namespace vindolo
