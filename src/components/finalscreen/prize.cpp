/*
 * Shows a prize with its name, picture and description, above a button that opens the entry form.
 * The constructor stacks these from top to bottom and leaves a grey area where the picture will
 * go. start() then downloads the picture into the temporary folder and fades it in over that area.
 * disable() turns the button into a thank-you once the user has entered.
 */
#include "components/finalscreen/prize.h"

#include "components/shared/labels.h"
#include "data/fileNames.h"
#include "ws/download.h"

namespace vindolo::finalscreen {

namespace {
constexpr QColor ink = grey(0.2);
constexpr double nameY = 80;
constexpr QRectF pictureArea{-356.25, nameY + 340 - 262.5, 712.5, 525};
constexpr double textWidth = 700;
constexpr double buttonHeight = 90;
constexpr double pressedAlpha = 0.7;

/// From the address's first underscore up to its extension.
QString downloadKey(const QString &address)
{
    // Without an underscore indexOf() gives -1 and the whole address is used. Exactly four
    // characters come off the end, a dot and three letters: "img/prize_42.jpg" is cut to "_42".
    QString key = address.mid(std::max<qsizetype>(address.indexOf('_'), 0));
    key.chop(4);
    return pathSegment(key);
}
} // namespace

PrizePart::PrizePart(Group &parent, Ui &ui, const Results &results, const Prize &prize, ws::Download &download)
    : Part(parent, ui, results), m_download(download), m_pictureAddress(prize.thumbnailUri)
{
    spoken(
        add<Text>({.y = nameY}, prize.name, TextStyle{.font = Font::Bold, .size = 70, .color = ink, .maxWidth = 680}),
        ui);
    const bool hasPicture = !m_pictureAddress.isEmpty();
    if (hasPicture)
        add<Rect>({}, pictureArea, grey(0.7));
    // Starts at 725 under a picture, whose area ends at 682.5, and at 140 without one.
    auto &description =
        add<Text>({.y = nameY + 120 + (hasPicture ? pictureArea.height() : -60), .anchor = Anchor::top},
                  prize.description, TextStyle{.size = 38, .color = ink, .width = textWidth, .align = Align::Center});
    spoken(description, ui);
    addButton(description.boundsInParent().bottom() + 80);

    setExtent(device().width(), m_button->y() + buttonHeight / 2 + 55);
    // Needs the extent set above, since localBounds() is empty before that.
    add<Rect>({}, localBounds(), white).toBack();
}

void PrizePart::addButton(double y)
{
    m_button = &add<Button>({.y = y}, m_results.text("enter_competition"),
                            ButtonStyle{.width = textWidth,
                                        .height = buttonHeight,
                                        .cornerRadius = 8,
                                        .fill = ink,
                                        .pressedFill = withAlpha(ink, pressedAlpha),
                                        .label = {.size = 40, .color = grey(0.9)},
                                        .pressedLabel = grey(0.9, pressedAlpha)});
    m_button->pressed.connect(*this, [this] { m_ui.sfx.play(Sound::button2); });
    // A preview may open the form too, and tells it so.
    m_button->released.connect(*this, [this] {
        m_ui.extension.gotoScene(Screen::Competition, slideLeft(PreviewParams{m_results.isPreview}));
    });
}

void PrizePart::start()
{
    if (m_pictureAddress.isEmpty())
        return;
    const QString key = downloadKey(m_pictureAddress);
    // The file is looked up under the same key that named the download; if nothing arrives, the
    // grey area stays.
    m_download.batch({{key, m_pictureAddress}}, inTemporary({}), *this, [this, key](bool arrived) {
        if (!arrived)
            return;
        auto &picture = add<Image>({.y = pictureArea.center().y(), .alpha = 0},
                                   m_ui.pictures().file(inTemporary(key + downloadExtension(m_pictureAddress))),
                                   pictureArea.width(), pictureArea.height());
        picture.setName("prize picture");
        picture.fadeTo(1, 100ms);
    });
}

void PrizePart::disable()
{
    m_button->setEnabled(false);
    m_button->setLabel(m_results.text("thankyou_participating"));
    m_button->setAlpha(0.9);
}

} // namespace vindolo::finalscreen
