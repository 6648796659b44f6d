// The whole application on one device, against the local service, with a person using it.
#pragma once

#include "library/storage.h"
#include "main/application.h"
#include "support/driver.h"
#include "support/localService.h"

namespace vindolo::test {

/// A journey fails when a screen asks for a text, a picture or a scene that does not exist.
class App : public Driver {
public:
    /// Not started yet, so that the outside or the caches can be prepared.
    App(Rig &rig, LocalService &service, Profile profile);
    App(Rig &rig, LocalService &service, const Device &device);
    /// Started as a sample account that signed in on an earlier run, and waiting on the library.
    App(Rig &rig, LocalService &service, Profile profile, const QString &user);
    ~App() override;

    LocalService &service;
    Context &context() const { return m_application->context(); }
    Ui &ui() const { return context().ui; }
    Storage &storage() const { return context().storage; }
    /// The translation of a key in the application's language.
    QString text(const QString &key) const { return ui().text(key); }
    /// The interface sounds played so far.
    QList<Sound> sounds;

    /// Makes the next start find this account signed in.
    App &remember(const QString &user, bool voiceOver = false);
    /// Starts, after ending a running application the regular way. It does not wait for anything.
    App &start(const Launch &launch = {});
    /// Ends the application the regular way, does something to what it has left, and starts it again.
    App &restartAfter(const Action &meanwhile);
    App &send(SystemEvent::Kind kind, const QString &address = {});

    /// Waits until the screen has been shown and takes touches.
    App &await(Screen screen);
    bool isOn(Screen screen) const { return ui().extension.currentScreen() == screen; }
    /// No indicator, no blocker and no cover, within a few seconds.
    [[nodiscard]] bool isUsable();

    App &tapKey(const QString &key, int index = 0);
    /// Chooses an entry of the side menu by its key, such as "my_quizzes".
    App &openMenu(const QString &key);
    /// Signs in through the form, from the sign-in screen, and waits for the library.
    App &signIn(const QString &user, const QString &password = LocalService::password);
    /// Taps a card by its title, and then one of the buttons that slide in, by its key.
    App &tapCard(const QString &title, const QString &buttonKey);

    // Short cuts past screens that a test is not about.

    /// The id of a sample quiz that the signed-in user can find in a library.
    QString quizId(const QString &title);
    /// Opens a quiz as the library does, and waits for its title page.
    App &openQuiz(const QString &title);
    App &go(Screen screen, std::any params = {});

private:
    std::unique_ptr<Application> m_application;
};

/// A fixture for journeys.
struct Journey : testing::Test {
    Rig rig;
    LocalService service;
};

/// The same once for each of several profiles:
///     struct Playing : JourneyOnEach {};  TEST_P(Playing, ...) {...}  ON_DESKTOP_PHONE_AND_TABLET(Playing);
struct JourneyOnEach : Journey, testing::WithParamInterface<Profile> {};

#define ON_PROFILES(suite, ...)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(__VA_ARGS__),                                                    \
                             [](const auto &each) { return nameOf(each.param).toStdString(); })
#define ON_DESKTOP_AND_PHONE(suite) ON_PROFILES(suite, Profile::Desktop, Profile::Phone)
#define ON_DESKTOP_PHONE_AND_TABLET(suite) ON_PROFILES(suite, Profile::Desktop, Profile::Phone, Profile::Tablet)
#define ON_EVERY_PROFILE(suite)                                                                                        \
    ON_PROFILES(suite, Profile::Desktop, Profile::Phone, Profile::Compact, Profile::Tablet, Profile::Android)

} // namespace vindolo::test
