// The outside as a Linux desktop offers it.
#pragma once

#include "engine/outside/outside.h"
#include "engine/signal.h"

class QProcess;

namespace vindolo {

class DevicesPlugin;
class WebPlugin;

class Desktop : public Outside {
public:
    /// `pluginFolder` holds the libraries that are loaded on first use.
    explicit Desktop(QString pluginFolder);
    ~Desktop() override;

    QString clipboard() override;
    void setClipboard(const QString &text) override;
    void setBadge(int count) override { badgeChanged.emit(count); }
    void setIdleTimer(bool on) override;
    bool showMail(const Mail &mail) override;
    bool showTextMessage(const QString &) override { return false; }
    void quit() override;

    bool hasPhotoLibrary() override { return true; }
    void choosePhoto(std::function<void(const QString &)> done) override;
    bool hasCamera() override;
    std::unique_ptr<Film> openCamera(Film::Events events) override;
    std::unique_ptr<Film> openVideo(const QString &file, Film::Events events) override;
    std::unique_ptr<WebPage> openWebPage(WebPage::Events events) override;
    void deleteCookies() override;

    Loudspeaker &loudspeaker() override { return *m_loudspeaker; }
    std::unique_ptr<Microphone> openMicrophone(int rate) override;
    std::unique_ptr<Speech> openSpeech() override;
    std::unique_ptr<Locator> openLocator() override;

    /// A desktop has no icon badge; the window shows the count in its title.
    Signal<int> badgeChanged;

protected:
    bool launch(const QString &address) override;

private:
    DevicesPlugin *devices();

    QString m_pluginFolder;
    std::unique_ptr<Loudspeaker> m_loudspeaker;
    std::unique_ptr<WebPlugin> m_web;
    std::unique_ptr<DevicesPlugin> m_devices;
    std::unique_ptr<QProcess> m_inhibitor;
};

} // namespace vindolo
