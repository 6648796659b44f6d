// The browser engine, kept in a scene of its own so that it can be painted onto the stage and fed its input.
#include "engine/plugins/plugins.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace vindolo {

namespace {
// Asks `mayVisit` about navigations of the main frame and lets those of inner frames pass unasked.
// `mayVisit` has to be set before the first load, because calling an empty std::function throws.
class Navigator : public QWebEnginePage {
public:
    Navigator(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {}

    std::function<bool(const QUrl &)> mayVisit;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || mayVisit(url);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

// The view sits in a private scene that no window shows: paint() renders that scene, touches enter
// through it, and wheel and key events go straight to the engine's widget. What the engine reports
// comes back through `m_events`.
class BrowserPage : public WebPage {
public:
    BrowserPage(QWebEngineProfile &profile, Events events)
        : m_events(std::move(events)), m_view(new QWebEngineView), m_page(new Navigator(&profile, m_view))
    {
        // The page is a child of the view and the proxy takes the view into the scene, so deleting
        // the scene deletes all three.
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        m_proxy = m_scene.addWidget(m_view);
        // No window will ever activate this scene, and widgets in an inactive scene do not get the
        // keyboard focus.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&m_scene, &activate);

        m_page->mayVisit = [this](const QUrl &url) {
            // Noted before the callback runs, so that the urlChanged that follows for the same
            // address is not taken for a new visit.
            m_reported = url;
            // A refused navigation also ends as a failed load; the flag lets reportLoading() keep
            // quiet about it.
            m_wasRefused = !m_events.requested(url.toString(QUrl::FullyEncoded));
            return !m_wasRefused;
        };
        // A change of the fragment alone is no navigation, and shows only here.
        QObject::connect(m_page, &QWebEnginePage::urlChanged, &m_context, [this](const QUrl &url) {
            // After page#a was reported, page#b differs only in its fragment and is passed on. The
            // answer is dropped, since the move has already taken place.
            if (url != m_reported && url.hasFragment() && url.matches(m_reported, QUrl::RemoveFragment))
                m_page->mayVisit(url);
        });
        // A link that wants a new window is loaded in this page instead, and so is put to
        // `mayVisit` like any other.
        QObject::connect(m_page, &QWebEnginePage::newWindowRequested, &m_context,
                         [this](QWebEngineNewWindowRequest &request) { m_page->load(request.requestedUrl()); });
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, &m_context,
                         [this](const QWebEngineLoadingInfo &info) { reportLoading(info); });
        QObject::connect(&m_scene, &QGraphicsScene::changed, &m_context, [this] { m_events.changed(); });
    }

    ~BrowserPage() override
    {
        // `mayVisit` captures `this` but is no connection, so `m_context` does not end it. The
        // page lives until the scene goes, after this body, and must not call back by then.
        m_page->mayVisit = [](const QUrl &) { return false; };
    }

    void load(const QString &address) override { m_page->load(QUrl(address)); }
    void stop() override { m_view->stop(); }

    void resize(QSize pixels, double zoom) override
    {
        m_proxy->resize(pixels);
        m_page->setZoomFactor(m_zoom = zoom);
    }

    void paint(QPainter &painter, const QRectF &target) override
    {
        // Stretches the whole page onto the target: 800 by 600 pixels painted into 400 by 300 come
        // out at half size.
        m_scene.render(&painter, target, m_proxy->rect(), Qt::IgnoreAspectRatio);
    }

    void touch(Phase phase, QPointF position) override
    {
        const bool isDown = phase == Phase::Began || phase == Phase::Moved;
        // Whatever is neither Began nor Moved counts as a release, so the button cannot stay down
        // after a touch ends in another way.
        QGraphicsSceneMouseEvent event(phase == Phase::Began   ? QEvent::GraphicsSceneMousePress
                                       : phase == Phase::Moved ? QEvent::GraphicsSceneMouseMove
                                                               : QEvent::GraphicsSceneMouseRelease);
        event.setScenePos(position);
        event.setScreenPos(position.toPoint());
        // Qt names here the button that caused the event, which a move has not; buttons() is the
        // state after it, so it is empty on release.
        event.setButton(phase == Phase::Moved ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(isDown ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(&m_scene, &event);
    }

    void wheel(QPointF position, QPointF amount) override
    {
        // Qt counts a wheel turned towards the end of the page as negative, hence the sign: an
        // amount of (0, 30) is sent as an angle of (0, -30).
        QWheelEvent event(position, position, {}, -amount.toPoint(), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(receiver(), &event);
    }

    void key(const Key &key) override
    {
        QKeyEvent event(key.isDown ? QEvent::KeyPress : QEvent::KeyRelease, key.code, key.modifiers, key.text);
        QApplication::sendEvent(receiver(), &event);
    }

private:
    // The engine takes its input in an inner widget, which the view names as its focus proxy. It
    // is looked up for each event, with the view itself as the fallback.
    QWidget *receiver() const { return m_view->focusProxy() ? m_view->focusProxy() : m_view; }

    void reportLoading(const QWebEngineLoadingInfo &info)
    {
        const QString address = info.url().toString(QUrl::FullyEncoded);
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            m_page->setZoomFactor(m_zoom); // the zoom is forgotten with every new host
            m_events.loaded(address);
        } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !m_wasRefused) {
            m_events.failed(address);
        }
    }

    Events m_events;
    QGraphicsScene m_scene;
    QWebEngineView *m_view; // the scene owns it
    Navigator *m_page;
    QGraphicsProxyWidget *m_proxy = nullptr;
    QUrl m_reported;
    bool m_wasRefused = false;
    double m_zoom = 1;
    // Declared last and so destroyed first: its connections are cut before the scene deletes the
    // page and before the other members go.
    QObject m_context;
};

// The pages share one profile, and with it their cookies. They hold it by reference, so the plugin
// has to outlive them.
class Browser : public WebPlugin {
public:
    std::unique_ptr<WebPage> openPage(WebPage::Events events) override
    {
        return std::make_unique<BrowserPage>(m_profile, std::move(events));
    }
    void deleteCookies() override { m_profile.cookieStore()->deleteAllCookies(); }

private:
    QWebEngineProfile m_profile; // off the record: nothing of a sign-in reaches the disk
};
} // namespace

} // namespace vindolo

// The caller owns the plugin. The environment is prepared before the Browser is made, because the
// engine reads it when it starts; flags and a backend that are already set are kept.
extern "C" Q_DECL_EXPORT vindolo::WebPlugin *vindoloPlugin()
{
    if (geteuid() == 0) // the engine refuses to start its sandbox as root
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Pages are copied onto a stage that is painted in software, so a GPU would only add a way to fail.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --log-level=3");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The engine's start-up report describes the shared OpenGL context, and crashes because there is none.
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    return new vindolo::Browser;
}
