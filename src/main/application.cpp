/*
 * Builds the services on one engine, connects them, starts the application and takes it down
 * again. The constructor applies the stored settings, defines the screens, wires the services and
 * keeps the launch's link before it begins the start-up. That link waits in the storage until the
 * lifecycle code resolves it. The signal connections and the timer made here belong to m_run,
 * which the destructor releases first.
 */
#include "main/application.h"

#include "data/json.h"
#include "main/screens.h"

namespace vindolo {

namespace {
constexpr QColor background = grey(0.18);
constexpr auto reclaimPeriod = 5000ms;

// Lets the storage be loaded in the middle of the initialiser list, so that the client and the
// members built after it start from the loaded state, the version for the analytics included.
Storage &loaded(Storage &storage)
{
    storage.load();
    return storage;
}
} // namespace

Application::Application(Engine &engine, const Launch &launch)
    : m_engine(engine),
      m_ui(engine),
      m_storage(engine),
      m_client(m_ui, loaded(m_storage)),
      m_stylesheets(m_ui, m_storage, m_client.download),
      m_fb(m_ui, m_client.connect),
      m_analytics(engine, m_storage.version()),
      m_intercom(engine, m_storage),
      m_desktop(engine, m_ui.extension),
      m_androidKeys(engine, m_ui.language),
      m_urlSchemes(m_ui, m_storage),
      m_opener(m_ui, m_storage, m_client, m_stylesheets),
      m_context{m_ui,
                m_storage,
                m_client,
                m_stylesheets,
                m_fb,
                m_analytics,
                m_intercom,
                m_desktop,
                m_urlSchemes,
                m_opener,
                m_ui.extension.menuLayer().add<Menu>(
                    {.visible = false}, m_ui, m_storage,
                    [this](Group &parent) -> Node & { return m_client.avatar.getImage(parent); }),
                m_ui.extension.frameLayer().add<Gui>({.visible = false}, m_ui,
                                                     [this] { return !m_storage.currentQuizId.isEmpty(); }),
                m_run}
{
    engine.stage.setBackground(background);
    m_ui.language.set(m_storage.data.language);
    if (engine.device.isDesktop())
        m_storage.data.tutorial = true;
    if (m_storage.data.settings.voiceOver == Toggle::On)
        m_ui.tts.init();

    defineScreens(m_context);
    // Wiring has to come before begin, whose steps rely on these callbacks, such as the preload on
    // the one for stylesheets.
    wire();
    keepLaunchData(launch);
    m_client.push.init();
    engine.clock.every(reclaimPeriod, m_run, [this] { m_engine.reclaimMemory(); });
    begin();

    // Writes an empty file and removes it again; if either step fails, the user is warned that
    // storage is unavailable.
    const Path probe = inCaches("probe");
    if (!engine.files.write(probe, {}) || !engine.files.remove(probe))
        m_ui.dialogs.alert("warning", "alert_storage_unavailable");
}

Application::~Application()
{
    // Callbacks that capture this are cut off before the nodes and services they use disappear.
    m_run.release();
    m_engine.stage.clear(); // the nodes refer to the services, so they go first
}

void Application::wire()
{
    m_engine.systemEvent.connect(m_run, [this](const SystemEvent &event) { onSystemEvent(event); });
    // Closing the desktop window asks first, as the side menu does, when it would lose the work in hand. On the other
    // profiles the window stands for the system's own, whose end asks nobody.
    m_engine.closeRequested.connect(m_run, [this](const CloseRequest &) {
        // False lets the window close. True holds it open while the question is up, and a "yes"
        // then quits through the action below.
        if (!m_engine.device.isDesktop() || !m_ui.unsaved.isUnsaved())
            return false;
        m_ui.unsaved.askBeforeLeaving([this] { m_engine.outside.quit(); });
        return true;
    });

    m_client.preload.initStylesheets = [this](Owner &owner, const Action &done) { m_stylesheets.init(owner, done); };
    m_client.preload.sidePanelsDue.connect(m_run, [this] { m_desktop.stageOverlayVisible(true); });
    m_client.friends.fetchSocialFriends = [this](Owner &owner, const auto &done) {
        m_fb.getFriends(true, Fb::defaultLimit, owner, done);
    };
    m_client.push.wallsUpdated.connect(m_run, [this] { m_context.menu.event.emit({MenuEvent::Kind::UpdateWalls}); });
    m_desktop.pollDue.connect(m_run, [this] {
        // The poll goes on while nobody is signed in, but there are no messages to fetch then.
        if (m_storage.isSignedIn())
            m_client.push.updateMessages(m_run);
    });

    m_urlSchemes.openQuiz.connect(m_run, [this](const DeepLinkPayload &link) {
        m_opener.open({.from = Opening::From::Link, .quizId = link.quizId, .battleId = link.battleId});
    });
    m_urlSchemes.consumeRequest = [this](const QString &id, const Action &done) {
        // The deletion starts once the request has been processed, whatever the result, and done
        // follows even a failed deletion. UrlSchemes starts its next request from done, so
        // skipping it on failure would stall the queue.
        m_fb.processIncomingRequest(
            id, m_run, [this, id, done](const auto &) { m_fb.deleteRequest(id, m_run, [done](bool) { done(); }); });
    };
}

void Application::keepLaunchData(const Launch &launch)
{
    // An address takes precedence: the notification is not looked at even when the address decodes
    // to nothing.
    if (!launch.address.isEmpty()) {
        m_storage.scheme = UrlSchemes::decode(launch.address, m_engine.settings.value("socialAppId"));
    } else if (launch.notification && !launch.notification->custom.isEmpty()) {
        m_storage.scheme = fromJson<DeepLinkPayload>(launch.notification->custom);
        // The alert text comes from the notification itself, not from its custom data, so it is
        // added after decoding.
        if (m_storage.scheme)
            m_storage.scheme->alert = launch.notification->alert;
    }
}

} // namespace vindolo
