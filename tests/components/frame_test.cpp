// The frame that all screens share, over plain scenes: the header, the button bar and the side menu; and the header bar
// of a quiz's style sheet.
#include "components/create/logo.h"
#include "components/gui.h"
#include "components/menu.h"
#include "library/desktopTweaks.h"
#include "support/driver.h"

namespace vindolo::test {
namespace {

/// A screen with nothing on it but its name, so that the frame is all there is to see.
struct Plain : Scene {
    Plain(Group &parent, const Device &device, const QString &name) : Scene(parent)
    {
        add<Rect>({}, device.contentArea(), grey(0.8));
        add<Text>({.x = device.centerX(), .y = device.centerY()}, "scene " + name, TextStyle{.size = 50});
    }
};

// Sets up the frame over four plain screens, once for each profile. The header and the menu live
// in layers of their own rather than in a scene, so they stay while the screens below them change.
struct TheFrame : testing::TestWithParam<Profile> {
    TheFrame()
    {
        // A test can move among these four screens; one that leads elsewhere must define its scene
        // here first.
        for (const Screen screen : {Screen::Library, Screen::New, Screen::QuestionsIndex, Screen::Share}) {
            // The scene is built after this loop has ended, so the screen is captured by copy.
            user.engine().scenes.define(nameOf(screen), [this, screen](Group &parent) -> Scene & {
                return parent.add<Plain>({}, user.device(), nameOf(screen));
            });
        }
        user.engine().stage.setBackground(grey(0.18));
        desktop.stageOverlayVisible(true, 0ms);
        storage.data.user = User{.id = "u1", .displayName = "Ada Lindgren"};
        gui.button.connect(gui, [this](const QString &id) { pressed << id; });
        ui.sfx.played.connect(gui, [this](Sound sound) { sounds << sound; });
        ui.extension.gotoScene(Screen::Library);
        // Lets the transition into the library end, so that the tests start with a frame at rest.
        user.wait(1s);
    }

    bool isOn(Screen screen) const { return ui.extension.currentScreen() == screen; }

    // The order of these members matters: the later ones take the engine, the ui or the storage
    // from those above them while they are constructed.
    Rig rig;
    Driver user{rig, GetParam()};
    Ui ui{user.engine()};
    Storage storage{user.engine()};
    DesktopTweaks desktop{user.engine(), ui.extension};
    bool hasQuiz = false;
    // The header asks for the quiz through a function, so a test can change hasQuiz halfway and
    // the next tap sees it.
    Gui &gui = ui.extension.frameLayer().add<Gui>({}, ui, [this] { return hasQuiz; });
    Menu &menu = ui.extension.menuLayer().add<Menu>(
        {}, ui, storage, [this](Group &parent) -> Node & { return parent.add<Image>({}, ui.asset("avatar"), 70, 70); });
    QStringList pressed;
    QList<Sound> sounds;
};

TEST_P(TheFrame, TheBarReportsItsButtonsAsTheScreenNamedThem)
{
    EXPECT_TRUE(user.lacks(ui.text("teacher_forum")));
    gui.setHeadline("Headline");
    gui.setButtonLabels("Back", "", "Save");
    gui.showButtonBar();
    // Showing the bar twice must not add a second set of buttons; the counts of 1 below check
    // this.
    gui.showButtonBar();
    EXPECT_TRUE(ui.extension.isBlocked()) << "the bar slides in as a blocking transition";
    // The transition has run out by the time the picture is taken, so the lock is gone right after
    // it.
    user.snap("frame");
    EXPECT_FALSE(ui.extension.isBlocked());
    EXPECT_EQ(user.findAll(ui.text("back")).size(), 1);
    EXPECT_EQ(user.findAll(ui.text("save")).size(), 1);

    gui.setButtonState("SAVE", false);
    user.tap(ui.text("back")).wait(100ms).tap(ui.text("save"));
    // The ids are the labels as the screen gave them, not the translated texts on the buttons.
    EXPECT_EQ(pressed, (QStringList{"Back", "Save"})) << "a button that looks disabled still reports";
    EXPECT_EQ(sounds, (QList<Sound>{Sound::button2, Sound::button2}));

    gui.hideButtonBar();
    user.wait(1s);
    EXPECT_TRUE(user.lacks(ui.text("save")));
}

TEST_P(TheFrame, StepTabsLeadThroughTheWizardOnlyWithAQuiz)
{
    gui.setButtonLabels("Edit", "Settings", "Next");
    gui.showButtonBar();
    // The current step is what is set here, not the screen shown: the library stays on show while
    // "questions" counts as the current tab.
    gui.setTopLabel(Step::Questions);
    user.wait(1s);
    user.tap(ui.text("start")).wait(1s);
    EXPECT_TRUE(isOn(Screen::Library) && pressed.isEmpty()) << "without a quiz the tabs only swallow touches";
    EXPECT_TRUE(sounds.isEmpty());

    hasQuiz = true;
    user.tap(ui.text("questions")).wait(1s);
    EXPECT_TRUE(isOn(Screen::Library) && pressed.isEmpty()) << "the tab of the current step changes nothing";
    user.tap(ui.text("start")).wait(1s);
    EXPECT_TRUE(isOn(Screen::New));
    user.snap("frame-tabs").tap(ui.text("share")).wait(1s);
    EXPECT_TRUE(isOn(Screen::Share));
    EXPECT_EQ(pressed, (QStringList{"changeScene", "changeScene"}));
    // Three taps with a quiz make three sounds but two changes of scene, since the tab of the
    // current step sounds without leading anywhere.
    EXPECT_EQ(sounds, (QList<Sound>(3, Sound::button5)));
}

TEST_P(TheFrame, TheMenuLeadsToAScreenAndClearsTheQuizAtHand)
{
    // Starts away from the library, so that arriving there later is a real change of screen.
    ui.extension.gotoScene(Screen::New);
    user.wait(1s);
    storage.currentQuizId = "q1";
    storage.data.badgeCount = 0;
    menu.setBadge(150);
    // The menu shows at most 99, while the storage keeps the full count.
    EXPECT_EQ(menu.getBadgeCount(), 99);
    EXPECT_EQ(storage.data.badgeCount, 150);
    // On the desktop the menu is opened directly, without tapping a button.
    if (user.device().isDesktop())
        menu.show();
    else
        user.tap("menu_button");
    user.snap("frame-menu");
    EXPECT_TRUE(user.shows(ui.text("welcome")) && user.shows("Ada Lindgren") && user.shows("99"));
    EXPECT_TRUE(user.lacks(ui.text("teacher_forum")));

    user.tap(ui.text("quiz_library")).wait(2s);
    EXPECT_TRUE(isOn(Screen::Library));
    EXPECT_TRUE(storage.currentQuizId.isEmpty());
    EXPECT_TRUE(ui.extension.canChangeScene());
    if (!user.device().isDesktop()) {
        EXPECT_TRUE(user.lacks(ui.text("welcome"))) << "the panel has closed";
    }
}

TEST(LogoBar, LiesUnderTheHeaderAndShowsTheLogosThatAreThere)
{
    Rig rig;
    for (const Profile profile : {Profile::Phone, Profile::Compact, Profile::Desktop}) {
        Driver user(rig, profile);
        Ui ui(user.engine());
        // A logo address of "none" counts as no logo, so this sheet has one picture to show, not
        // two.
        const StyleSheet sheet{.id = "s",
                               .settings = {{"h_bg", rgb255(200, 0, 0)}},
                               .logoUrls = {{"header1", "http://x/own/a.png"}, {"header2", "none"}}};
        QImage logo(300, 150, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        // The logo is put where the sheet expects its file, so the bar can show it without
        // fetching the address.
        ASSERT_TRUE(ui.pictures().save(logo, *sheet.logoFile(HeaderLogo::Header1)));

        const double offset = ui.extension.logoOffset();
        EXPECT_EQ(offset, profile == Profile::Phone ? 0 : 100);
        for (const bool withLogo : {true, false}) {
            StyleSheet shown = sheet;
            if (!withLogo)
                shown.logoUrls.clear();
            auto &bar = ui.extension.frontLayer().add<LogoBar>({}, ui, shown);
            EXPECT_EQ(bar.hidden(), offset > 0);
            std::vector<QRectF> pictures;
            // Sorts the bar's children: the rectangle is its ground, the others are pictures, and
            // those without a size are passed over.
            for (Node *child : bar.children()) {
                if (dynamic_cast<Rect *>(child)) {
                    EXPECT_EQ(child->boundsInParent(), QRectF(user.device().centerX() - 400, 162.5 - offset, 800, 100));
                } else if (!child->boundsInParent().isEmpty()) {
                    pictures.push_back(child->boundsInParent());
                }
            }
            // An assertion rather than an expectation, because front() and back() need a picture
            // to be there.
            ASSERT_EQ(pictures.size(), withLogo ? 2 : 1) << "the logo and the shadow, or the shadow alone";
            if (withLogo) {
                // The logo of 300 by 150 is scaled by 2/3 to the bar's height of 100, so it is 200
                // wide and begins 100 left of the centre.
                EXPECT_EQ(pictures.front(), QRectF(user.device().centerX() - 100, 163 - offset, 200, 100));
            }
            // The shadow goes by the unscaled width, 300, and begins 150 left of the centre;
            // without a logo it spans the whole device.
            EXPECT_EQ(pictures.back(), QRectF(withLogo ? user.device().centerX() - 150 : 0, 263 - offset,
                                              withLogo ? 300 : user.device().width(), 20))
                << "the shadow is as wide as the centre logo's own picture";
            // The bar goes before the next round, so that the layer holds one at a time.
            bar.remove();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TheFrame,
                         testing::Values(Profile::Desktop, Profile::Phone, Profile::Compact, Profile::Tablet,
                                         Profile::Android),
                         [](const auto &each) { return nameOf(each.param).toStdString(); });

} // namespace
} // namespace vindolo::test
