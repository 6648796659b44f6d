/*
 * Describes each device profile from a fixed table and derives the content area from the screen's
 * shape. The area always covers the design area of 800 by 1200 units: one side keeps its design
 * length and the other grows to match the screen.
 */
#include "engine/device/device.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>

#include <array>
#include <cmath>

namespace vindolo {

namespace {
struct Facts {
    // Repeats the row's place in the table, so that a search by name can return it.
    Profile profile;
    const char *name;
    QSize screen;
    const char *model;
    const char *platform;
    const char *version;
};

constexpr std::array profiles{
    Facts{Profile::Desktop, "desktop", {1024, 768}, "iPad", "Linux", "1.0"},
    Facts{Profile::Phone, "phone", {640, 1136}, "iPhone", "iPhone OS", "10.3"},
    Facts{Profile::Compact, "compact", {640, 960}, "iPhone", "iPhone OS", "9.3"},
    Facts{Profile::Tablet, "tablet", {768, 1024}, "iPad", "iPhone OS", "10.3"},
    Facts{Profile::Android, "android", {720, 1280}, "Android phone", "Android", "7.0"},
};
constexpr double designRatio = Device::designHeight / Device::designWidth;

const Facts &factsOf(Profile profile)
{
    // The enum value is the index, so the rows must stand in the order of `Profile`.
    return profiles.at(std::size_t(profile));
}

double ratioOf(const Device &device)
{
    const QSizeF screen = device.screenSize();
    // Long side by short side: the desktop lies on its side, the others stand upright.
    return device.isDesktop() ? screen.width() / screen.height() : screen.height() / screen.width();
}

double roundUp(double value)
{
    return std::ceil(value - 1e-9); // 1200 / (4 / 3) must stay 900
}
} // namespace

std::optional<Profile> profileNamed(const QString &name)
{
    for (const Facts &facts : profiles) {
        if (name == facts.name)
            return facts.profile;
    }
    return std::nullopt;
}

QString nameOf(Profile profile)
{
    return factsOf(profile).name;
}

QString Device::model() const
{
    return factsOf(profile).model;
}

QString Device::platformName() const
{
    return factsOf(profile).platform;
}

QString Device::platformVersion() const
{
    return factsOf(profile).version;
}

QSize Device::screenSize() const
{
    return factsOf(profile).screen;
}

double Device::width() const
{
    // A tablet's ratio of 4/3 is below 1.5, so its width grows to 900 and its height stays 1200.
    return ratioOf(*this) > designRatio ? designWidth : roundUp(designHeight / ratioOf(*this));
}

double Device::height() const
{
    // A phone of 640 by 1136 has a ratio of 1.775, so its height grows to 1420 and its width stays
    // 800.
    return ratioOf(*this) < designRatio ? designHeight : roundUp(designWidth * ratioOf(*this));
}

QRectF Device::visibleArea() const
{
    if (!isDesktop())
        return contentArea();
    // On the desktop 1600 units are shown around a content width of 900, from -590 to 1010.
    const double shown = height() * ratioOf(*this);
    return {(width() - shown) / 2 - desktopShift, 0, shown, height()};
}

Device Device::onThisMachine(Profile profile, bool isSimulator)
{
    // A name such as "da_DK" is split into "da" and "DK" below.
    const QString locale = QLocale::system().name();
    // The machine's own id never leaves it; a digest identifies the device just as well.
    const QByteArray digest = QCryptographicHash::hash(
        "vindolo" + QSysInfo::machineUniqueId() + nameOf(profile).toUtf8(), QCryptographicHash::Sha256);
    // The id is half the digest, 32 hex digits. The profile's name is hashed too, so each profile
    // has its own id on the same machine.
    return {.profile = profile,
            .isSimulator = isSimulator,
            .language = locale.section('_', 0, 0),
            .country = locale.section('_', 1, 1),
            .id = QString::fromLatin1(digest.toHex().left(32))};
}

} // namespace vindolo
