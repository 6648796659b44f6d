/*
 * Lays out the label and the value face that the settings rows share, and leaves the value's text
 * to the derived rows. Text sizes and insets depend on the device and the language.
 */
#include "components/editor/shared/settingsRow.h"

namespace vindolo {

namespace {
constexpr double labelInset = 35;
constexpr double faceInset = 15;
constexpr QSizeF faceSize{250, 80};
constexpr PerDevice faceScale{.phone = 1, .tablet = 0.85};
constexpr double arrowsWidth = 34;
} // namespace

double settingsSizeAdjustment(const Ui &ui)
{
    // Tested first, so a German tablet gets 6 and not 5.
    if (ui.device.isTablet())
        return 6;
    return ui.language.code() == "de" ? 5 : 0;
}

SettingsRow::SettingsRow(Group &parent, Ui &ui, const QString &labelKey)
    : Group(parent),
      m_ui(ui),
      m_key(labelKey),
      m_label(add<Text>({.x = labelInset, .anchor = Anchor::left}, ui.text(labelKey))),
      // Placed by its centre, so that a scaled face keeps the margin of the full-width button rows below it.
      m_face(add<Image>({.x = device().width() - faceInset - faceSize.width() / 2, .scale = device().pick(faceScale)},
                        ui.frame("settings_toggle"), faceSize.width(), faceSize.height())),
      m_valueText(add<Text>({.anchor = Anchor::left}, QString()))
{
    const double adjustment = settingsSizeAdjustment(ui);
    // Measured in the row's coordinates, after scaling, so the widths below fit the face as it is
    // shown.
    const QRectF face = m_face.boundsInParent();
    m_face.setTint(ink);
    m_face.setName(labelKey);
    m_label.setStyle({.size = 40 - adjustment, .color = ink, .maxWidth = face.left() - labelInset - faceInset});
    // The smaller the text, the further it is moved in: an adjustment of 5 gives size 30 and an
    // inset of 35.
    m_valueText.setX(face.left() + 20 + 3 * adjustment);
    m_valueText.setStyle({.size = 35 - adjustment, .maxWidth = face.right() - arrowsWidth - m_valueText.x()});
}

} // namespace vindolo
