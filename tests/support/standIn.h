// A recording stand-in for a device's outside. Tests read what it was handed and set what it offers.
#pragma once

#include "engine/outside/outside.h"
#include "support/rig.h"

namespace vindolo::test {

/// A browser without layout or scripts: it fetches pages, follows redirects and lets a test follow links by label.
class StandInPage : public WebPage, public Owner {
public:
    StandInPage(Rig &rig, Events events);
    ~StandInPage() override;

    const QString &address() const { return m_address; }
    const QString &html() const { return m_html; }
    /// The address of the link whose text holds the label; empty when there is none.
    QString link(const QString &label) const;

    void load(const QString &address) override;
    void stop() override;
    void resize(QSize, double) override {}
    void paint(QPainter &painter, const QRectF &target) override;
    void touch(Phase, QPointF) override {}
    void wheel(QPointF, QPointF) override {}
    void key(const Key &) override {}

private:
    struct Network;
    void visit(const QString &address);

    Rig &m_rig;
    Events m_events;
    QString m_address;
    QString m_html;
    std::unique_ptr<Network> m_network;
};

class StandIn : public Outside, private Loudspeaker {
public:
    explicit StandIn(Rig &rig) : m_rig(rig) {}

    // What the device offers.
    bool opensAddresses = true;
    bool hasMail = true;
    bool hasTextMessages = false;
    bool hasLibrary = true;
    QString photoFile;                   ///< what the photo picker gives; empty cancels it
    QImage cameraPicture;                ///< null: no camera
    double tone = 440;                   ///< what the microphone hears, in hertz; 0: no microphone
    QString videoError;                  ///< when set, videos fail with it
    std::optional<LocationFix> location; ///< nothing: no location events
    /// When set, web pages and the microphone are this outside's instead.
    Outside *real = nullptr;

    // What it was handed.
    QStringList opened;
    QStringList spoken;
    QString lastVoice;
    QList<Mail> mails;
    QStringList textMessages;
    QString clipboardText;
    int badge = 0;
    bool idleTimer = true;
    bool hasQuit = false;
    int cookieDeletions = 0;
    Ref<StandInPage> page; ///< the one opened last

    QString clipboard() override { return clipboardText; }
    void setClipboard(const QString &text) override { clipboardText = text; }
    void setBadge(int count) override { badge = count; }
    void setIdleTimer(bool on) override { idleTimer = on; }
    bool showMail(const Mail &mail) override;
    bool showTextMessage(const QString &body) override;
    void quit() override { hasQuit = true; }
    bool hasPhotoLibrary() override { return hasLibrary; }
    void choosePhoto(std::function<void(const QString &)> done) override;
    bool hasCamera() override { return !cameraPicture.isNull(); }
    std::unique_ptr<Film> openCamera(Film::Events events) override;
    std::unique_ptr<Film> openVideo(const QString &file, Film::Events events) override;
    std::unique_ptr<WebPage> openWebPage(WebPage::Events events) override;
    void deleteCookies() override { ++cookieDeletions; }
    Loudspeaker &loudspeaker() override { return *this; }
    std::unique_ptr<Microphone> openMicrophone(int rate) override;
    std::unique_ptr<Speech> openSpeech() override;
    std::unique_ptr<Locator> openLocator() override;

private:
    bool launch(const QString &address) override;
    void play(int, std::shared_ptr<const Samples>, double, Millis) override {}
    void setVolume(int, double) override {}
    void stop(int) override {}

    Rig &m_rig;
    Owner m_owner;
};

} // namespace vindolo::test
