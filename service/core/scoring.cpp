/*
 * Turns a run's tally into a percentage and a score, and finds the text that goes with the
 * percentage. A quiz's own bands take precedence over the stock ones, which are built in the
 * quiz's language. Nothing here keeps state or touches the database.
 */
#include "core/scoring.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vindolo::service {
namespace {

constexpr double topScore = 1'000'000;
// At this pace a perfect run has lost its whole bonus of 500000 at a time of 100000.
constexpr double pointsPerMillisecond = 5;

/// Each stock band runs from its start to just below the next one's.
constexpr std::array bandStarts{0, 25, 50, 75, 100, 101};

struct BandText {
    const char *name;
    const char *explanation;
};

// There is one band fewer than there are starts, because the final 101 only marks where the last
// band ends.
struct StockTexts {
    const char *language;
    BandText poll;
    std::array<BandText, bandStarts.size() - 1> bands;
};

constexpr StockTexts stockTexts[] = {
    {"en",
     {"Thank you!", "Your answers have been counted."},
     {{{"Just warming up", "That was a tough one. Look through the answers and have another go."},
       {"Getting there", "You know a thing or two. One more round and you will know more."},
       {"Well played", "You got at least half of them right. The top is within reach."},
       {"Excellent", "Very nearly perfect. Can your friends keep up?"},
       {"Flawless!", "Every single answer was right. Time to challenge a friend."}}}},
    {"da",
     {"Tak!", "Dine svar er talt med."},
     {{{"Bare opvarmning", "Den var svær. Kig svarene igennem, og prøv igen."},
       {"Godt på vej", "Du ved en del. Én runde mere, så ved du endnu mere."},
       {"Godt spillet", "Du havde mindst halvdelen rigtige. Toppen er inden for rækkevidde."},
       {"Fremragende", "Tæt på perfekt. Kan dine venner følge med?"},
       {"Fejlfrit!", "Alle svar var rigtige. Så er det tid til at udfordre en ven."}}}},
    {"de",
     {"Danke!", "Deine Antworten wurden gezählt."},
     {{{"Nur zum Aufwärmen", "Das war knifflig. Sieh dir die Antworten an und versuch es noch einmal."},
       {"Auf gutem Weg", "Du weißt schon einiges. Noch eine Runde, und du weißt mehr."},
       {"Gut gespielt", "Mindestens die Hälfte war richtig. Die Spitze ist in Reichweite."},
       {"Ausgezeichnet", "Fast perfekt. Können deine Freunde mithalten?"},
       {"Fehlerfrei!", "Jede Antwort war richtig. Zeit, jemanden herauszufordern."}}}},
    {"es",
     {"¡Gracias!", "Tus respuestas ya se han contado."},
     {{{"Solo calentando", "Era difícil. Repasa las respuestas e inténtalo de nuevo."},
       {"Por buen camino", "Ya sabes unas cuantas cosas. Una ronda más y sabrás más."},
       {"Bien jugado", "Has acertado al menos la mitad. La cima está a tu alcance."},
       {"Excelente", "Casi perfecto. ¿Podrán seguirte tus amigos?"},
       {"¡Impecable!", "Has acertado todas. Es hora de retar a alguien."}}}},
};

const StockTexts &textsIn(const QString &language)
{
    for (const StockTexts &texts : stockTexts) {
        if (language == QLatin1String(texts.language))
            return texts;
    }
    // English stands in for any language not listed, and also for a code with a region such as
    // "de-AT", since codes are compared whole.
    return stockTexts[0];
}

QJsonObject band(const BandText &text, int from, int to)
{
    return {{"name", text.name}, {"explanation", text.explanation}, {"from", from}, {"to", to}};
}

} // namespace

int correctnessRate(const Tally &tally)
{
    // Adding half the divisor rounds to the nearest whole number: 2 of 3 gives 403 / 6, which is
    // 67.
    return tally.inputs == 0 ? 0 : int((200 * tally.correct + tally.inputs) / (2 * tally.inputs));
}

int score(const Tally &tally)
{
    if (tally.inputs == 0)
        return 0;
    // Multiplying first keeps a perfect run at exactly half the top score, whatever the number of questions.
    const double base = topScore / 2 * double(tally.correct) / double(tally.inputs);
    // The bonus starts as high as the base and shrinks with time, but never below zero. With 3 of
    // 4 right and a time of 20000, the base is 375000, the bonus 275000 and the score 650000.
    const double bonus = std::clamp(base - pointsPerMillisecond * tally.time, 0.0, topScore / 2);
    return int(std::floor(std::clamp(base + bonus, 0.0, topScore)));
}

QJsonArray resultBands(const Row &quiz)
{
    if (quiz.has("result_values"))
        return quiz["result_values"].toArray();
    const StockTexts &texts = textsIn(quiz.text("language_code"));
    // A poll has no right answers to grade, so a single band from 0 to 100 takes every rate.
    if (quiz.flag("poll"))
        return {band(texts.poll, bandStarts.front(), bandStarts.back() - 1)};
    QJsonArray bands;
    for (std::size_t i = 0; i < texts.bands.size(); ++i)
        bands.append(band(texts.bands[i], bandStarts[i], bandStarts[i + 1] - 1));
    return bands;
}

QJsonObject bandFor(int rate, const QJsonArray &bands)
{
    // Both ends belong to a band, and where a quiz's own bands overlap the first one wins. A rate
    // that falls between them gets the empty texts below, without `from` and `to`.
    for (const QJsonValue candidate : bands) {
        if (candidate["from"].toDouble() <= rate && rate <= candidate["to"].toDouble())
            return candidate.toObject();
    }
    return {{"name", ""}, {"explanation", ""}};
}

} // namespace vindolo::service
