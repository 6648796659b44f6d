/*
 * Composes the subject and body of an invitation from a table of wordings, the sender and the
 * settings. The language picks the wording, and the wording's own code goes into the store links,
 * so a language other than Danish gets English text and "en" links. The HTML flag decides together
 * on escaping, on store links or a plain site address, and on the line break.
 */
#include "data/emailInvites.h"

#include "engine/net/address.h"

#include <QUrl>

namespace vindolo::emailInvites {

namespace {
// Both wordings fill these fields by position, so a new field needs its text at the same place in
// each. Values are appended directly, so a text that is followed by one ends in its own blank, and
// the subject, which follows the name, begins with one.
struct Wording {
    const char *code;
    const char *subject;
    const char *greeting;
    const char *invitation;
    const char *login;
    const char *links;
    const char *download;
    const char *otherwise;
    const char *quiz;
    const char *library;
};

constexpr Wording english{"en",
                          " invites you to join Vindolo",
                          "Hi! %1 tried to send you a quiz, but you don't seem to use Vindolo yet.",
                          "Come and quiz with us at Vindolo!",
                          "This is my username: ",
                          "Get Vindolo here: ",
                          "Vindolo comes as an iOS app, an Android app and a Mac app. Download yours at ",
                          "Or",
                          "Take the quiz here: ",
                          "Find lots of quizzes here: "};
constexpr Wording danish{"da",
                         " har sendt dig en quiz",
                         "Hej! %1 har prøvet at sende dig en quiz, men du bruger vist ikke Vindolo endnu.",
                         "Kom og quiz med på Vindolo!",
                         "Her er mit brugernavn: ",
                         "Hent Vindolo her: ",
                         "Vindolo findes som iOS app, Android app og Mac app. Hent din på ",
                         "Eller",
                         "Tag quizzen her: ",
                         "Tag quizzer her: "};

// The first of each pair is the key in the settings, the second the text of the link.
constexpr std::array editions{std::pair("iosStore", "iOS app"), std::pair("androidStore", "Android app"),
                              std::pair("macStore", "Mac app")};

QString storeLinks(const Settings &settings, const QString &language)
{
    QStringList links;
    for (const auto &[setting, label] : editions) {
        const QString store = settings.value(setting);
        // An edition without a store address still gets its link, which then leads to the web site
        // and carries no language.
        const QString address = store.isEmpty() ? settings.value("webSite") : withQuery(store, {{"l", language}});
        // Both places are filled in one call, so a "%2F" inside the address is not taken for the
        // second place. Escaping turns the "&" of a query into "&amp;", as an attribute needs.
        links += QString("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), label);
    }
    return links.join(", ");
}
} // namespace

InvitationMail get(const User &sender, const Invitation &invitation, const Settings &settings)
{
    // The match is exact: only "da" gives Danish, and an empty language gives English.
    const Wording &words = invitation.language == danish.code ? danish : english;
    const bool isHtml = invitation.isHtml;
    // Names and ids may hold "<" or "&", which HTML would read as markup; in plain text the
    // escapes themselves would show.
    const auto safe = [isHtml](const QString &text) { return isHtml ? text.toHtmlEscaped() : text; };
    const QString name = sender.displayName.isEmpty() ? sender.username : sender.displayName;
    const QString login = safe(sender.usesSocialNetwork() ? sender.email : sender.username);
    // The authority is the host, with its port if there is one, and without scheme or path.
    const QString host = QUrl(settings.value("webSite")).authority();
    // Both parts are needed for the address of a quiz; with only one of them the mail points to
    // the library.
    const bool hasQuiz = !invitation.channel.isEmpty() && !invitation.quizId.isEmpty();

    // Each empty entry becomes a blank line once the lines are joined.
    const QStringList lines{QString(words.greeting).arg(safe(name)),
                            QString(),
                            words.invitation,
                            words.login + (isHtml ? "<b>" + login + "</b>" : login),
                            QString(),
                            isHtml ? words.links + storeLinks(settings, words.code) : words.download + host,
                            QString(),
                            words.otherwise,
                            QString(),
                            hasQuiz ? words.quiz + safe(host + "/quiz/" + invitation.channel + '/' + invitation.quizId)
                                    : words.library + host + "/quizlibrary"};
    // The subject is plain text even for an HTML mail, so it takes the name without escaping.
    return {name + words.subject, lines.join(isHtml ? "<br>" : "\n")};
}

} // namespace vindolo::emailInvites
