// What the channel's card buttons and its publish sheet do.
#include "components/quizOpener.h"
#include "components/shared/touchShield.h"
#include "components/stylesheets.h"
#include "library/googleAnalytics.h"
#include "scenes/myChannel/myChannel.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr auto editIndicatorDelay = 280ms;
constexpr auto leavingDelay = 300ms;
// A deletion: the list moves after a pause and is then rebuilt under a still picture, which stays a moment longer.
constexpr auto removalPause = 100ms;
constexpr auto phoneRemovalGlide = 400ms;
constexpr auto tabletRemovalGlide = 100ms;
constexpr QPointF removalNudge{0, -10};
constexpr auto phoneUnveiling = 300ms;
constexpr auto tabletUnveiling = 200ms;
} // namespace

void MyChannelScene::act(QuizCard &card, CardButton button)
{
    const QuizSummary entry = card.data;
    switch (button) {
    case CardButton::Edit: {
        ui.extension.block(true);
        const Handle indicator =
            clock().after(editIndicatorDelay, whileShown(), [this] { ui.extension.setActivityIndicator(true); });
        fetchQuiz(entry.id, indicator, [this](const Quiz &quiz) { edit(quiz); });
        break;
    }
    case CardButton::Stats:
        ui.extension.setActivityIndicator(true);
        fetchQuiz(entry.id, {}, [this, entry](const Quiz &quiz) {
            leaveWith(quiz, Screen::QuizStats, slideLeft(QuizStatsParams{entry.id, entry.title}));
        });
        break;
    case CardButton::Share: leaveWith(entry, Screen::Share, slideLeft(ShareParams{ShareParams::From::Channel})); break;
    case CardButton::Play:
        app.opener.open({.from = Opening::From::Channel, .quizId = entry.id, .previousScene = Screen::MyChannel});
        break;
    case CardButton::Publish: openSheet(card); break;
    default: break;
    }
}

void MyChannelScene::fetchQuiz(const QString &id, const Handle &indicator,
                               const std::function<void(const Quiz &)> &done)
{
    app.ws.quiz.getQuiz(id, whileShown(), [this, indicator, done](const ws::QuizReply &reply) {
        indicator.cancel();
        if (reply.quiz)
            return done(*reply.quiz);
        ui.extension.setActivityIndicator(false);
        ui.extension.block(false);
        if (reply.isDeleted)
            ui.dialogs.alert("warning", "alert_error_occured", whileShown(), [this] { refreshChannel(true); });
    });
}

void MyChannelScene::edit(const Quiz &fetched)
{
    const auto openEditor = [this](const Quiz &quiz) {
        app.stylesheets.set(quiz.activeStyleSheet ? quiz.activeStyleSheet->id : quiz.styleSheetId);
        leaveWith(quiz, Screen::New, slideLeft(NewParams{.load = true}, 550ms));
    };
    const auto stored = app.storage.loadQuiz(fetched.id);
    const bool isCurrent = stored && fetched.updatedAt != 0 && fetched.updatedAt <= stored->updatedAt;
    if (isCurrent && app.ws.download.hasMedia(*stored))
        return openEditor(*stored);

    app.storage.deleteQuiz(fetched.id);
    ui.extension.setActivityIndicator(true);
    app.ws.download.quiz(fetched, whileShown(), [this, fetched, openEditor](bool isWhole) {
        if (isWhole)
            return openEditor(fetched);
        app.storage.deleteQuiz(fetched.id);
        ui.extension.setActivityIndicator(false);
        ui.extension.block(false);
        ui.dialogs.alert("alert_notice", "alert_unknown_error_try_again");
    });
}

void MyChannelScene::leaveWith(const Quiz &quiz, Screen screen, const SceneChange &change)
{
    app.storage.currentQuizData = quiz;
    app.storage.currentQuizId = quiz.id;
    ui.extension.block(true);
    clock().after(leavingDelay, whileShown(), [this, screen, change] {
        ui.extension.setActivityIndicator(false);
        ui.extension.gotoScene(screen, change);
    });
}

void MyChannelScene::openSheet(QuizCard &card)
{
    m_sheetCard = card;
    card.showPublish();
    const QPointF target = m_list->offsetOf(card);
    const Millis time = 200ms + Millis(qint64(std::abs(target.y() - m_list->offset().y()) / 2));
    m_list->scrollTo(target, time);
    card.animate({.time = time, .block = true, .owner = &whileShown()}, [this, &card] { m_sheet.show(card.data); });
}

void MyChannelScene::showVisibility(QuizCard &card, std::optional<Visibility> visibility)
{
    card.data.visibility = visibility;
    // The card shows a copy of its index entry, and the list is rebuilt from the entries.
    if (m_index) {
        for (QuizSummary &entry : m_index->page) {
            if (entry.id == card.data.id)
                entry.visibility = visibility;
        }
    }
    const bool isPublished = visibility && visibility != Visibility::Waiting;
    card.setPublished(isPublished, isPublished ? ui.text("published_label_" + spell(*visibility)) : QString());
}

void MyChannelScene::changeVisibility(Visibility visibility)
{
    if (!m_sheetCard || m_sheetCard->data.visibility == visibility)
        return;
    QuizCard &card = *m_sheetCard;
    const auto former = card.data.visibility;
    showVisibility(card, visibility);
    app.analytics.track("Published Quiz", spell(visibility));

    const Handle shield = shieldTouches(ui, card);
    app.ws.startAction(card);
    app.ws.quiz.publish(card.data.id, visibility, card, [this, &card, former, shield](const ws::QuizReply &reply) {
        shield.cancel();
        if (reply.isDeleted)
            return ui.dialogs.alert("warning", "alert_error_occured", *this, [this] { refreshChannel(true); });
        if (reply.isInvalid)
            ui.dialogs.alert("warning", "alert_invalid_quiz");
        if (!reply.quiz)
            return showVisibility(card, reply.isInvalid ? Visibility::Waiting : former);

        card.data.state = QuizState::Finalized;
        std::ranges::replace(m_index->page, card.data.id, card.data, &QuizSummary::id);
        app.storage.saveQuiz(*reply.quiz);
        app.storage.saveIndex(*m_index);
        app.storage.updateQuizIndex = true;
    });
}

void MyChannelScene::deleteQuiz()
{
    if (!m_sheetCard)
        return;
    m_removal = ui.extension.holdTouches();
    app.ws.startAction(*this);
    app.ws.quiz.deleteQuiz(m_sheetCard->data.id, *this, [this, id = m_sheetCard->data.id](ws::Deletion outcome) {
        if (outcome == ws::Deletion::Failed)
            return m_removal.release();
        app.analytics.track("Deleted Quiz");
        app.storage.deleteQuiz(id);
        after(600ms, [this] { ui.sfx.play(Sound::thrash); });
        m_sheet.close([this, id] { removeEntry(id); });
    });
}

void MyChannelScene::removeEntry(const QString &id)
{
    if (!m_index || !m_list)
        return m_removal.release();
    const auto found = std::ranges::find(m_index->page, id, &QuizSummary::id);
    if (found == m_index->page.end())
        return m_removal.release();
    const auto position = std::size_t(found - m_index->page.begin());

    // On phones the next card glides up into the deleted one's place, where the rebuilt list will have it, but never
    // past the list's end. The last card fades instead, on the tablet's grid too, while the list glides back to where
    // its end will be without it: on the grid that is where it is, unless the card had its row to itself. Otherwise
    // tablets let the list fade out where it stands, since the cards after the deleted one change columns.
    const bool isTablet = device().isTablet();
    const bool isLast = position + 1 == m_list->cards().size();
    const bool fadesOut = isTablet && !isLast;
    const double from = m_list->offset().y();
    double target = from;
    if (!isTablet && !isLast)
        target = std::max(m_list->offsetOf(position + 1).y() + removalNudge.y(), m_list->endOffset().y());
    else if (isLast && position > 0)
        target = std::max(from, std::min(m_list->endOffset().y() + pitchOf(position - 1), 0.0));
    // Where the rebuilt list, one card shorter, shows what the glide has brought to the screen.
    const double rebuilt = fadesOut ? 0 : isLast ? target : target + pitchOf(position);
    const Millis glide = isTablet ? tabletRemovalGlide : phoneRemovalGlide;
    m_removal = ui.extension.holdTouches();
    if (fadesOut)
        m_list->fadeTo(0, glide);
    // The scene drives the glide, so that its end comes also when the list is replaced meanwhile; the card that goes
    // last fades in the same steps, and so is gone when the still picture is taken.
    Ref<Node> leaving;
    if (isLast)
        leaving = m_list->cards()[position];
    const auto step = [list = m_list, leaving, from, target](double progress) {
        if (list)
            list->setOffset({0, std::lerp(from, target, progress)});
        if (leaving)
            leaving->setAlpha(1 - progress);
    };
    clock().tween(*this, {.time = glide,
                          .delay = removalPause,
                          .easing = Easing::OutQuad,
                          .onStep = step,
                          .onComplete = [this, id, rebuilt, isLast] { rebuildWithout(id, rebuilt, !isLast); }});
}

double MyChannelScene::pitchOf(std::size_t position) const
{
    return m_list->offsetOf(position).y() - m_list->offsetOf(position + 1).y();
}

void MyChannelScene::rebuildWithout(const QString &id, double offset, bool fadesIn)
{
    if (!m_index)
        return m_removal.release();
    // Taken once the glide has ended, at the very place where the window shows the list now.
    coverWithSnapshot();
    m_index->totalCount -= int(std::erase_if(m_index->page, [&](const QuizSummary &entry) { return entry.id == id; }));
    // Quizzes of a school or a class are in the library too, so any deletion asks it to load again.
    app.storage.updateQuizIndex = true;
    buildList(offset);
    if (fadesIn)
        m_list->setAlpha(0);
    app.storage.saveIndex(*m_index);
    after(device().isTablet() ? tabletUnveiling : phoneUnveiling, [this, fadesIn] {
        removeSnapshot();
        m_removal.release();
        if (m_list && fadesIn)
            m_list->fadeTo(1, 150ms);
    });
}

void MyChannelScene::presentPublished()
{
    const QString id = std::exchange(m_shouldPublish, {});
    const auto found =
        std::ranges::find(m_list->cards(), id, [](const HeldCard *held) { return held->card().data.id; });
    if (found == m_list->cards().end())
        return;
    QuizCard &card = (*found)->card();
    app.storage.updateQuizIndex = true;
    m_list->setOffset(m_list->endOffset());
    m_list->select(card, true);
    card.animate({.time = 800ms, .block = true, .owner = &whileShown()}, [this, &card] {
        card.data.state = QuizState::Finalized;
        showVisibility(card, Visibility::Public);
        openSheet(card);
    });
}

} // namespace vindolo
