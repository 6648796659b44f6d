/*
 * Adds shadow images and opens service addresses, with a warning dialog when an address is not set
 * or cannot be opened.
 */
#include "library/ui.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double shadowHeight = 20;
}

Image &Ui::addShadow(Group &parent, double y, bool upwards) const
{
    return parent.add<Image>({.x = device.centerX(), .y = y, .anchor = Anchor::top, .rotation = upwards ? 180.0 : 0.0},
                             frame("menu_gradient"), device.width(), shadowHeight);
}

void Ui::openSite(const QString &setting, const QString &path, const QString &serviceName)
{
    const QString base = engine.settings.value(setting);
    // The setting is tested before the path is appended, since a path alone would pass for a
    // non-empty address.
    if (base.isEmpty() || !engine.outside.openAddress(base + path))
        alertNotSupported(serviceName);
}

void Ui::alertNotSupported(const QString &serviceName)
{
    const QString name = serviceName.isEmpty() ? "Service" : utils::upperFirst(serviceName);
    dialogs.alertText("warning", name + ' ' + text("not_supported_or_setup"));
}

} // namespace vindolo
