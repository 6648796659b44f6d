/*
 * Shows the questions as a strip of cards, with a counter, a checkbox for the marks and, for up to
 * 20 questions, a row of dots. The constructor builds two cards at most; start() adds the rest,
 * fetches the pictures and lets the strip follow touches. When the strip settles, select() stores
 * the index in m_current, from which showPosition() sets both the counter and the marker.
 */
#include "components/finalscreen/answers.h"

#include "engine/widgets/switch.h"

namespace vindolo::finalscreen {

namespace {
constexpr double partHeight = 850;
constexpr double cardY = partHeight / 2 - 30;
constexpr double footY = partHeight - 60;
constexpr double margin = 25;
constexpr int cardsShownAtFirst = 2;
constexpr int mostLargeDots = 15;
constexpr int mostDots = 20;
} // namespace

// Dots get smaller from 16 questions on, so that a long row still fits.
AnswersReview::AnswersReview(Group &parent, Ui &ui, const Results &results)
    : Part(parent, ui, results), m_dotSize(questionCount() > mostLargeDots ? 9 : 12)
{
    setName("review");
    setExtent(device().width(), partHeight);
    add<Rect>({}, localBounds(), color(StyleColor::Text));

    m_strip = &add<CardStrip>({.y = cardY}, questionCount());
    m_strip->settled.connect(*this, [this](int index) { select(index); });
    m_strip->tapped.connect(*this, [this] {
        // Until start() there can be fewer cards than questions, so the index is checked.
        if (m_current < std::ssize(m_cards))
            m_cards[std::size_t(m_current)]->toggleBackside();
    });
    addCardsUpTo(cardsShownAtFirst);

    m_counter = &add<Text>({.x = width() / 2 - margin, .y = footY, .anchor = Anchor::right}, QString(),
                           TextStyle{.size = 36, .color = color(StyleColor::Overlay)});
    addCheckbox();
    // With more than 20 questions m_marker stays null, and the counter alone tells the position.
    if (questionCount() <= mostDots)
        addDots();
    showPosition();
}

void AnswersReview::start()
{
    // The cards have to exist before resumeRequests() goes through them and before the strip can
    // be swiped to them.
    addCardsUpTo(questionCount());
    resumeRequests();
    m_strip->follow();
}

void AnswersReview::resumeRequests()
{
    for (const ReviewCard *card : m_cards)
        std::ranges::for_each(card->pictures(), &FetchedPicture::fetch);
}

void AnswersReview::cancelRequests()
{
    for (const ReviewCard *card : m_cards)
        std::ranges::for_each(card->pictures(), &FetchedPicture::cancel);
}

void AnswersReview::addCardsUpTo(int count)
{
    // Goes on from the cards already there, so repeated calls add no duplicates. With five
    // questions the constructor builds cards 0 and 1, and start() builds 2 to 4.
    for (int index = int(m_cards.size()); index < std::min(count, questionCount()); ++index) {
        auto &card = m_strip->add<ReviewCard>({.x = index * CardStrip::pitch}, m_ui, m_results,
                                              m_results.quiz.questions[std::size_t(index)]);
        card.setName(QString("card %1").arg(index + 1));
        // The checkbox may have been switched before start(), so a late card takes the current
        // state.
        card.showCheckmarks(m_showsMarks);
        m_cards.push_back(&card);
    }
}

void AnswersReview::addCheckbox()
{
    auto &checkbox =
        add<Switch>({.x = -width() / 2 + margin + 35, .y = footY},
                    SwitchStyle{.size = 90, .off = m_ui.frame("answerWrong"), .on = m_ui.frame("answerRight")}, true);
    checkbox.setName("show marks");
    checkbox.toggled.connect(*this, [this](bool on) {
        m_ui.sfx.play(Sound::button2);
        m_showsMarks = on;
        for (ReviewCard *card : m_cards)
            card->showCheckmarks(on);
    });
}

double AnswersReview::dotX(int index) const
{
    // Centres the row on x = 0 with three dot sizes from dot to dot. Five questions at size 12
    // give -72, -36, 0, 36 and 72.
    return (index - (questionCount() - 1) / 2.0) * 3 * m_dotSize;
}

void AnswersReview::addDots()
{
    for (int index = 0; index < questionCount(); ++index) {
        // The larger circle shows as a rim around the smaller one that is drawn over it.
        add<Circle>({.x = dotX(index), .y = footY, .alpha = 0.8}, m_dotSize + 2, color(StyleColor::Overlay));
        add<Circle>({.x = dotX(index), .y = footY}, m_dotSize - 1, grey(0.2));
    }
    // Added last, to lie over the dots; showPosition() gives it its x.
    m_marker = &add<Circle>({.y = footY}, m_dotSize - 4, white);
}

void AnswersReview::select(int index)
{
    // The strip also settles on the card it started from, and then there is nothing to update.
    if (std::exchange(m_current, index) == index)
        return;
    if (!m_marker)
        return showPosition();
    // The marker jumps while it is invisible. showPosition() reads m_current only when the fade
    // has ended, so it uses the latest choice.
    m_marker->fadeTo(0, 50ms, [this] {
        showPosition();
        m_marker->animate({.alpha = 1, .time = 50ms, .delay = 10ms});
    });
}

void AnswersReview::showPosition()
{
    m_counter->setText(QString("%1/%2").arg(m_current + 1).arg(questionCount()));
    if (m_marker)
        m_marker->setX(dotX(m_current));
}

} // namespace vindolo::finalscreen
