// The device profiles: what the application believes it runs on, and the content area that follows from it.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

namespace vindolo {

enum class Profile { Desktop, Phone, Compact, Tablet, Android };

std::optional<Profile> profileNamed(const QString &name);
QString nameOf(Profile profile);

/// A measure that differs between phone and tablet layouts. The desktop edition uses the tablet's.
struct PerDevice {
    double phone;
    double tablet;
};

struct Device {
    static constexpr double designWidth = 800;
    static constexpr double designHeight = 1200;
    /// How far the desktop edition's stage is shifted to the right, to make room for the docked menu.
    static constexpr double desktopShift = 240;

    Profile profile = Profile::Desktop;
    bool isSimulator = false;
    QString language = "en"; ///< the user's preferred language, two letters
    QString country;         ///< two capitals, or empty
    QString id;

    bool isDesktop() const { return profile == Profile::Desktop; }
    bool isAndroid() const { return profile == Profile::Android; }
    /// True where tablet layouts apply, which includes the desktop edition.
    bool isTablet() const { return isDesktop() || profile == Profile::Tablet; }
    /// A real phone or tablet: neither the desktop edition nor the simulator.
    bool isMobile() const { return !isDesktop() && !isSimulator; }
    bool isIos() const { return isMobile() && !isAndroid(); }

    QString model() const;
    QString platformName() const;
    QString platformVersion() const;

    /// The window's size in pixels when it opens.
    QSize screenSize() const;
    /// The content area, in design units.
    double width() const;
    double height() const;
    double centerX() const { return width() / 2; }
    double centerY() const { return height() / 2; }
    /// The margins between the content area and the design area centred in it.
    double offsetX() const { return (width() - designWidth) / 2; }
    double offsetY() const { return (height() - designHeight) / 2; }
    QRectF contentArea() const { return {0, 0, width(), height()}; }
    /// What the window shows: the content area, and on the desktop edition the room on both sides of it.
    QRectF visibleArea() const;

    double pick(PerDevice measure) const { return isTablet() ? measure.tablet : measure.phone; }

    /// A profile with this machine's language, country and identity.
    static Device onThisMachine(Profile profile, bool isSimulator);
};

} // namespace vindolo
