/*
 * Shows a quiz as a card with a cover, texts and buttons, and reports presses through the event
 * signal as a CardButton. The constructor builds everything, but the buttons start parked to the
 * right and the test button transparent until showButtons() brings them in. hideButtons() and
 * showPublish() both work through moveOut(), while setPublished() sends the publish button out and
 * back to change its label on the way. These steps count on Publish, where there is one, being the
 * first button in the options. HeldCard sets such a card into a holder with an avatar.
 */
#include "components/mychannel/card.h"

#include "components/taker/stars.h"
#include "data/fileNames.h"
#include "library/utils.h"

#include <ranges>

namespace vindolo {

namespace {
constexpr double coverWidth = 640;
constexpr double coverHeight = 410;
constexpr double textLeft = -217;
constexpr double footY = 261;
constexpr QPointF starsAt{125, -175}; // over the cover's upper right corner
constexpr QColor ink = grey(0.212);
constexpr double restX = 380;
// A button's plate is 442 wide and anchored at its right end. At scale 0.9 and x = 880 it begins
// at about 482, well outside the cover's half width of 320.
constexpr double parkedX = restX + 500;
constexpr double restScale = 0.9;
constexpr double labelX = -370;
constexpr double labelRoom = 290;
constexpr double hintIndent = 20;
constexpr double holderScale = 1.15;
constexpr double cardScale = 1.1;

struct Look {
    const char *key;
    QColor color;
};
// Indexed by the value of CardButton, so the order here must follow the enumeration.
constexpr std::array looks{Look{"publish", rgb(0.102, 0.549, 0.796)}, Look{"share", rgb(0.467, 0.824, 0.165)},
                           Look{"edit", rgb(0.761, 0.196, 0.553)}, Look{"play", rgb(0.102, 0.549, 0.796)},
                           Look{"scores", rgb(0.953, 0.490, 0.043)}};
} // namespace

// Whole-number division cuts instead of rounding: 1250 takes are 12 hundreds and show as 1.2 k,
// and 12999 show as 12 k. Exactly 1000 is still written out, and 10000 takes the second way and
// shows as 10 k.
QString takesText(int takes)
{
    if (takes > 10'000)
        return QString::number(takes / 1000) + " k";
    const int hundreds = takes / 100;
    return takes > 1000 ? QString::number(hundreds / 10.0) + " k" : QString::number(takes);
}

QString tagsText(const QStringList &tags)
{
    constexpr int longest = 28;
    // join() puts the separator only between tags, so the first tag gets its # in the return
    // statement.
    const QString whole = tags.join(" #");
    QString shown = utils::firstBytes(whole, longest);
    const bool wasCut = shown != whole;
    // A cut just behind a separator leaves a # without its tag, so the space and the # both go. A
    // first tag of 26 letters fills the 28 bytes with its separator, and only the tag and the two
    // dots remain.
    if (shown.endsWith('#'))
        shown = shown.left(shown.size() - 2);
    return '#' + shown + (wasCut ? ".." : "");
}

QuizCard::QuizCard(Group &parent, Ui &ui, const QuizSummary &quiz, const CardOptions &options)
    : Group(parent),
      data(quiz),
      m_ui(ui),
      m_statsEnabled(options.statsEnabled),
      m_shadow(add<Rect>({.y = 5, .alpha = 0.3}, coverWidth + 4, coverHeight + 4, black)),
      m_cover(add<Group>()),
      m_window(add<Container>({}, coverWidth, coverHeight))
{
    // The icon needs something to report: a quiz that has questions and has been taken at least
    // once.
    const bool hasStats =
        m_statsEnabled && !options.buttons.empty() && data.numberOfQuestions > 0 && data.numberOfTakes > 0;
    if (hasStats)
        addStatsIcon();
    addTexts(hasStats, options);
    loadThumbnail();
    for (const CardButton id : options.buttons)
        addButton(id);
    addTestButton();
}

void QuizCard::addTexts(bool hasStats, const CardOptions &options)
{
    // The icon, 98 wide at scale 0.8 around x = 274, begins at about 235, so the texts beside it
    // must end at 225. That leaves the title 442 units instead of 537.
    const double right = hasStats ? 225 : coverWidth / 2;
    add<Text>({.x = textLeft, .y = -269, .anchor = Anchor::left}, utils::cutText(data.title, hasStats ? 30 : 35),
              TextStyle{.font = Font::Bold, .size = 30, .color = palette::green, .maxWidth = right - textLeft});
    const auto &by = add<Text>({.x = textLeft, .y = -234, .anchor = Anchor::left}, m_ui.text("created_by"),
                               TextStyle{.size = 25, .color = ink});
    const QString name = data.displayAuthor.displayName.isEmpty() ? "?" : data.displayAuthor.displayName;
    // The width of the words before the name changes with the language, so the name starts 6 units
    // after wherever they end.
    const double nameX = textLeft + by.width() + 6;
    auto &author =
        add<Text>({.x = nameX, .y = by.y(), .anchor = Anchor::left}, utils::cutText(name, hasStats ? 27 : 32),
                  TextStyle{.size = 25, .color = rgb(0.996, 0.212, 0.212), .maxWidth = right - nameX});
    if (options.showsStars)
        add<Stars>({.x = starsAt.x(), .y = starsAt.y()}, m_ui, data.numberOfStars);

    add<Text>({.x = -227, .y = footY}, takesText(data.numberOfTakes),
              TextStyle{.size = 28, .color = ink, .maxWidth = 66});
    add<Text>({.x = -117, .y = footY}, QString::number(data.numberOfQuestions),
              TextStyle{.size = 28, .color = ink, .maxWidth = 66});
    add<Text>({.x = 115, .y = footY}, tagsText(data.tags), TextStyle{.size = 29, .color = ink, .maxWidth = 390});

    if (!options.touchableAuthor)
        return;
    author.setHitArea(author.width() + 30, author.height() + 15);
    author.onPress({.pressed =
                        [this, &author] {
                            m_ui.sfx.play(Sound::button6);
                            author.setAlpha(0.6);
                        },
                    .released =
                        [this, &author] {
                            author.setAlpha(1);
                            m_ui.tts.speak(author.text());
                            event.emit(CardButton::ShowAuthor);
                        },
                    .cancelled = [&author] { author.setAlpha(1); }});
}

void QuizCard::addStatsIcon()
{
    auto &icon = add<Image>({.x = 274, .y = -248, .scale = 0.8}, m_ui.frame("channel_stats"), 98, 94);
    icon.onPress({.pressed =
                      [this, &icon] {
                          m_ui.sfx.play(Sound::button6);
                          icon.setTint(grey(0.8));
                      },
                  .released =
                      [this, &icon] {
                          m_ui.tts.speak(m_ui.text("quiz_stats"));
                          icon.setTint(white);
                          event.emit(CardButton::Stats);
                      },
                  .cancelled = [&icon] { icon.setTint(white); }});
}

void QuizCard::loadThumbnail()
{
    // Reading the flag also clears it, so a stale picture is passed over once and then fetched
    // into the same file.
    const bool isStale = std::exchange(data.shouldUpdate, false);
    if (data.thumbnailUri.isEmpty())
        return;
    const Path file = cardFile(data.thumbnailUri);
    if (const Picture stored = isStale ? Picture() : m_ui.pictures().lazyFile(file))
        return showThumbnail(stored);

    m_spinner = m_cover.add<Spinner>({.y = 10, .alpha = 0}, m_ui.asset("spinner"), 80);
    m_spinner->start();
    // The spinner is held back for 300 ms, to spare a quick download the flicker.
    m_spinner->animate({.alpha = 1, .time = 50ms, .delay = 300ms});
    m_ui.engine.http.download(data.thumbnailUri, file, *this, [this, file](const HttpResponse &response) {
        if (const Picture fetched = response.isSuccess() ? m_ui.pictures().lazyFile(file) : Picture())
            showThumbnail(fetched);
    });
}

void QuizCard::showThumbnail(const Picture &picture)
{
    // Goes into the cover's own group, so that a picture that arrives late does not land on top of
    // the texts and buttons.
    auto &image = m_cover.add<Image>({.alpha = 0}, picture, coverWidth, coverHeight);
    // There is no spinner when the picture was already stored.
    if (m_spinner)
        m_spinner->animate({.alpha = 0, .time = 50ms, .delay = 100ms}, [this] { m_spinner->remove(); });
    m_shadow.animate({.alpha = 0.15, .time = 150ms, .delay = 100ms});
    image.animate({.alpha = 1, .time = 200ms, .delay = 100ms});
}

void QuizCard::addButton(CardButton id)
{
    // The size is read before the new button is added, so the first lies at -105 and the next ones
    // at 10 and 125.
    auto &button =
        m_window.add<Group>({.x = parkedX, .y = -105 + 115.0 * double(m_buttons.size()), .scale = restScale});
    m_buttons.push_back(&button);
    // Scores keeps an empty group: it takes up its place in the column and moves with the others,
    // but has no plate, label or handler.
    if (id == CardButton::Scores)
        return;

    const Look &look = looks.at(std::size_t(id));
    const bool hasLongWords = m_ui.language.code() == "es" || m_ui.language.code() == "de";
    const auto addLabel = [](Group &into, double y, const QString &text, double size) -> Text & {
        return into.add<Text>({.x = labelX, .y = y, .anchor = Anchor::left}, text,
                              TextStyle{.font = Font::Bold, .size = size, .maxWidth = labelRoom});
    };
    button.add<Image>({.anchor = Anchor::right}, m_ui.frame("card_button"), 442, 112).setTint(look.color);
    Text &label = addLabel(button, 0, m_ui.text(look.key), hasLongWords ? 59 : 65);
    makePressable(button, button, id, label.text());
    if (id != CardButton::Publish)
        return;

    // The publish button has two faces, the plain label and a group with the state and a hint.
    // Both exist from the start, and showOverlay() makes one of them visible.
    m_plainLabel = &label;
    m_overlay = &button.add<Group>();
    m_overlayLabel = &addLabel(*m_overlay, -15, m_ui.text("published"), 55);
    // The hint is indented under the state, except in German, whose longer words need the whole line.
    const bool isGerman = m_ui.language.code() == "de";
    addLabel(*m_overlay, 29, m_ui.text("click_to_unpublish"), isGerman ? 23 : 25).moveBy(isGerman ? 0 : hintIndent, 0);
    // An unset visibility also differs from Waiting, so it counts as published once the quiz has
    // questions. Its key then ends in the underscore, and the general text stands in if the
    // language has none for that key.
    const bool published = data.visibility != Visibility::Waiting && data.numberOfQuestions > 0;
    const QString key = "published_label_" + (data.visibility ? spell(*data.visibility) : QString());
    showOverlay(published, m_ui.language.textOr(key, m_ui.text("published")));
}

void QuizCard::addTestButton()
{
    // Created even when it stays empty, because showButtons() and moveOut() use it without a test
    // for null.
    m_test = &m_window.add<Group>({.x = -215, .y = 140, .alpha = 0, .visible = isPlayable()});
    if (!m_statsEnabled)
        return;
    auto &plate = m_test->add<Image>({.scale = restScale}, m_ui.frame("channel_play"), 204, 101);
    plate.setTint(looks[std::size_t(CardButton::Scores)].color);
    m_test->add<Text>({}, m_ui.text("test"), TextStyle{.font = Font::Bold, .size = 40, .maxWidth = 160});
    makePressable(*m_test, plate, CardButton::Play, m_ui.text("test"));
}

// The target takes the touch and the growing node changes its size. They are the same for a card
// button, but on the test button only the plate grows and the text keeps its size. Both are held
// by reference or by handler, so the growing node must live as long as the target.
void QuizCard::makePressable(Node &target, Node &growing, CardButton id, const QString &spoken)
{
    const auto shrink = [&growing] {
        growing.animate({.scale = restScale, .time = 200ms, .delay = 300ms, .easing = Easing::OutQuad});
    };
    target.onPress({.pressed =
                        [this, &growing] {
                            m_ui.sfx.play(Sound::button1);
                            growing.animate({.scale = 1, .time = 100ms, .easing = Easing::OutBack});
                        },
                    .released =
                        [this, shrink, id, spoken] {
                            shrink();
                            m_ui.tts.speak(spoken);
                            event.emit(id);
                        },
                    .cancelled = shrink});
}

// showButtons() asks this anew instead of keeping the answer, so a change in the data takes effect
// the next time the buttons show.
bool QuizCard::isPlayable() const
{
    return m_statsEnabled && data.numberOfQuestions > 0 && data.state != QuizState::Editing
           && data.visibility != Visibility::Waiting;
}

void QuizCard::showButtons(bool immediate)
{
    m_showsButtons = true;
    m_test->setVisible(isPlayable());
    m_test->stopAnimations();
    // The test button waits for the slowest of the others, which can take 300 ms of delay and 500
    // ms of movement. The cast gives both branches of the conditional the type void.
    immediate ? m_test->setAlpha(1) : void(m_test->animate({.alpha = 1, .time = 100ms, .delay = 800ms}));
    for (Group *button : m_buttons) {
        button->stopAnimations();
        // Stopping may have cut a press animation short and left the button enlarged.
        button->setScale(restScale);
        if (immediate)
            button->setX(restX);
        else
            button->animate({.x = restX,
                             .time = clock().random(300ms, 500ms),
                             .delay = clock().random(0ms, 300ms),
                             .easing = Easing::OutBack});
    }
}

void QuizCard::hideButtons(bool immediate)
{
    // Does nothing unless the buttons are shown, so repeated calls do not start the movement
    // again.
    if (std::exchange(m_showsButtons, false))
        moveOut(0, immediate);
}

void QuizCard::showPublish()
{
    // Leaves the first button in place and m_showsButtons as it was, so a later hideButtons()
    // still takes that button away.
    moveOut(1, false);
}

void QuizCard::moveOut(std::size_t first, bool immediate)
{
    m_test->stopAnimations();
    immediate ? m_test->setAlpha(0) : void(m_test->animate({.alpha = 0, .time = 200ms, .delay = 50ms}));
    // If there are no more buttons than are to be skipped, the loop has nothing to do.
    for (Group *button : m_buttons | std::views::drop(first)) {
        button->stopAnimations();
        if (immediate)
            button->setX(parkedX);
        else
            button->animate({.x = parkedX,
                             .scale = restScale,
                             .time = clock().random(100ms, 300ms),
                             .delay = clock().random(0ms, 200ms),
                             .easing = Easing::InQuad});
    }
}

void QuizCard::setPublished(bool published, const QString &label)
{
    // Without a publish button there is no label to change, and an unpublished card needs no
    // second unpublishing. Publishing again does go through, since the label may name another
    // state.
    if (!m_overlay || (!published && !m_isPublished))
        return;
    constexpr auto outTime = 250ms;
    Group &button = *m_buttons.front();
    // The button is gone at 250 ms and waits another 250 ms before it returns, which leaves a gap
    // for the new label. It stays out if the buttons were hidden in the meantime.
    button.animate({.x = parkedX, .scale = restScale, .time = outTime, .easing = Easing::InQuad}, [this, &button] {
        if (m_showsButtons)
            button.animate({.x = restX, .time = 300ms, .delay = 250ms, .easing = Easing::OutBack});
    });
    // On a timer of its own, so that the label changes even when another movement takes the button over.
    m_isPublished = published;
    // m_isPublished already has its new value here, so another call within these 250 ms is judged
    // by that and not by the label still on show.
    after(outTime, [this, published, label] { showOverlay(published, label); });
}

void QuizCard::showOverlay(bool published, const QString &label)
{
    m_isPublished = published;
    // An empty label keeps the text that is there.
    if (!label.isEmpty())
        m_overlayLabel->setText(label);
    m_overlay->setVisible(published);
    m_plainLabel->setVisible(!published);
}

HeldCard::HeldCard(Group &parent, Ui &ui, const QuizSummary &quiz, const CardOptions &options)
    : Group(parent),
      m_ui(ui),
      m_avatar(add<Image>({.x = -303, .y = -272, .scale = holderScale, .alpha = 0}, Picture(), 70, 70))
{
    // Added after the avatar, which the initializer list has already created, and before the card,
    // so the holder lies between the two.
    add<Image>({.scale = holderScale}, ui.asset("cardHolder"));
    m_card = &add<QuizCard>({.scale = cardScale}, ui, quiz, options);
}

void HeldCard::setAvatar(const Picture &picture)
{
    // An empty picture is replaced by the stock one, so the avatar fades in either way.
    m_avatar.setPicture(picture ? picture : m_ui.asset("avatar"));
    m_avatar.fadeTo(1, 100ms);
}

} // namespace vindolo
