/*
 * Loads the texts of one interface language from a JSON resource into a hash that the text lookups
 * read, and separately maps a fixed table of quiz languages between position, name and code. The
 * constructor and every later switch go through set, which replaces the whole hash. The quiz
 * language lookups are static and go by position in the table, independent of the interface
 * language.
 */
#include "library/language.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace vindolo {

namespace {
struct QuizLanguage {
    const char *name;
    const char *code; // as the web service stores them, which is not always the usual code
};

// Positions in this table are the indexes that callers pass and receive, and getList gives the
// names in the same order. Inserting or moving a row changes the meaning of every index behind it.
constexpr auto quizLanguages = std::to_array<QuizLanguage>({
    {"Arabic", "ar"},     {"Bulgarian", "bg"},  {"Chinese", "zh"},    {"Czech", "cs"},    {"Danish", "da"},
    {"Dutch", "nl"},      {"English", "en"},    {"Faroese", "fo"},    {"Farsi", "fa"},    {"Finnish", "fi"},
    {"French", "fr"},     {"German", "de"},     {"Greek", "el"},      {"Hebrew", "he"},   {"Hindi", "hi"},
    {"Hungarian", "hu"},  {"Indonesian", "in"}, {"Italian", "it"},    {"Japanese", "jp"}, {"Korean", "ko"},
    {"Malay", "mu"},      {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"},
    {"Spanish", "es"},    {"Swedish", "se"},    {"Thai", "th"},       {"Turkish", "tr"},  {"Urdu", "ur"},
    {"Vietnamese", "vi"},
});
// Counted from 0, with Arabic at 0 and Dutch at 5. It must move along with the English row, since
// every fallback lands here.
constexpr int english = 6;

const QuizLanguage &quizLanguageAt(int index)
{
    return quizLanguages.at(index >= 0 && index < std::ssize(quizLanguages) ? index : english);
}
} // namespace

Language::Language(const Files &files, const QString &preferred) : m_files(files)
{
    set(preferred);
}

void Language::set(const QString &code)
{
    if (!code.isEmpty()) // a device may prefer any language, and all but ours mean English
        m_code = supported().contains(code) ? code : "en";
    const auto read = [this](const QString &language) {
        return QJsonDocument::fromJson(m_files.read(inResources("languages/" + language + ".json")).value_or(""))
            .object();
    };
    QJsonObject table = read(m_code);
    // A missing or malformed file yields an empty object. The English texts then fill in, while
    // m_code keeps the chosen language.
    if (table.isEmpty())
        table = read("en");
    m_ui.clear();
    for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry)
        m_ui.insert(entry.key(), entry.value().toString());
}

QString Language::text(const QString &key) const
{
    // Reports the gap but still returns, with an empty string as the text.
    if (!m_ui.contains(key))
        missing.emit(key);
    return m_ui.value(key);
}

QStringList Language::getList()
{
    QStringList names;
    for (const QuizLanguage &language : quizLanguages)
        names += language.name;
    return names;
}

QString Language::getCodeFromIndex(int index)
{
    return quizLanguageAt(index).code;
}

QString Language::getLanguageFromCode(const QString &code)
{
    return quizLanguageAt(getIndexFromCode(code)).name;
}

// Compares exactly: "jp" gives 18, while "ja" is not in the table and gives 6, the same answer as
// "en".
int Language::getIndexFromCode(const QString &code)
{
    const auto *found =
        std::ranges::find_if(quizLanguages, [&](const QuizLanguage &each) { return code == each.code; });
    return found == quizLanguages.end() ? english : int(found - quizLanguages.begin());
}

} // namespace vindolo
