/*
 * Runs the whole application on top of the Driver's engine, signed in and fed by the local
 * service. An account can be written into the caches first; then start() builds the Application
 * and sends it the Start event, and await() lets time pass until a screen is ready. The context,
 * its interface and its storage belong to the running Application, so they can be used only after
 * start(). Most steps return the App itself, so that a journey reads as one chain.
 */
#include "support/app.h"

#include "engine/net/address.h"

namespace vindolo::test {

App::App(Rig &rig, LocalService &service, Profile profile) : Driver(rig, profile, service.settings()), service(service)
{}

App::App(Rig &rig, LocalService &service, const Device &device)
    : Driver(rig, device, service.settings()), service(service)
{}

App::App(Rig &rig, LocalService &service, Profile profile, const QString &user) : App(rig, service, profile)
{
    remember(user).start().await(Screen::Library);
}

App::~App() = default;

App &App::remember(const QString &user, bool voiceOver)
{
    // The stored setting is a number, 1 for on and 2 for off, rather than a boolean.
    const QJsonObject settings{{"voice_over", voiceOver ? 1 : 2}, {"stay_signed_in", 1}};
    const QJsonObject record = service.user(user);
    // The roles are searched as one JSON text, so a role that merely contains the word makes the
    // user a teacher too.
    const bool isTeacher = QString(QJsonDocument(record["roles"].toArray()).toJson()).contains("lærer");
    const QJsonObject state{{"user", record}, {"settings", settings}, {"isTeacher", isTeacher}};
    EXPECT_TRUE(engine().files.write(inCaches("data.txt"), QJsonDocument(state).toJson()));
    return *this;
}

App &App::start(const Launch &launch)
{
    // The Application refers to the engine, so it is told to exit and destroyed before the engine
    // is replaced. A first start skips this and uses the engine that the Driver's constructor
    // made.
    if (m_application) {
        send(SystemEvent::Kind::Exit);
        m_application.reset();
        restartEngine(device(), engine().settings);
    }
    m_application = std::make_unique<Application>(engine(), launch);
    // Each start has a new interface, so its signals are connected again. The sounds are not
    // cleared, and add up over restarts.
    ui().language.missing.connect(m_owner, [](const QString &key) { ADD_FAILURE() << "no text " << key; });
    ui().sfx.played.connect(m_owner, [this](Sound sound) { sounds += sound; });
    return send(SystemEvent::Kind::Start);
}

App &App::restartAfter(const Action &meanwhile)
{
    send(SystemEvent::Kind::Exit);
    m_application.reset();
    // The old engine is still there, so its files can be written, for example by remember(). The
    // context, interface and storage are gone.
    meanwhile();
    restartEngine(device(), engine().settings);
    return start();
}

App &App::send(SystemEvent::Kind kind, const QString &address)
{
    engine().systemEvent.emit({kind, address});
    return *this;
}

App &App::await(Screen screen)
{
    const Extension &extension = ui().extension;
    // Being the current screen is not enough: the change must be over, and no cover may lie in
    // front. After 40 seconds the wait throws.
    require(
        [&] {
            return isOn(screen) && !engine().scenes.isChanging() && extension.canChangeScene() && !extension.hasCover();
        },
        "the screen " + nameOf(screen), 40s);
    return *this;
}

bool App::isUsable()
{
    const Extension &extension = ui().extension;
    // Unlike await(), this reports a timeout as false and leaves the verdict to the test.
    return rig.until(
        [&] {
            return extension.canChangeScene() && !extension.hasCover()
                   && !engine().alerts.showsSystemActivityIndicator();
        },
        5s);
}

App &App::tapKey(const QString &key, int index)
{
    tap(text(key), index);
    return *this;
}

App &App::openMenu(const QString &key)
{
    // On a desktop no button is tapped first.
    if (!device().isDesktop())
        tap("menu_button");
    require([&] { return ui().extension.canChangeScene(); }, "the menu to take touches");
    Node *entry = nullptr;
    // The same text may also stand on the screen behind, so only a node inside the menu is
    // accepted.
    require(
        [&] {
            for (Node *node : findAll(text(key)))
                entry = node->isInside(context().menu) ? node : entry;
            return entry != nullptr;
        },
        "the menu entry " + key);
    tap(*entry);
    return *this;
}

App &App::signIn(const QString &user, const QString &password)
{
    await(Screen::Login);
    // The newline is typed as the Return key, which submits the form.
    fill(text("username"), user).fill(text("password"), password + '\n');
    return await(Screen::Library);
}

App &App::tapCard(const QString &title, const QString &buttonKey)
{
    // The second gives the buttons time to slide in.
    tap(title).wait(1s);
    return tapKey(buttonKey);
}

// Looks through the public, parent and group libraries in that order, and the first quiz of that
// title wins. Only the first 50 of each are asked for, so a title further down counts as missing
// and throws.
QString App::quizId(const QString &title)
{
    for (const char *visibility : {"public", "parent", "group"}) {
        const QString path = withQuery("quizzes.json", {{"authentication_token", storage().user().token},
                                                        {"visibility", visibility},
                                                        {"per_page", "50"},
                                                        {"page", "0"}});
        for (const QJsonValue quiz : service.get({}, path)["page"].toArray()) {
            if (quiz["title"] == title)
                return quiz["_id"].toString();
        }
    }
    throw std::runtime_error("no quiz is called " + title.toStdString());
}

App &App::openQuiz(const QString &title)
{
    context().opener.open({.quizId = quizId(title)});
    return await(Screen::TakerTitle);
}

App &App::go(Screen screen, std::any params)
{
    ui().extension.gotoScene(screen, slideLeft(std::move(params)));
    return await(screen);
}

} // namespace vindolo::test
