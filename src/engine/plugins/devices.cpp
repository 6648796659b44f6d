// Video, camera, speech and position, over Qt's multimedia and positioning libraries.
#include "engine/plugins/plugins.h"

#include <QCamera>
#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

namespace vindolo {

namespace {
// Common part of films: turns the frames that reach the sink into images for the caller. Handlers
// are called without a check, so the caller has to set all four for a video, and frame and failed
// for a camera.
class FrameSource : public Film {
protected:
    explicit FrameSource(Events events) : m_events(std::move(events))
    {
        const auto show = [this](const QVideoFrame &frame) {
            if (frame.isValid())
                m_events.frame(frame.toImage());
        };
        // Queued, because the decoder gives up on the whole film when handing over one frame takes it too long.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, show, Qt::QueuedConnection);
    }

    // Declared before the sink and so destroyed after it. The sink is the receiver of the queued
    // calls, and those still waiting are dropped with it, so none finds the events gone.
    Events m_events;
    QVideoSink m_sink;
};

class VideoFile : public FrameSource {
public:
    VideoFile(const QString &file, Events events) : FrameSource(std::move(events))
    {
        m_player.setVideoSink(&m_sink);
        const auto statusChanged = [this](QMediaPlayer::MediaStatus status) {
            // The player can report LoadedMedia again, for instance when it stops after the end.
            // The flag lets ready through once; ended may come after each showing.
            if (status == QMediaPlayer::LoadedMedia && !std::exchange(m_isLoaded, true))
                m_events.ready();
            else if (status == QMediaPlayer::EndOfMedia)
                m_events.ended();
        };
        const auto failed = [this](QMediaPlayer::Error, const QString &message) { m_events.failed(message); };
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_sink, statusChanged, Qt::QueuedConnection);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_sink, failed, Qt::QueuedConnection);
        // Loading starts here, after the sink and the handlers are connected, so that no early
        // status or error is missed.
        m_player.setSource(QUrl::fromLocalFile(file));
    }

    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }

private:
    QMediaPlayer m_player;
    bool m_isLoaded = false;
};

// Live pictures from the default camera. They have no loading step and no end, so ready and ended
// are not called.
class CameraFeed : public FrameSource {
public:
    explicit CameraFeed(Events events) : FrameSource(std::move(events))
    {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        QObject::connect(
            &m_camera, &QCamera::errorOccurred, &m_sink,
            [this](QCamera::Error, const QString &message) { m_events.failed(message); }, Qt::QueuedConnection);
    }

    void play() override { m_camera.start(); }
    // Stops the camera itself rather than holding a picture; play starts it again.
    void pause() override { m_camera.stop(); }

private:
    QCamera m_camera;
    QMediaCaptureSession m_session;
};

/// The speech service can take seconds to start, so it lives on a thread of its own.
class Speaker : public Speech {
public:
    Speaker()
    {
        // Functions posted to the worker run on the thread it lives on. It has no parent, as an
        // object with one cannot be moved.
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
        // Created on the worker's thread and as its child, so it is also deleted there. Posted
        // calls run in order, so m_voice is set before a later speak or stop uses it.
        post([this] { m_voice = new QTextToSpeech(m_worker); });
    }

    ~Speaker() override
    {
        // Posted functions use this object, so the thread has to end before the members go. The
        // wait lasts until the call under way returns, which may be the start of the speech
        // service.
        m_thread.quit();
        m_thread.wait();
    }

    void speak(const QString &text, const QString &voice) override
    {
        // The text and the locale are captured by value, because the caller's strings may be gone
        // when this runs.
        post([this, text, locale = QLocale(voice)] {
            if (m_voice->locale() != locale)
                m_voice->setLocale(locale);
            m_voice->say(text);
        });
    }

    void stop() override
    {
        post([this] { m_voice->stop(); });
    }

private:
    void post(Action action) { QMetaObject::invokeMethod(m_worker, std::move(action)); }

    QThread m_thread;
    QObject *m_worker = new QObject;
    QTextToSpeech *m_voice = nullptr;
};

class Positioning : public Locator {
public:
    // Takes ownership of the source, which must not be null. Updates run for as long as this
    // object exists.
    explicit Positioning(QGeoPositionInfoSource *source) : m_source(source) { m_source->startUpdates(); }

    LocationFix latest() override
    {
        // Answers at once with the last known place. The error is looked at only without one, so a
        // place once found outweighs a later failure.
        if (const QGeoCoordinate place = m_source->lastKnownPosition().coordinate(); place.isValid())
            return {{place.latitude(), place.longitude()}, LocationFix::None};
        // The point stays at 0, 0 here, which is also a real place, so callers have to check
        // errorCode first.
        return {.errorCode = m_source->error() == QGeoPositionInfoSource::AccessError ? LocationFix::Refused
                                                                                      : LocationFix::Unknown};
    }

private:
    std::unique_ptr<QGeoPositionInfoSource> m_source;
};

class Devices : public DevicesPlugin {
public:
    bool hasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }
    std::unique_ptr<Film> openCamera(Film::Events events) override
    {
        return std::make_unique<CameraFeed>(std::move(events));
    }
    std::unique_ptr<Film> openVideo(const QString &file, Film::Events events) override
    {
        return std::make_unique<VideoFile>(file, std::move(events));
    }
    std::unique_ptr<Speech> openSpeech() override { return std::make_unique<Speaker>(); }
    std::unique_ptr<Locator> openLocator() override
    {
        // Made without a parent, so that the unique_ptr in Positioning is its one owner. Null
        // means that the device has no source of positions.
        QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr);
        return source ? std::make_unique<Positioning>(source) : nullptr;
    }
};
} // namespace

} // namespace vindolo

// The entry point of the plugin. C linkage keeps its name plain, so that it can be looked up in
// the loaded library.
extern "C" Q_DECL_EXPORT vindolo::DevicesPlugin *vindoloPlugin()
{
    // A backend chosen in the environment is respected. Qt reads the variable when it loads its
    // multimedia backend, so this has to come before the first player or camera.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) // the other one crashes on a machine without a sound card
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Frames are converted in software; otherwise the first one waits for the graphics drivers to load.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    return new vindolo::Devices;
}
