/*
 * Lays out the title page around a translucent panel that overlaps the foot of the cover. The
 * vertical positions derive from taker::pictureTop(), so cover, panel and texts move together with
 * the logo's offset. The cover is added before the panel and the panel before the texts, which
 * keeps the texts on top. A tap on the button only emits `started`; what follows is up to whoever
 * is connected.
 */
#include "components/taker/titleCard.h"

#include "components/create/logo.h"
#include "components/shared/labels.h"
#include "components/taker/scenery.h"
#include "components/taker/stars.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QSizeF coverSize{800, 512.5};
constexpr double panelOverlap = 70;
constexpr double panelHeight = 290;
constexpr double margin = 20;
constexpr double textWidth = 760;
constexpr int authorLimit = 28;
constexpr double pressedAlpha = 0.85;

// Below the panel's top edge.
constexpr double authorY = 35;
constexpr double buttonY = 150;
constexpr double titleY = 245;
constexpr double descriptionY = 310;

double descriptionSize(const QString &description, const Device &device)
{
    // A description of more than 250 bytes is set 2 smaller: 29 instead of 31 on a phone, 24
    // instead of 26 on a tablet.
    return device.pick({.phone = 31, .tablet = 26}) - (utils::byteCount(description) > 250 ? 2 : 0);
}
} // namespace

TitleCard::TitleCard(Group &parent, Ui &ui, const Quiz &quiz, const StyleSheet &style) : Group(parent), m_ui(ui)
{
    const double coverTop = taker::pictureTop(ui);
    const QString cover = quiz.quizImageCanvas ? quiz.quizImageCanvas->filename : QString();
    add<Image>({.x = device().centerX(), .y = coverTop, .anchor = Anchor::top}, ui.pictures().file(inTemporary(cover)),
               coverSize.width(), coverSize.height());
    add<LogoBar>({}, ui, style);

    // Without a logo offset, the cover ends at 262.5 + 512.5 = 775. The panel then reaches from
    // 705 to 995, and the description, 310 below the panel's top, begins under it at 1015.
    const QRectF panel(device().offsetX(), coverTop + coverSize.height() - panelOverlap, coverSize.width(),
                       panelHeight);
    // A little wider than the cover, whose edges are rounded to whole pixels.
    add<Rect>({}, panel.adjusted(-1, 0, 1, 0), style.color(StyleColor::TranslucentOverlay));
    // Places a text at a height below the panel's top and passes it through spoken(). The colour
    // is set here, so callers leave it out of their style.
    const auto write = [&](double y, QPointF anchor, const QString &text, TextStyle textStyle) -> Text & {
        textStyle.color = style.color(StyleColor::Text);
        return spoken(add<Text>({.x = panel.left() + margin, .y = panel.top() + y, .anchor = anchor}, text, textStyle),
                      ui);
    };

    // The row's width is known only once the stars exist, so they are added first and then moved
    // to the panel's right edge.
    auto &stars = add<Stars>({.y = panel.top() + authorY}, ui, quiz.numberOfStars);
    stars.setX(panel.right() - stars.width());
    // The author's line gives up the width of the stars and a margin, so a long name cannot run
    // into them.
    write(authorY, Anchor::left, ui.text("by") + ' ' + utils::cutText(quiz.displayAuthor.displayName, authorLimit),
          {.size = 31, .maxWidth = textWidth - stars.width() - margin});
    addStartButton(panel.top() + buttonY, style);
    write(titleY, Anchor::left, quiz.title, {.font = Font::Bold, .size = 40, .maxWidth = textWidth});

    Text &description = write(descriptionY, Anchor::topLeft, quiz.description,
                              {.size = descriptionSize(quiz.description, device()), .width = textWidth});
    // The height on offer is what remains between the description's top and the button bar, less a
    // gap of 10. It relies on this group staying at the stage's origin, since y() is compared with
    // the screen's height.
    fitHeight(description, device().height() - buttonBarHeight - margin / 2 - description.y());
}

void TitleCard::addStartButton(double y, const StyleSheet &style)
{
    // Text and overlay colours swap roles here: the text colour fills the button and the overlay
    // colour writes on it.
    auto &button =
        add<Button>({.x = device().centerX(), .y = y}, m_ui.text("start_quiz"),
                    ButtonStyle{.width = textWidth,
                                .height = 100,
                                .cornerRadius = 10,
                                .fill = style.color(StyleColor::Text),
                                .pressedFill = withAlpha(style.color(StyleColor::Text), pressedAlpha),
                                .label = {.size = 60, .color = style.color(StyleColor::Overlay)},
                                .pressedLabel = withAlpha(style.color(StyleColor::TranslucentOverlay), pressedAlpha)});
    // The sound answers the press, but the quiz starts only on release.
    button.pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button4); });
    button.released.connect(*this, [this] { started.emit(); });
}

} // namespace vindolo
