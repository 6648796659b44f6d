/*
 * Lays out a quiz result in one of three forms and plays its opening. The constructor picks the
 * form: a battle if there is an opponent's run, otherwise a poll or a solo result. Each builder
 * puts its nodes where they first stand and returns the height, which sizes the backdrop and the
 * clip. The solo and battle builders also store their animation in m_opening for start() to run,
 * and countUp() chains the later moves to the pie. The stored closures refer to nodes of this
 * part, so these must still exist when it plays.
 */
#include "components/finalscreen/evaluation.h"

#include "components/finalscreen/rules.h"
#include "components/shared/labels.h"

namespace vindolo::finalscreen {

namespace {
constexpr double partWidth = 700;
constexpr double textWidth = 600;
constexpr double headingY = 85;
constexpr double footRoom = 75;
constexpr double fullRadius = 120;
constexpr double valueBelowLabel = 60;
constexpr auto pieDelay = 400ms;

constexpr double lowestExplanation = 160;
constexpr double tallestExplanation = 1000;
constexpr double restingRadius = 66;
constexpr double soloValueX = 200;
constexpr QSizeF soloValueBox{200, 60};

constexpr double playerX = 170;
constexpr double battlePieY = 200;
constexpr double battlePieRestingY = 250;
constexpr double nameY = 380;
constexpr double figuresY = 470;
constexpr double scoreLabelY = 540;
constexpr double battleScoreY = 605;

/// Long headings fill the text's width exactly.
double headingScale(const Text &heading)
{
    // A width of 800 gives 0.75 and one of 550 gives about 1.09, so a heading just over 500 is
    // enlarged; an empty one stays at 1 and is never divided by.
    return heading.width() > 500 ? textWidth / heading.width() : 1;
}

/// A heading grows into its place: it starts a little smaller than it ends. Returns the scale it ends at.
double growingHeading(Text &heading)
{
    const double scale = headingScale(heading);
    // At 2400 wide the final scale is 0.25, and subtracting 0.3 would turn it negative; the floor
    // of 0.05 keeps the start positive.
    heading.setScale(std::max(scale - 0.3, 0.05));
    return scale;
}

QString tally(const QuizSession &run)
{
    return QString("%1/%2").arg(run.correctInputsCount).arg(run.inputsCount);
}

/// Authors write a line break as a backslash and an n.
ResultValue bandOf(const QuizSession &run)
{
    // Without a band both texts are empty. The band is a copy, so the stored result keeps its
    // backslashes.
    ResultValue band = run.resultValue.value_or(ResultValue());
    band.explanation.replace("\\n", "\n");
    return band;
}
} // namespace

Evaluation::Evaluation(Group &parent, Ui &ui, const Results &results) : Part(parent, ui, results)
{
    const auto &opponent = results.result.opponentSession;
    // An opponent decides before the poll flag does, so a poll can also be shown as a battle;
    // buildBattle() and addPlayer() then leave the scores out.
    const double height = opponent ? buildBattle(*opponent) : results.quiz.poll ? buildPoll() : buildSolo();
    add<Rect>({.anchor = Anchor::top, .alpha = 0.1}, partWidth, height, color(StyleColor::Text), 12).toBack();
    setExtent(partWidth, height);
}

void Evaluation::start()
{
    if (m_opening)
        m_opening();
}

double Evaluation::buildSolo()
{
    const SessionResult &run = m_results.result;
    const ResultValue band = bandOf(run);

    Text &name = addText({.y = headingY}, band.name, {.font = Font::Bold, .size = 55});
    const double nameScale = growingHeading(name);

    // It waits one content width to the right, and at least wholly outside the part, where the desktop's narrow
    // column would leave its first words in view.
    Text &explanation =
        addExplanation({.x = std::max(device().width(), (partWidth + textWidth) / 2)}, band.explanation);
    // With room at its least, 160, the explanation is centred at 235, the pie starts at 275 with
    // radius 90, the labels stand at 405 and the score at 575, which makes the part 650 high.
    const double room = std::max(explanation.height(), lowestExplanation);
    explanation.setY(headingY + 70 + room / 2);

    // The pie first stands where the explanation will be, then makes way and settles between the two values.
    const double radius = room < 2 * fullRadius ? room / 2 + 10 : fullRadius;
    Pie &pie = addPie({0, headingY + 110 + room / 2}, radius);
    const double labelY = headingY + room + 160;
    addText({.x = -soloValueX, .y = labelY}, m_results.text("right"), {.size = 33});
    addValue({-soloValueX, labelY + valueBelowLabel}, soloValueBox, tally(run), {.size = 33});
    addText({.x = soloValueX, .y = labelY}, m_results.text("time"), {.size = 33});
    addValue({soloValueX, labelY + valueBelowLabel}, soloValueBox, timeText(run), {.size = 33});

    Text &score =
        addText({.y = labelY + 170, .scale = 0.85}, QString::number(run.score) + ' ' + m_results.text("points"),
                {.font = Font::Bold, .size = 45, .maxWidth = textWidth});

    // The scale, label height and radius are copied because they are locals of buildSolo(); the
    // nodes are captured by reference. The pie shrinks to radius 66 whatever it began with: from
    // 90 that is a scale of about 0.73, from 120 it is 0.55.
    m_opening = [=, this, &name, &pie, &score, &explanation] {
        name.animate({.scale = nameScale, .time = 400ms, .easing = Easing::OutBack});
        countUp(pie, m_results.result, [=, &pie, &score, &explanation] {
            pie.animate({.y = labelY + 50,
                         .scale = restingRadius / radius,
                         .time = 400ms,
                         .delay = 2000ms,
                         .easing = Easing::OutQuad});
            score.animate({.scale = 1, .time = 300ms, .delay = 2350ms, .easing = Easing::OutBack});
            explanation.animate({.x = 0, .time = 400ms, .delay = 2400ms, .easing = Easing::OutQuad});
        });
    };
    return score.y() + footRoom;
}

double Evaluation::buildPoll()
{
    const ResultValue band = bandOf(m_results.result);
    // Trimming drops the blank lines when the name or the explanation is missing.
    Text &text = addExplanation({}, (band.name + "\n\n" + band.explanation).trimmed());
    const double height = std::max(text.height(), lowestExplanation) + 2 * footRoom;
    text.setY(height / 2);
    return height;
}

double Evaluation::buildBattle(const QuizSession &opponent)
{
    Pie &own = addPlayer(m_results.result, -playerX);
    Pie &other = addPlayer(opponent, playerX);

    Text &verdict = addText({.y = headingY}, m_results.text(verdictKey(m_results.result, opponent, m_results.viewerId)),
                            {.font = Font::Bold, .size = 59});
    verdict.setX(-(device().width() + verdict.width()));
    const double verdictScale = growingHeading(verdict);

    // The opponent is a reference into the results, not to a local, so it still holds when the
    // opening runs.
    m_opening = [this, &own, &other, &opponent, &verdict, verdictScale] {
        countUp(other, opponent);
        countUp(own, m_results.result, [&own, &other, &verdict, verdictScale] {
            // Without a verdict the pies keep their place, as no heading needs the room.
            if (verdict.text().isEmpty())
                return;
            // Moving from 200 to 250 while the radius shrinks from 120 to 90 lowers the pies' top
            // edge from 80 to 160, which makes way for the verdict at 85.
            for (Pie *pie : {&own, &other})
                pie->animate({.y = battlePieRestingY, .scale = 0.75, .time = 200ms, .delay = 1500ms});
            verdict.animate({.x = 0, .scale = verdictScale, .time = 600ms, .delay = 2000ms, .easing = Easing::OutBack});
        });
    };
    return (m_results.quiz.poll ? nameY : battleScoreY + 15) + footRoom;
}

Pie &Evaluation::addPlayer(const QuizSession &run, double x)
{
    addText({.x = x, .y = nameY}, shortName(run.taker, m_results.viewerId, m_results.text("you")),
            {.size = 40, .maxWidth = 280});
    if (!m_results.quiz.poll) {
        addValue({x - 90, figuresY}, {95, 55}, tally(run), {.size = 31});
        addValue({x + 57.5, figuresY}, {160, 55}, timeText(run), {.size = 31});
        addText({.x = x, .y = scoreLabelY}, m_results.text("score"), {.size = 31});
        addValue({x, battleScoreY}, {250, 75}, QString::number(run.score), {.font = Font::Bold, .size = 45});
    }
    return addPie({x, battlePieY}, fullRadius);
}

Pie &Evaluation::addPie(QPointF place, double radius)
{
    auto &pie = add<Pie>({.x = place.x(), .y = place.y()}, m_ui,
                         PieStyle{.radius = radius,
                                  .wedge = color(StyleColor::Text),
                                  .background = color(StyleColor::Overlay),
                                  .center = color(StyleColor::BackgroundTop),
                                  .tinted = true});
    speakOnTouch(pie, m_ui, [&pie] { return pie.percentage(); });
    return pie;
}

Text &Evaluation::addText(const Placement &placement, const QString &text, TextStyle style)
{
    style.color = color(StyleColor::Text);
    return spoken(add<Text>(placement, text, style), m_ui);
}

Text &Evaluation::addExplanation(const Placement &placement, const QString &text)
{
    Text &explanation = addText(placement, text, {.size = 38, .width = textWidth, .align = Align::Center});
    // Has to happen before the callers read the height, as they place everything else by it.
    fitHeight(explanation, tallestExplanation);
    return explanation;
}

void Evaluation::addValue(QPointF place, QSizeF box, const QString &value, TextStyle style)
{
    const Placement placement{.x = place.x(), .y = place.y()};
    add<Rect>(placement, box.width(), box.height(), color(StyleColor::Overlay), 6);
    style.maxWidth = box.width() - 10;
    addText(placement, value, style);
}

void Evaluation::countUp(Pie &pie, const QuizSession &run, Action done)
{
    // The rate is a percentage: 75 becomes 270 degrees. It is read now and not after the delay;
    // the callback may be empty, as for the opponent's pie.
    after(pieDelay,
          [&pie, angle = run.correctnessRate * 360 / 100, done = std::move(done)] { pie.start(angle, done); });
}

} // namespace vindolo::finalscreen
