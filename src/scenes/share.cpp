/*
 * Shows a quiz's card above a strip of targets to share it through, and publishes the user's own
 * quiz. willShow reads from the parameters where the user came from, which decides the texts, the
 * buttons and the way back. m_quiz is a copy taken when the scene is built, so replies about a
 * publication pass through adoptPublication, which updates that copy and the stored quiz alike.
 * Sharing and publishing both start with hasQuestions, and ui.extension.previousScene tells a
 * final departure from a visit to a friend screen.
 */
#include "scenes/share.h"

#include "components/mychannel/card.h"
#include "components/shared/touchShield.h"
#include "engine/widgets/scrollView.h"
#include "library/googleAnalytics.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice cardScale{.phone = 1, .tablet = 0.9};
constexpr PerDevice stripHeight{.phone = 215, .tablet = 185};
constexpr PerDevice targetPitch{.phone = 180, .tablet = 160};
constexpr PerDevice targetScale{.phone = 1.05, .tablet = 0.85};
constexpr PerDevice captionSize{.phone = 30, .tablet = 25};
constexpr double captionRoom = 90;

// An empty optional equals none of these, so without a former screen the answer is false.
bool sendsToFriends(std::optional<Screen> screen)
{
    return screen == Screen::FriendShare || screen == Screen::FbShare || screen == Screen::Battle;
}
} // namespace

ShareScene::ShareScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_quiz(app.storage.currentQuizData.value_or(Quiz())),
      m_strip(add<Group>({.y = device().height()}))
{
    const double stripTop = device().height() - buttonBarHeight - device().pick(stripHeight);
    // The caption needs the spare height that a positive offsetY stands for; on Android it is left
    // out regardless.
    const bool hasCaption = device().offsetY() > 0 && !device().isAndroid();
    // Centred between the header and the strip. A caption takes 90 from that room, which moves the
    // card up by 45.
    auto &held = add<HeldCard>({.x = device().centerX(),
                                .y = (headerHeight + stripTop - (hasCaption ? captionRoom : 0)) / 2 + 4,
                                .scale = device().pick(cardScale)},
                               ui, m_quiz, CardOptions());
    held.setAvatar(ui.pictures().file(avatarFile(m_quiz.authorId)));
    // Created even when it stays invisible, so that willShow can set its text without asking.
    m_caption = &add<Text>({.x = device().centerX(), .y = stripTop - captionRoom * 0.8, .visible = hasCaption},
                           QString(), TextStyle{.font = Font::Light, .size = 37, .color = grey(0.2), .maxWidth = 760});
    buildStrip();
    addBackdrop();
}

void ShareScene::buildStrip()
{
    m_strip.toFront();
    const double height = device().pick(stripHeight);
    ui.addShadow(m_strip, 0, true);
    m_strip.add<Rect>({}, QRectF(0, 0, device().width(), device().centerY()), white);
    auto &row = m_strip.add<ScrollView>({}, QRectF(0, 0, device().width(), height),
                                        ScrollStyle{.vertical = false, .horizontal = true, .endPadding = 40});
    // Tablets show the five targets at once, from 320 left of the centre to 320 right of it, so
    // there is nothing to scroll to.
    row.setLocked(device().isTablet());

    // On phones the last target peeps in at the edge, which shows that the strip scrolls.
    double x = device().isTablet() ? device().centerX() - 2 * targetPitch.tablet : 100;
    using enum ShareTarget;
    // The exchange passes on the present x and moves it one pitch along: on phones the targets
    // stand at 100, 280, 460, 640 and 820.
    for (const ShareTarget target : {Friends, Facebook, Twitter, device().isDesktop() ? Clipboard : Message, Email})
        addTarget(row.content(), target, std::exchange(x, x + device().pick(targetPitch)));
}

void ShareScene::addTarget(Group &row, ShareTarget target, double x)
{
    auto &item = row.add<Group>({.x = x});
    auto &icon = item.add<Image>({.y = 22, .anchor = Anchor::top, .scale = device().pick(targetScale)},
                                 ui.asset("share/share_" + spell(target)));
    item.add<Text>(
        {.y = icon.boundsInParent().bottom() + 8, .anchor = Anchor::top},
        target == ShareTarget::Friends ? ui.text("friends") : utils::upperFirst(spell(target)),
        TextStyle{.size = device().pick(captionSize), .color = grey(0.2), .maxWidth = device().pick(targetPitch) - 10});
    // The icon is captured by reference, which holds because it is a child of the item that has
    // these handlers.
    item.onPress({.pressed = [&icon] { icon.setTint(grey(0.7)); },
                  .released =
                      [this, &icon, target] {
                          ui.sfx.play(Sound::button2);
                          icon.setTint(white);
                          shareTo(target);
                      },
                  .cancelled = [&icon] { icon.setTint(white); }});
}

void ShareScene::willShow()
{
    const auto *wanted = params<ShareParams>();
    const auto isFrom = [wanted](ShareParams::From from) { return wanted && wanted->from == from; };
    // True for every origin but the library, the final screen included, so it doesn't prove
    // authorship; finaliseOwnQuiz compares the author as well. Without parameters it is false.
    m_isOwn = wanted && !isFrom(ShareParams::From::Library);
    m_battle = isFrom(ShareParams::From::FinalScreen) ? wanted->battle : QString();
    // The way back survives a visit to a friend screen, which must never become it: its own Back leads here.
    if (const auto former = ui.extension.formerScreen(); !sendsToFriends(former))
        ui.extension.previousScene = former;

    // Desktops have the clipboard among the targets of the strip instead.
    const QString copy = device().isDesktop() ? bar::none : bar::copyLink;
    if (isFrom(ShareParams::From::Index)) {
        // Kept for sendThrough, which hands them to the friend screens along with the quiz.
        m_returnParams = *wanted;
        app.gui.setTopLabel(Step::Share);
        app.gui.setButtonLabels(bar::back, copy, bar::publish);
    } else {
        app.gui.setHeadline(ui.text(m_battle.isEmpty() ? "share_quiz" : "battle_quiz"));
        app.gui.setButtonLabels(bar::back, bar::none, copy);
    }
    app.gui.showButtonBar(800ms);
    m_caption->setText(ui.text(m_battle.isEmpty() ? "share_quiz_with_friends" : "battle_quiz_with_friends"));
}

void ShareScene::didShow()
{
    onButton(bar::back, [this] { goBack(); });
    onButton(bar::publish, [this] { publish(); });
    onButton(bar::copyLink, [this] {
        if (app.storage.shareUrl().isEmpty())
            ui.alertNotSupported(ui.text("copy_link"));
        else if (hasQuestions())
            Sharer(ui, app.storage, m_quiz, {}).copy();
    });
    // Up from below the screen's lower edge, where the constructor put the strip.
    m_strip.animate({.y = device().height() - buttonBarHeight - device().pick(stripHeight),
                     .time = 300ms,
                     .delay = 300ms,
                     .easing = Easing::OutQuad});
    finaliseOwnQuiz();
}

void ShareScene::willHide()
{
    // Left for good, and not for a friend screen that leads back here, the panel takes its strip away first.
    if (!ui.extension.previousScene)
        m_strip.animate({.y = device().height(), .time = 500ms, .easing = Easing::OutQuad});
}

void ShareScene::didHide()
{
    // The next visit builds the scene again, and with it a fresh m_quiz from storage.
    ui.extension.removeScenes({Screen::Share});
}

void ShareScene::finaliseOwnQuiz()
{
    // An unset visibility doesn't equal Waiting, so such a quiz counts as a draft only by its
    // Editing state.
    const bool isDraft = m_quiz.visibility == Visibility::Waiting || m_quiz.state == QuizState::Editing;
    if (!m_isOwn || m_quiz.authorId != app.storage.user().id || m_quiz.numberOfQuestions <= 0 || !isDraft)
        return;
    // Waiting or unset becomes Private, while a visibility already chosen is kept: a public quiz
    // that was edited goes out as public again.
    const Visibility visibility = m_quiz.visibility.value_or(Visibility::Waiting) == Visibility::Waiting
                                      ? Visibility::Private
                                      : *m_quiz.visibility;
    // A publication that overtook this request would be taken back by it.
    const Handle shield = shieldTouches(ui, whileShown());
    // Set before the request, so the channel's index counts as outdated whatever becomes of the
    // reply.
    app.storage.updateChannelIndex = true;
    // The shield's handle is captured by copy, and the reply lifts it whether or not it brings a
    // quiz.
    app.ws.quiz.publish(m_quiz.id, visibility, *this, [this, shield](const ws::QuizReply &reply) {
        shield.cancel();
        if (reply.quiz)
            adoptPublication(*reply.quiz);
    });
}

void ShareScene::adoptPublication(const Quiz &published)
{
    // The wizard sends the whole current quiz with its next save, which must not take the publication back.
    for (Quiz *quiz : {&m_quiz, app.storage.currentQuizData ? &*app.storage.currentQuizData : &m_quiz}) {
        // The current quiz may be another one by now and is then left alone. Without a current
        // quiz the loop meets m_quiz twice and just assigns the same values again.
        if (quiz->id != published.id)
            continue;
        // Only what a publication changes is taken over, so other edits to the stored quiz
        // survive.
        quiz->visibility = published.visibility;
        quiz->state = published.state;
        quiz->publishedAt = published.publishedAt;
        quiz->expiredAt = published.expiredAt;
    }
}

// Tells the user itself when the answer is no, so callers simply return. A quiz that isn't marked
// as own passes without a look at its count.
bool ShareScene::hasQuestions()
{
    if (!m_isOwn || m_quiz.numberOfQuestions > 0)
        return true;
    ui.dialogs.alert("alert_notice", "create_questions_before_sharing");
    return false;
}

void ShareScene::shareTo(ShareTarget target)
{
    if (!hasQuestions())
        return;
    // Friends are reached through a scene of the application; the other targets need an address to
    // pass on.
    if (target != ShareTarget::Friends && app.storage.shareUrl().isEmpty())
        return ui.alertNotSupported(spell(target));
    app.analytics.track("Shared Quiz", spell(target));
    Sharer sharer(ui, app.storage, m_quiz, m_battle);
    switch (target) {
    case ShareTarget::Friends: return sendThrough(Screen::FriendShare);
    case ShareTarget::Facebook: return shareOnSocialNetwork();
    case ShareTarget::Twitter: return post(target);
    case ShareTarget::Clipboard: return sharer.copy();
    case ShareTarget::Email: return sharer.mail();
    case ShareTarget::Message: sharer.textMessage(); after(500ms, [this] { app.ws.push.askForPermission(false); });
    }
}

void ShareScene::shareOnSocialNetwork()
{
    // The choice between wall and friends is offered only to users of the social network on a
    // mobile device. Others post straight away.
    if (device().isDesktop() || !app.storage.user().usesSocialNetwork())
        return post(ShareTarget::Facebook);
    const QString suffix = device().isAndroid() ? "_short" : "";
    ui.dialogs.ask("share_on_facebook", "alert_facebook_quiz_pick_or_wall",
                   {"alert_post_to_wall" + suffix, "alert_pick_friends" + suffix, "cancel"}, whileShown(),
                   [this](int button) {
                       // The numbers follow the order of the labels above; 2, the cancel button,
                       // does nothing.
                       if (button == 0)
                           post(ShareTarget::Facebook);
                       else if (button == 1)
                           sendThrough(Screen::FbShare);
                   });
}

void ShareScene::post(ShareTarget network)
{
    // The sheet is a page in the browser, so it has left the application as soon as it has opened.
    if (Sharer(ui, app.storage, m_quiz, m_battle).post(network) && !device().isDesktop())
        after(100ms, [this] { app.ws.push.askForPermission(false); });
}

void ShareScene::sendThrough(Screen screen)
{
    // Only FriendShare is given the battle; the other screen gets an empty one.
    const QString battle = screen == Screen::FriendShare ? m_battle : QString();
    ui.extension.gotoScene(
        screen, slideLeft(SendParams{m_quiz.id, m_quiz.title, shareChannelOf(m_quiz), battle, m_returnParams}));
}

void ShareScene::publish()
{
    if (!hasQuestions())
        return;
    const auto present = [this] {
        // Removed first, so that the channel is built anew around the quiz named in the parameters
        // instead of appearing as it was left.
        ui.extension.removeScenes({Screen::MyChannel});
        ui.extension.gotoScene(Screen::MyChannel, slideRight(ChannelParams{m_quiz.id}));
    };
    // Nothing is left to publish, so the channel opens without a request.
    if (m_quiz.visibility == Visibility::Public && m_quiz.state == QuizState::Finalized)
        return present();

    ui.extension.setActivityIndicator(true);
    app.ws.startAction(whileShown());
    app.ws.quiz.publish(m_quiz.id, Visibility::Public, whileShown(), [this, present](const ws::QuizReply &reply) {
        // A deleted or invalid quiz is reported in a dialog. After another failure just the
        // indicator goes, and the scene stays open for a new attempt.
        if (!reply.quiz) {
            ui.extension.setActivityIndicator(false);
            if (reply.isDeleted || reply.isInvalid)
                ui.dialogs.alert("warning", reply.isInvalid ? "alert_invalid_quiz" : "alert_error_occured");
            return;
        }
        // Comes before the index is fetched, so the new state is kept even if that second request
        // brings nothing.
        adoptPublication(*reply.quiz);
        app.storage.updateChannelIndex = true;
        app.ws.channel.updateIndex(std::nullopt, whileShown(),
                                   [this, present](const std::optional<ws::IndexUpdate> &index) {
                                       ui.extension.setActivityIndicator(false);
                                       if (!index)
                                           return;
                                       app.analytics.track("Published Quiz", "public");
                                       // The mark set above is taken back only if the new page was
                                       // saved; without an index it stays, and the channel still
                                       // counts as outdated.
                                       app.storage.updateChannelIndex = !app.storage.saveIndex(index->page);
                                       // Tied to the showing, so a user who leaves within the 400
                                       // ms isn't pulled over to the channel.
                                       clock().after(400ms, whileShown(), present);
                                   });
    });
}

void ShareScene::goBack()
{
    // The exchange also empties previousScene, by which willHide knows that the scene is left for
    // good and slides the strip away. Without a former scene the way leads to the library.
    const Screen target = std::exchange(ui.extension.previousScene, std::nullopt).value_or(Screen::Library);
    // Coming from Create, the user lands on the question tiles instead. The final screen gets
    // parameters of its own and other scenes a Back; both are wrapped in std::any because the two
    // branches need one type.
    ui.extension.gotoScene(target == Screen::Create ? Screen::QuestionsIndex : target,
                           slideRight(target == Screen::FinalScreen
                                          ? std::any(FinalScreenParams{.ignorePreviousScene = true})
                                          : std::any(Back())));
}

} // namespace vindolo
