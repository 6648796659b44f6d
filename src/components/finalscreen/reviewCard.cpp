/*
 * Builds a question card and turns it over. The constructor builds the front; the back is built
 * only when needed and removed when the card turns again. toggleBackside() squeezes the card and
 * narrows it to a sliver, then swapSides() exchanges the sides, widens the card and restores its
 * scale, one second in all. m_shade darkens the card during a turn and also locks it: while it
 * exists, further calls are ignored. The front is hidden rather than removed, so the pointers in
 * m_marks and m_pictures stay valid.
 */
#include "components/finalscreen/reviewCard.h"

#include "components/finalscreen/rules.h"
#include "components/shared/labels.h"
#include "components/taker/media.h"
#include "components/taker/questionView.h"
#include "engine/net/address.h"

namespace vindolo::finalscreen {

namespace {
constexpr double restingScale = 0.7;
constexpr double squeezedScale = 0.6;
constexpr double border = 10;
constexpr double pictureGap = 16;
constexpr double textInset = 35;
constexpr double textTop = 50;
constexpr double linkAboveFoot = 65;
constexpr auto squeezeTime = 200ms;
constexpr auto turnTime = 300ms;
} // namespace

// Keeps the question by reference and reads it again when the back is built, so it must outlive
// the card.
ReviewCard::ReviewCard(Group &parent, Ui &ui, const Results &results, const Question &question)
    : Group(parent), m_ui(ui), m_results(results), m_question(question), m_front(add<Group>())
{
    setScale(restingScale);
    buildFront();
    // With neither an explanation nor a link m_turnIcon stays null, which is how toggleBackside()
    // knows that there is no back.
    if (!question.explanation.isEmpty() || isWebAddress(question.explanationLinkUrl)) {
        m_turnIcon = &m_front.add<Image>(
            {.x = m_frame.left() + border, .y = m_frame.top() + border, .anchor = Anchor::topLeft, .scale = 1.2},
            ui.asset("flip"));
        m_turnIcon->setName("turn icon");
        m_marks.push_back(m_turnIcon);
    }
}

void ReviewCard::buildFront()
{
    auto &answers = m_front.add<Answers>({}, m_question.templateType, m_results.style);
    const QRectF boxes = answers.localBounds();
    // The picture takes the boxes' width and keeps its proportions. With boxes of 600 by 400 and a
    // picture 300 high, top is -358: the picture spans -358 to -58, the boxes -42 to 358, and the
    // frame measures 620 by 736 with its border.
    const QSizeF picture = questionPictureSize * (boxes.width() / questionPictureSize.width());
    const double top = -(picture.height() + pictureGap + boxes.height()) / 2;
    answers.setPosition(-boxes.center().x(), -top - boxes.bottom());

    m_frame = QRectF(-boxes.width() / 2, top, boxes.width(), -2 * top).adjusted(-border, -border, border, border);
    m_front.add<Rect>({}, m_frame, m_results.style.color(StyleColor::BackgroundBottom)).toBack();
    const double pictureY = top + picture.height() / 2;
    m_front.add<Rect>({.y = pictureY}, picture.width(), picture.height(),
                      m_results.style.color(StyleColor::QuestionBackground));
    addPicture(m_front, {0, pictureY}, picture, m_question.canvas);

    // Stops at whichever runs out first, the template's boxes or the question's answers.
    for (int index = 0; index < answers.count() && index < std::ssize(m_question.answers); ++index) {
        const Answer &answer = m_question.answers[std::size_t(index)];
        AnswerSlot &slot = answers.slot(index);
        addPicture(slot, {}, slot.pictureSize(), answer.canvas);
        if (const auto kind = markOf(answer, m_question, m_results.result.inputs, m_results.quiz.poll)) {
            auto &mark = slot.add<Mark>({}, m_ui, *kind);
            mark.complete();
            m_marks.push_back(&mark);
        }
    }
}

void ReviewCard::addPicture(Group &parent, QPointF place, QSizeF size, const std::optional<Canvas> &canvas)
{
    // Added even without a canvas, with an empty address, so pictures() holds the question's
    // picture first and then one for each box that has an answer.
    m_pictures.push_back(&parent.add<FetchedPicture>(
        {.x = place.x(), .y = place.y()}, m_ui, size, canvas ? canvas->previewUri() : QString(),
        taker::pictureFile(canvas), withAlpha(m_results.style.color(StyleColor::Text), 0.5)));
}

void ReviewCard::showCheckmarks(bool shown)
{
    for (Node *mark : m_marks)
        mark->setVisible(shown);
}

void ReviewCard::toggleBackside()
{
    if (!m_turnIcon || m_shade)
        return;
    m_ui.sfx.play(Sound::button3);
    after(130ms, [this] { m_ui.sfx.play(Sound::card1); });
    m_turnIcon->fadeTo(0, 50ms);

    m_shade = add<Rect>({.alpha = 0.05}, m_frame, black);
    m_shade->animate({.alpha = 0.3, .time = squeezeTime, .easing = Easing::OutQuad});
    animate({.scale = squeezedScale, .time = squeezeTime, .easing = Easing::OutQuad}, [this] {
        m_shade->animate({.alpha = 0.8, .time = 250ms, .easing = Easing::InQuad});
        animate({.xScale = 0.01, .time = turnTime, .easing = Easing::InQuad}, [this] { swapSides(); });
    });
}

void ReviewCard::swapSides()
{
    if (m_back) {
        // Once removed, m_back has to read as empty, which the tests of it below rely on.
        m_back->remove();
        m_turnIcon->animate({.alpha = 1, .time = 50ms, .delay = turnTime});
    } else {
        buildBack();
    }
    m_front.setVisible(!m_back);

    // A back built just now would otherwise cover the shade.
    m_shade->toFront();
    m_shade->animate({.alpha = 0.3, .time = m_back ? 250ms : turnTime, .easing = Easing::OutQuad});
    // The height is still at 0.6, so the width returns to match it before both grow to 0.7.
    animate({.xScale = squeezedScale, .time = turnTime, .easing = Easing::OutQuad}, [this] {
        m_shade->animate({.alpha = 0, .time = squeezeTime, .easing = Easing::OutQuad});
        animate({.scale = restingScale, .time = squeezeTime, .easing = Easing::OutQuad}, [this] { m_shade->remove(); });
    });
}

void ReviewCard::buildBack()
{
    m_back = add<Group>();
    m_back->add<Rect>({}, m_frame, m_results.style.color(StyleColor::BackgroundTop));
    if (isWebAddress(m_question.explanationLinkUrl))
        addLink();

    auto &text =
        m_back->add<Text>({.x = m_frame.left() + textInset, .y = m_frame.top() + textTop, .anchor = Anchor::topLeft},
                          m_question.explanation,
                          TextStyle{.size = explanationSize(m_question.explanation),
                                    .color = m_results.style.color(StyleColor::Text),
                                    .width = m_frame.width() - 2 * textInset});
    // With a frame 736 high the text gets about 603 and, starting 50 down, ends near 653; the link
    // is centred at 671.
    fitHeight(text, m_frame.height() / 1.22);
}

void ReviewCard::addLink()
{
    const QString &title = m_question.explanationLinkTitle;
    auto &link = m_back->add<Group>({.y = m_frame.bottom() - linkAboveFoot});
    auto &label = link.add<Text>(
        {}, title.isEmpty() ? m_ui.text("read_more") : title,
        TextStyle{.size = 40, .color = m_results.style.color(StyleColor::Overlay), .maxWidth = m_frame.width() - 100});
    auto &plate = link.add<Rect>({.alpha = 0.8}, label.width() + 44, label.height() + 18,
                                 m_results.style.color(StyleColor::Text), 8);
    plate.toBack();

    const auto press = [this, &plate] {
        plate.setAlpha(0.6);
        m_ui.sfx.play(Sound::button2);
    };
    // Shared by release and cancel, so the plate regains its 0.8 either way.
    const auto lift = [&plate] { plate.setAlpha(0.8); };
    const auto open = [this, lift] {
        lift();
        m_ui.engine.outside.openAddress(m_question.explanationLinkUrl);
    };
    link.onPress({.pressed = press, .released = open, .cancelled = lift});
}

} // namespace vindolo::finalscreen
