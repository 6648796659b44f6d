/*
 * Offers category names and tag suggestions, and replaces the stored tags of a quiz. `assign`
 * stores each word both case-folded and as written; `suggestions` searches the folded form and
 * shows the written one, so both must fold in the same way. Stock categories fill the places that
 * used tags leave free.
 */
#include "api/tags.h"

namespace vindolo::service::api::tags {
namespace {

constexpr int maxSuggestions = 10;
constexpr qsizetype maxTags = 20;

// The names are split at the commas, so none may contain one. The "en" entry must stay, because
// `categoriesIn` falls back on it by calling itself and would not end without it.
constexpr std::pair<const char *, const char *> stockCategories[] = {
    {"en", "Animals,Art,Film,Food,Games,Geography,History,Language,Literature,Maths,Music,Nature,Science,Space,Sport,"
           "Technology"},
    {"da", "Dyr,Film,Geografi,Historie,Kunst,Litteratur,Mad,Matematik,Musik,Natur,Rummet,Spil,Sport,Sprog,Teknologi,"
           "Videnskab"},
    {"de", "Essen,Film,Geografie,Geschichte,Kunst,Literatur,Mathematik,Musik,Natur,Spiele,Sport,Sprache,Technik,Tiere,"
           "Weltraum,Wissenschaft"},
    {"es", "Animales,Arte,Ciencia,Cine,Comida,Deporte,Espacio,Geografía,Historia,Idiomas,Juegos,Literatura,Matemáticas,"
           "Música,Naturaleza,Tecnología"},
};

QStringList categoriesIn(const QString &language)
{
    for (const auto &[code, names] : stockCategories) {
        if (language == QLatin1String(code))
            return QString(names).split(',');
    }
    return categoriesIn("en");
}

QJsonArray recordsOf(const QStringList &words, const QString &key)
{
    QJsonArray records;
    for (const QString &word : words)
        records.append(QJsonObject{{key, word}});
    return records;
}

} // namespace

QJsonValue categories(Call &call)
{
    return recordsOf(categoriesIn(call.query().value("language_code")), "name");
}

QJsonValue suggestions(Call &call)
{
    // Folded like the stored tags. The query takes the range from `start` up to `start` followed
    // by the highest code point, which is a prefix search without wildcards: "ma" finds "maths".
    const QString start = call.query().value("q").trimmed().toCaseFolded();
    const QString language = call.query().value("language_code");
    QStringList words;
    // Anyone may ask, so only public quizzes contribute.
    for (const Row &used : call.db().rows(R"(
             SELECT min(tag) AS tag FROM quiz_tags CROSS JOIN quizzes ON _id = quiz_id
             WHERE folded >= ?1 AND folded < ?1 || char(1114111) AND visibility = 'public' AND ?2 IN (language_code, '')
             GROUP BY folded ORDER BY count(*) DESC, folded LIMIT ?3)",
                                          {start, language, maxSuggestions}))
        words.append(used.text("tag"));
    // Used tags keep their place in front. If "music" is there already, "Music" is not added.
    // Eight tags and five further categories are cut to ten words at the end.
    for (const QString &category : categoriesIn(language)) {
        if (category.toCaseFolded().startsWith(start) && !words.contains(category, Qt::CaseInsensitive))
            words.append(category);
    }
    return recordsOf(words.mid(0, maxSuggestions), "text");
}

// Checks the number before deleting, so a refusal here leaves the old tags alone. The list
// returned is the one given, even where OR IGNORE passes over a row.
QJsonArray assign(Call &call, const QString &quizId, const QStringList &words)
{
    if (words.size() > maxTags)
        throw Refusal::malformed(QString("A quiz has at most %1 tags.").arg(maxTags));
    call.db().run("DELETE FROM quiz_tags WHERE quiz_id = ?", {quizId});
    for (const QString &word : words)
        call.db().run("INSERT OR IGNORE INTO quiz_tags VALUES (?, ?, ?)", {quizId, word.toCaseFolded(), word});
    return QJsonArray::fromStringList(words);
}

} // namespace vindolo::service::api::tags
