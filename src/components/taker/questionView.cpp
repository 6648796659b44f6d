/*
 * Puts a question's picture, sound and answers on the screen, turns touches into a single pick,
 * and later shows the outcome. Touches come from the slots by way of `touch`, which either reads
 * an answer aloud or emits `picked`. The caller then passes the result to `showOutcome`.
 */
#include "components/taker/questionView.h"

#include "components/shared/labels.h"
#include "components/taker/media.h"
#include "components/taker/scenery.h"

namespace vindolo {

namespace {
constexpr double answersBelowPicture = 330;
constexpr auto fadeTime = 200ms;
constexpr auto soundDelay = 250ms;
constexpr auto doubleTapTime = 200ms;
constexpr auto wrongSoundDelay = 200ms;
constexpr auto markDelay = 300ms;
constexpr auto revealDelay = 1100ms;

// Later texts replace earlier ones, so an empty last text gives an empty result.
QString lastTextOf(const Answer &answer)
{
    QString text;
    if (answer.canvas) {
        for (const CanvasObject &object : answer.canvas->objects) {
            if (object.kind() == CanvasObject::Kind::Text)
                text = object.content;
        }
    }
    return text;
}
} // namespace

QuestionView::QuestionView(Group &parent, Ui &ui, const Question &question, int position, const StyleSheet &style)
    : Group(parent), m_ui(ui), m_shownAnswers(question.answers)
{
    // Built before the picture, which takes its width from the answers on a tablet; `toFront`
    // below restores the drawing order.
    m_answers = &add<Answers>({.y = taker::pictureTop(ui) + questionPictureSize.height() + answersBelowPicture},
                              question.templateType, style);
    // Slots and answers may differ in number: 4 answers in 2 slots keep the first 2, and 2 answers
    // in 4 slots leave two slots empty.
    m_shownAnswers.resize(std::min(m_shownAnswers.size(), std::size_t(m_answers->count())));
    for (int index = 0; const Answer &answer : m_shownAnswers) {
        AnswerSlot &slot = m_answers->slot(index++);
        slot.add<Image>({}, ui.pictures().file(taker::pictureFile(answer.canvas)), slot.pictureSize().width(),
                        slot.pictureSize().height());
    }
    m_answers->touched.connect(*this, [this](int slot) { touch(slot); });

    addPicture(question, style);
    if (const CanvasObject *sound = taker::soundOf(question))
        addSound(*sound, taker::soundFileName(question, position));
    m_answers->toFront();

    setAlpha(0);
    animate({.alpha = 1, .time = fadeTime, .delay = fadeTime});
}

void QuestionView::addPicture(const Question &question, const StyleSheet &style)
{
    // On a tablet the picture is scaled to the width of the answers, keeping its proportions.
    const QSizeF size =
        questionPictureSize * (device().isTablet() ? m_answers->width() / questionPictureSize.width() : 1);
    const Placement place{.x = device().centerX(), .y = taker::pictureTop(m_ui), .anchor = Anchor::top};
    add<Rect>(place, size.width(), size.height(), style.color(StyleColor::QuestionBackground));
    m_picture =
        &add<Image>(place, m_ui.pictures().file(taker::pictureFile(question.canvas)), size.width(), size.height());
    m_picture->setName("question");
    speakOnTouch(*m_picture, m_ui, [words = question.canvas ? question.canvas->spokenText() : ""] { return words; });
}

void QuestionView::addSound(const CanvasObject &sound, const QString &filename)
{
    const QRectF picture = m_picture->boundsInParent();
    // The sound's place is in percent of the picture: x 25 on a picture 600 wide with its left
    // edge at 20 gives 170. Values outside 0 to 100 end up on the edge.
    m_sound = &add<SoundObject>({.x = picture.left() + picture.width() * std::clamp(sound.x, 0.0, 100.0) / 100,
                                 .y = picture.top() + picture.height() * std::clamp(sound.y, 0.0, 100.0) / 100},
                                m_ui, filename);
    after(soundDelay, [this] { m_sound->start(); });
}

void QuestionView::silence()
{
    if (m_sound)
        m_sound->destroy();
}

void QuestionView::touch(int slot)
{
    // With speech on, a first touch only schedules the reading. A second one within 200 ms cancels
    // that and picks, and it is the second touch's slot that counts, even if the first was on
    // another.
    if (m_ui.tts.isActive() && !m_reading.isActive()) {
        m_reading = after(doubleTapTime, [this, slot] { readAloud(slot); });
        return;
    }
    m_reading.cancel();
    // Sets the flag and tests its old value in one step, so `picked` is emitted at most once.
    if (std::exchange(m_isPicked, true))
        return;
    silence();
    picked.emit(slot);
}

void QuestionView::readAloud(int slot)
{
    // A slot without an answer can be touched too.
    if (slot >= std::ssize(m_shownAnswers))
        return;
    if (const QString words = lastTextOf(m_shownAnswers[std::size_t(slot)]); !words.isEmpty())
        m_ui.tts.speak(words);
}

// Runs on a timeline from the pick: the ripple and click at once, the wrong sound after 200 ms,
// the mark after 300 ms and the revealed answers after 1100 ms.
void QuestionView::showOutcome(int pick, const taker::Outcome &outcome, Owner &owner)
{
    // Ties each step to both the owner and this view.
    const auto later = [&](Millis delay, const Action &action) { clock().after(delay, owner, guard(action)); };
    const auto draw = [this](int slot, MarkKind kind) { m_answers->slot(slot).add<Mark>({}, m_ui, kind).play(); };

    m_answers->slot(pick).highlight();
    if (outcome.clicks)
        m_ui.sfx.play(Sound::button4);
    if (outcome.mark == MarkKind::Wrong)
        later(wrongSoundDelay, [this] { m_ui.sfx.play(Sound::wrong); });
    // Captures copies, since the action runs after this method has returned. The right sound
    // follows `isRight`, whereas the wrong one above follows the mark, so an undisclosed mark does
    // not bring it.
    later(markDelay, [this, draw, pick, outcome] {
        if (outcome.isRight)
            m_ui.sfx.play(Sound::right);
        draw(pick, outcome.mark);
    });
    for (const int slot : outcome.revealed)
        later(revealDelay, [draw, slot] { draw(slot, MarkKind::Right); });
}

} // namespace vindolo
