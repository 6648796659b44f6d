/*
 * Finds the wording for a key in a fixed table that has one row for each text and one column for
 * each language. A ResultTexts object holds no texts of its own, only the language code it was
 * built with. Its call operator looks for the row from the key and then picks the column from the
 * code, so one object serves all texts of one quiz.
 */
#include "data/languages/finalscreen.h"

namespace vindolo {

namespace {
// The pointers refer to string literals, which live as long as the program, so the table is
// constant data and nothing has to be built or freed.
struct Row {
    const char *key;
    const char *en;
    const char *da;
    const char *es;
};

// The keys are the link to the callers and are compared with case, so "Other" is found only with
// its capital. A new row needs a key of its own: with a duplicate, the upper row would hide the
// lower one.
constexpr Row table[] = {
    {"start_quiz", "Start quiz", "Start quiz", "Comenzar Quiz"},
    {"right", "Right", "Rigtige", "Correcto"},
    {"time", "Time", "Tid", "Tiempo"},
    {"points", "points", "point", "puntos"},
    {"rate_quiz", "Rate this quiz", "Bedøm denne quiz", "Clasifica este Quiz"},
    {"you_rated_quiz", "You rated this quiz", "Du har bedømt denne quiz", "Clasifica este Quiz"},
    {"read_more", "Read more", "Læs mere", "Leer más"},
    {"thankyou", "Thank you", "Tak", "Gracias"},
    {"thankyou_participating", "Thank you for entering", "Tak fordi din deltagelse", "Gracias"},
    {"hide", "Hide", "Skjul", "Esconder"},
    {"feedback", "Feedback", "Feedback", "Feedback"},
    {"feedback_msg", "Send a message or report errors to the author", "Send en besked eller rapportér fejl",
     "Enviar un mensaje al autor"},
    {"comment", "Comment", "Kommentar", "Comentario"},
    {"like_quiz", "Did you like my quiz?", "Kunne du lide min quiz?", "Comentario"},
    {"report_error", "Report errors", "Rapportér fejl", "Informa sobre los errores"},
    {"you", "You", "Dig", "Tú"},
    {"score", "Score", "Score", "Score"},
    {"you_win", "You win!", "Du vandt!", "¡Ganastes!"},
    {"you_lose", "You lose!", "Du tabte!", "¡Perdistes!"},
    {"draw", "It's a draw!", "Det blev uafgjort!", "¡Empataste!"},
    {"participate", "Enter", "Deltag", "Enviar"},
    {"enter_competition", "Enter the competition", "Deltag i konkurrencen", "Entrar en la competición"},
    {"entered_competition", "You entered the competition", "Du deltager i konkurrencen", ""},
    {"email", "Email", "Email", "E-mail"},
    {"first_name", "First name", "Fornavn", "Nombre"},
    {"last_name", "Last name", "Efternavn", "Apellidos"},
    {"mobile_number", "Mobile number", "Mobil nummer", "Número de teléfono"},
    {"title", "Title", "Titel", "Título"},
    {"terms", "I accept terms and conditions", "Jeg accepterer vilkår og betingelser",
     "Al participar en este concurso la aceptación de sus términos y condiciones. Leer más."},
    {"terms2", "By entering this competition you accept its terms and conditions. Read more.",
     "Ved at deltage i denne konkurrence accepterer du dens vilkår og betingelser. Læs mere.", ""},
    {"offensive", "Offensive material", "Krænkende materiale", "Material ofensivo"},
    {"copyright", "Copyright violation", "Krænkelse af ophavsrettigheder", "Violación del copyright"},
    {"wrong_facts", "Wrong facts", "Forkerte fakta", "Hechos erróneos"},
    {"wrong_category", "Wrong category", "Forkert kategori", "Categoría equivocada"},
    {"spam", "Spam", "Spam", "Spam"},
    {"Other", "Other", "Andet", "Otro"},
};
} // namespace

// The language code must match exactly. For "draw", "da" gives "Det blev uafgjort!" and "es" gives
// "¡Empataste!", while "fr", "DA" or "da-DK" gives "It's a draw!".
QString ResultTexts::operator()(const QString &key) const
{
    for (const Row &row : table) {
        if (key == row.key)
            return m_languageCode == "da" ? row.da : m_languageCode == "es" ? row.es : row.en;
    }
    return {};
}

} // namespace vindolo
