/*
 * Carries out the engine's requests to the system through Qt, helper programs and two plugin
 * libraries. A plugin is loaded when first needed and then kept; while it cannot be loaded,
 * whatever depends on it answers null or false, which callers must expect. Mail takes one of two
 * routes, depending on whether there is a file to attach. The idle timer is held off by a child
 * process that lives as long as its input stays open.
 */
#include "engine/outside/desktop.h"

#include "engine/net/address.h"
#include "engine/outside/pulse.h"
#include "engine/plugins/plugins.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>

namespace vindolo {

namespace {
// Returns null when the library or its entry point is missing, and tries again on the next call,
// since a failure is not remembered. The plugin made by the entry point belongs to `plugin` from
// then on. The static resolve() leaves the library loaded, so the plugin's code is still there
// when it is destroyed.
template <class Plugin>
Plugin *loaded(std::unique_ptr<Plugin> &plugin, const QString &file)
{
    if (!plugin) {
        if (const auto entry = reinterpret_cast<Plugin *(*)()>(QLibrary::resolve(file, pluginEntry)))
            plugin.reset(entry());
    }
    return plugin.get();
}

/// Mail programs take plain text only, so links are written out.
QString plainBodyOf(const Mail &mail)
{
    if (!mail.isHtml)
        return mail.body;
    // The link `<a href="u">Help</a>` becomes `Help (u)`. The shortest match keeps two links in
    // one body apart, and the dot also matches line breaks, so a link's text may span lines.
    static const QRegularExpression link(R"(<a\b[^>]*href=["']([^"']*)["'][^>]*>(.*?)</a>)",
                                         QRegularExpression::DotMatchesEverythingOption);
    return QTextDocumentFragment::fromHtml(QString(mail.body).replace(link, R"(\2 (\1))")).toPlainText();
}

bool hasMailProgram()
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    // Holds the calling thread for up to two seconds while it waits. A query that cannot start or
    // takes too long counts as no mail program, as an empty answer does.
    return query.waitForFinished(2000) && !query.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

Desktop::Desktop(QString pluginFolder) : m_pluginFolder(std::move(pluginFolder)), m_loudspeaker(openPulseLoudspeaker())
{}

Desktop::~Desktop()
{
    // Lets a running child end by itself; destroying a QProcess that still runs would kill it.
    setIdleTimer(true); // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall)
}

QString Desktop::clipboard()
{
    return QApplication::clipboard()->text();
}

void Desktop::setClipboard(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

void Desktop::setIdleTimer(bool on)
{
    // Asking for the state already in force does nothing, so calls need not be paired.
    if (on && m_inhibitor) {
        // Without input "cat" ends, and the inhibition ends with it. The process gets half a
        // second for this before its object is destroyed.
        m_inhibitor->closeWriteChannel();
        m_inhibitor->waitForFinished(500);
        m_inhibitor.reset();
    } else if (!on && !m_inhibitor) {
        // The inhibition lasts as long as "cat" has input to wait for, so it cannot outlive this process.
        m_inhibitor = std::make_unique<QProcess>();
        m_inhibitor->start("systemd-inhibit", {"--what=idle", "--who=Vindolo", "--why=A quiz may be running", "cat"});
    }
}

bool Desktop::showMail(const Mail &mail)
{
    if (!hasMailProgram())
        return false;
    QStringList recipients;
    // "a+b@c" becomes "a%2Bb@c". A comma inside a recipient is escaped too, so the commas added by
    // the join remain the only separators.
    for (const QString &recipient : mail.to)
        recipients += urlEscape(recipient).replace("%40", "@");
    const QString address =
        withQuery("mailto:" + recipients.join(','), {{"subject", mail.subject}, {"body", plainBodyOf(mail)}});
    // An empty or missing attachment falls through to the plain address below. The result here
    // tells only that the program has started.
    if (QFileInfo(mail.attachment).isFile())
        return QProcess::startDetached("xdg-email", {"--utf8", "--attach", mail.attachment, address});
    return QDesktopServices::openUrl(QUrl(address));
}

bool Desktop::launch(const QString &address)
{
    // The web check comes first because it is cheap, while the mail check runs a program and may
    // wait for it.
    if (address != appSettingsAddress)
        return (isWebAddress(address) || hasMailProgram()) && QDesktopServices::openUrl(QUrl(address));
    // Stops at the first settings program that starts, and gives false when none does.
    return std::ranges::any_of(std::array{"gnome-control-center", "systemsettings", "xfce4-settings-manager"},
                               [](const char *program) { return QProcess::startDetached(program, {}); });
}

void Desktop::quit()
{
    QApplication::exit();
}

void Desktop::choosePhoto(std::function<void(const QString &)> done)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow(), "Vindolo",
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   "*.jpg *.jpeg *.png *.gif *.bmp *.JPG *.JPEG *.PNG");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog answers with an empty string.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    // Returns at once; the answer comes later through `finished`, and the dialog deletes itself
    // once closed.
    dialog->open();
}

DevicesPlugin *Desktop::devices()
{
    return loaded(m_devices, m_pluginFolder + "/libvindolo-devices.so");
}

bool Desktop::hasCamera()
{
    return devices() && devices()->hasCamera();
}

std::unique_ptr<Film> Desktop::openCamera(Film::Events events)
{
    // A camera is reported only when the plugin is loaded, so devices() is not null on this path.
    return hasCamera() ? devices()->openCamera(std::move(events)) : nullptr;
}

std::unique_ptr<Film> Desktop::openVideo(const QString &file, Film::Events events)
{
    return devices() ? devices()->openVideo(file, std::move(events)) : nullptr;
}

std::unique_ptr<WebPage> Desktop::openWebPage(WebPage::Events events)
{
    WebPlugin *web = loaded(m_web, m_pluginFolder + "/libvindolo-web.so");
    return web ? web->openPage(std::move(events)) : nullptr;
}

void Desktop::deleteCookies()
{
    if (m_web) // cookies last for one run only, so there are none before the first page
        m_web->deleteCookies();
}

std::unique_ptr<Microphone> Desktop::openMicrophone(int rate)
{
    return openPulseMicrophone(rate);
}

std::unique_ptr<Speech> Desktop::openSpeech()
{
    return devices() ? devices()->openSpeech() : nullptr;
}

std::unique_ptr<Locator> Desktop::openLocator()
{
    return devices() ? devices()->openLocator() : nullptr;
}

} // namespace vindolo
