#include "components/create/logo.h"

namespace vindolo {

namespace {
constexpr double stripHeight = 100;
}

LogoBar::LogoBar(Group &parent, Ui &ui, const StyleSheet &sheet)
    : Group(parent), m_hidden(ui.extension.logoOffset() > 0)
{
    const double top = headerHeight - ui.extension.logoOffset();
    const double middle = top + stripHeight / 2;
    const auto pictureOf = [&](HeaderLogo logo) {
        const auto file = sheet.logoFile(logo);
        return file ? ui.pictures().file(*file) : Picture();
    };

    setClip(device().contentArea());
    add<Rect>({.x = device().centerX(), .y = middle}, Device::designWidth, stripHeight,
              sheet.color(StyleColor::Header));
    const Picture centre = pictureOf(HeaderLogo::Header1);
    if (centre)
        add<Image>({.x = device().centerX(), .y = middle + 0.5, .scale = stripHeight / centre.size().height()}, centre);
    add<Image>({.x = device().offsetX(), .y = middle, .anchor = Anchor::left}, pictureOf(HeaderLogo::Header2));
    add<Image>({.x = device().width(), .y = middle, .anchor = Anchor::right}, pictureOf(HeaderLogo::Header3));

    Image &shadow = ui.addShadow(*this, top + stripHeight + 0.5);
    if (centre)
        shadow.setSize(centre.size().width(), shadow.height());
}

} // namespace vindolo
