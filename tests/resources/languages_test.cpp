// The translation files: the same keys in every language, blanks where texts are joined, and captions that fit.

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Reads the whole file as bytes. An unopened file fails the expectation but does not stop the
// test, since a function that returns a value cannot use ASSERT; the caller then goes on with
// empty bytes, which parse to an empty object.
QByteArray fileOf(const QString &code)
{
    QFile file(VINDOLO_RESOURCE_DIR "/languages/" + code + ".json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// A place where single-line texts stand, in units of the design area.
struct Room {
    QFont::Weight weight;
    // In pixels, as it is passed to setPixelSize, so that it shares its unit with the width.
    int size;
    int width;
    // Exactly one blank may stand between two keys: a double one would split off an empty key,
    // which the test would look up in vain. Literals that continue on the next line therefore end
    // with a blank.
    QString keys; // separated by blanks
    // Rows name a size of their own only for German or Spanish texts that need one. By position
    // German comes first, so a single trailing 26 changes German and leaves Spanish at the common
    // size.
    int germanSize = size;
    int spanishSize = size;
};

// A key is listed once for each place where it has to fit: "share" is measured at 35 pixels
// against 224 and 210, and in bold at 65 against 295.
const std::vector<Room> rooms = {
    // The frame: bar buttons, step tabs, headlines and the side menu.
    {QFont::Normal, 35, 224,
     "answers back btn_battle copy_link delete done edit enter hybrid interval language next prev publish questions "
     "quizzes remove save send settings share standard stats styles submit"},
    {QFont::Normal, 35, 210, "start questions share"},
    {.weight = QFont::Thin,
     .size = 60,
     .width = 510,
     .keys = "battle battle_quiz change_login competition feedback friends my_quizzes notifications profile "
             "quiz_library quiz_sessions quiz_stats set_geo_tag settings share_quiz styles tutorial update_picture",
     .spanishSize = 50},
    {QFont::Light, 42, 410,
     "create_quiz friends my_quizzes notifications profile quiz_library quiz_sessions teacher_forum"},
    // The library and its cards.
    {QFont::Light, 35, 190, "library_tab_class library_tab_public library_tab_school"},
    {QFont::Bold, 48, 400, "tab_featured tab_friends tab_popular tab_recent"},
    {QFont::Bold, 45, 760, "no_notifications_found no_quizzes_found"},
    {QFont::Bold, 65, 295, "edit play publish share", 59, 59},
    {QFont::Bold, 55, 295,
     "published published_label_channel published_label_group published_label_parent published_label_private "
     "published_label_public"},
    {QFont::Bold, 25, 270, "click_to_unpublish"},
    {QFont::Bold, 40, 140, "test"},
    // Friends and notifications.
    {QFont::Bold, 29, 132, "btn_battle btn_invite btn_share btn_view sent"},
    {QFont::Bold, 29, 132, "battle_btn cancel play reply send write", 26},
    {QFont::Light, 37, 760, "battle_quiz_with_friends share_quiz_with_friends"},
    // Statistics, profile and settings.
    {QFont::Light, 30, 190, "average completed correctness quizzes started time"},
    {QFont::Normal, 34, 500,
     "average_correctness_rate average_session_time created_quizzes_average_rating created_quizzes_count "
     "nb_of_battles nb_of_battles_won quizzes_taken"},
    {QFont::Light, 37, 570, "change_email_password reset_avatar update_avatar_picture"},
    {QFont::Normal, 40, 490, "instant_validation language question_order shuffle_answers stay_signed_in voice_over",
     35},
    {QFont::Normal, 35, 165, "off on ordered random", 30},
    // The editor.
    {QFont::Normal, 35, 270, "camera google icons library"},
    {QFont::Normal, 37, 540, "photo_credit placeholder_link_more_info placeholder_question_explanation"},
    {QFont::Normal, 45, 760, "create_answers_here create_question_here create_quiz_card"},
    {QFont::Normal, 40, 760, "choose_answer_template hold_down_to_record"},
};

class Translations : public testing::TestWithParam<const char *> {
protected:
    // Has to stay above m_texts, whose initialiser reads it; members are initialised in the order
    // of their declaration.
    const QString m_code = GetParam();
    const QJsonObject m_texts = QJsonDocument::fromJson(fileOf(m_code)).object();
};

} // namespace

TEST_P(Translations, HaveTheKeysOfEnglish)
{
    const QJsonObject english = QJsonDocument::fromJson(fileOf("en")).object();
    // Malformed JSON parses to an empty object. In the run for "en" both sides would then be
    // empty, and the loops would pass without checking a key.
    ASSERT_FALSE(english.isEmpty());
    for (const QString &key : english.keys())
        EXPECT_TRUE(m_texts[key].isString()) << "missing: " << qPrintable(key);
    for (const QString &key : m_texts.keys())
        EXPECT_TRUE(english.contains(key)) << "not in English: " << qPrintable(key);
}

// The decoder would silently drop one of two equal keys, which a merge easily leaves behind.
TEST_P(Translations, ListEachKeyOnceAndInOrder)
{
    QByteArray previous;
    for (const QByteArray &line : fileOf(m_code).split('\n')) {
        if (!line.contains('"'))
            continue;
        // The text between the first two quotes of a line, so the file must keep one entry to a
        // line.
        const QByteArray key = line.split('"')[1];
        // Strictly less, so an equal key fails as well as a misplaced one. The order is that of
        // the bytes: "share" comes before "share_quiz", and capitals come before small letters.
        EXPECT_LT(previous.toStdString(), key.toStdString());
        previous = key;
    }
}

TEST_P(Translations, CarryABlankExactlyWhereTheyAreJoinedWithoutOne)
{
    const QSet<QString> followedDirectly = {"date_from", "date_to", "share_message", "time_for"};
    for (const QString &key : m_texts.keys()) {
        const QString text = m_texts[key].toString();
        if (key == "time_for" && text.isEmpty())
            continue; // "3 days ago" has no word before the number
        SCOPED_TRACE(qPrintable(key));
        EXPECT_FALSE(text.isEmpty());
        // Works both ways: these keys must end with a blank, and the others must not.
        EXPECT_EQ(text.endsWith(' '), followedDirectly.contains(key));
        EXPECT_EQ(text.startsWith(' '), key == "email_subject");
    }
}

TEST_P(Translations, FitTheirPlaces)
{
    // Counts the three arguments before the null pointer. QGuiApplication keeps references to argc
    // and argv, so both are declared before it and outlive it.
    int argc = 3;
    const char *argv[] = {"tests", "-platform", "offscreen", nullptr};
    std::optional<QGuiApplication> fontProvider;
    // Fonts need a QGuiApplication, but a process may hold just one application object, so an
    // existing one is used.
    if (!QCoreApplication::instance())
        fontProvider.emplace(argc, const_cast<char **>(argv));

    for (const Room &room : rooms) {
        QFont font("Roboto");
        font.setWeight(room.weight);
        font.setPixelSize(m_code == "de" ? room.germanSize : m_code == "es" ? room.spanishSize : room.size);
        // Qt silently substitutes a font that it cannot find, and the widths would then be those
        // of other letters. QFontInfo tells which family was really matched.
        ASSERT_TRUE(QFontInfo(font).family().startsWith("Roboto")) << "the font is not installed";
        for (const QString &key : room.keys.split(' ')) {
            SCOPED_TRACE(qPrintable(key));
            // A missing key would give an empty text of width 0, which fits everywhere.
            EXPECT_TRUE(m_texts.contains(key));
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(m_texts[key].toString()), room.width);
        }
    }
}

// The language code becomes the end of the test's name, as in
// Language/Translations.FitTheirPlaces/de, so that one language can be filtered.
INSTANTIATE_TEST_SUITE_P(Language, Translations, testing::Values("da", "en", "es", "de"),
                         [](const auto &instance) { return std::string(instance.param); });
