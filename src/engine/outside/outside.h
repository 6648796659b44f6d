// Everything beyond the window that the application can reach on its device. The real one talks to the desktop;
// tests put a recording stand-in in its place.
#pragma once

#include "engine/input/events.h"

#include <QImage>
#include <QStringList>

class QPainter;

namespace vindolo {

/// Interleaved 16-bit samples.
struct Samples {
    int rate = 44100;
    int channels = 1;
    std::vector<qint16> data;

    std::size_t frames() const { return data.size() / std::size_t(channels); }
    Millis duration() const { return Millis(frames() * 1000 / std::size_t(rate)); }
};

class Loudspeaker {
public:
    virtual ~Loudspeaker() = default;
    virtual void play(int channel, std::shared_ptr<const Samples> samples, double volume, Millis fadeIn) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void stop(int channel) = 0;
};

/// Records from when it is opened.
class Microphone {
public:
    virtual ~Microphone() = default;
    /// Ends the recording. It is empty when there was nothing to record from.
    virtual Samples finish() = 0;
};

class Speech {
public:
    virtual ~Speech() = default;
    /// The voice is a language tag such as "en-US".
    virtual void speak(const QString &text, const QString &voice) = 0;
    virtual void stop() = 0;
};

/// Moving pictures, from a file or a camera.
class Film {
public:
    struct Events {
        Action ready;
        std::function<void(const QImage &)> frame;
        Action ended;
        std::function<void(const QString &)> failed;
    };

    virtual ~Film() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
};

/// A browser page without a window of its own. Positions and sizes are in pixels.
class WebPage {
public:
    struct Events {
        std::function<bool(const QString &)> requested; ///< answers whether the page may go there
        std::function<void(const QString &)> loaded;
        std::function<void(const QString &)> failed;
        Action changed;
    };

    virtual ~WebPage() = default;
    virtual void load(const QString &address) = 0;
    virtual void stop() = 0;
    virtual void resize(QSize pixels, double zoom) = 0;
    virtual void paint(QPainter &painter, const QRectF &target) = 0;
    virtual void touch(Phase phase, QPointF position) = 0;
    virtual void wheel(QPointF position, QPointF amount) = 0;
    virtual void key(const Key &key) = 0;
};

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint &) const = default;
};

struct LocationFix {
    enum Error { None = 0, Unknown = 1, Refused = 2 };

    GeoPoint point;
    Error errorCode = Unknown;
};

class Locator {
public:
    virtual ~Locator() = default;
    virtual LocationFix latest() = 0;
};

struct Mail {
    QStringList to;
    QString subject;
    QString body;
    bool isHtml = false;
    QString attachment; ///< a file's place on disk, or empty
};

/// What the device lacks is null, or answers false.
class Outside {
public:
    virtual ~Outside() = default;

    /// Opens an http, https or mailto address, or "app-settings:", and nothing else.
    bool openAddress(const QString &address);

    virtual QString clipboard() = 0;
    virtual void setClipboard(const QString &text) = 0;
    virtual void setBadge(int count) = 0;
    /// While the idle timer is off, the screen does not dim or lock.
    virtual void setIdleTimer(bool on) = 0;
    virtual bool showMail(const Mail &mail) = 0;
    virtual bool showTextMessage(const QString &body) = 0;
    virtual void quit() = 0;

    virtual bool hasPhotoLibrary() = 0;
    /// Calls back with the chosen file's place on disk, or with an empty text.
    virtual void choosePhoto(std::function<void(const QString &)> done) = 0;
    virtual bool hasCamera() = 0;
    virtual std::unique_ptr<Film> openCamera(Film::Events events) = 0;
    virtual std::unique_ptr<Film> openVideo(const QString &file, Film::Events events) = 0;
    virtual std::unique_ptr<WebPage> openWebPage(WebPage::Events events) = 0;
    virtual void deleteCookies() = 0;

    virtual Loudspeaker &loudspeaker() = 0;
    virtual std::unique_ptr<Microphone> openMicrophone(int rate) = 0;
    virtual std::unique_ptr<Speech> openSpeech() = 0;
    virtual std::unique_ptr<Locator> openLocator() = 0;

protected:
    virtual bool launch(const QString &address) = 0;
};

inline const QString appSettingsAddress = QStringLiteral("app-settings:");

} // namespace vindolo
