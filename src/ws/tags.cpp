/*
 * Offers tags to choose from, either out of the school curriculum or from the web service, which
 * is asked without a token. Replies are decoded here, so an unreadable one ends without a
 * callback.
 */
#include "ws/tags.h"

#include "data/schooltags.h"
#include "ws/frame.h"

namespace vindolo::ws {

using TagList = std::vector<TagSuggestion>;

QString Tags::tagLanguage() const
{
    const auto &quiz = m_frame.storage.currentQuizData;
    return quiz && !quiz->languageCode.isEmpty() ? quiz->languageCode : m_frame.ui.language.tagsCode();
}

void Tags::getDefault(const QStringList &selected, bool force, Owner &owner, const Listed &done)
{
    if (m_frame.storage.user().usesSchoolLogin() && !force) {
        TagList step;
        for (const QString &name : schooltags::get(selected))
            step.push_back({.name = name});
        return tell(done, step);
    }

    const QString language = tagLanguage();
    // One language is cached at a time, so a change from de to en fetches a new list that replaces
    // the old. force does not bypass this.
    if (m_cached && m_cached->language == language)
        return tell(done, m_cached->list);
    m_frame.get("categories.json")
        .query("language_code", language)
        .anonymous()
        .exchange(owner, [=, this](const HttpResponse &response) {
            const auto list = decoded<TagList>(response.json());
            if (!list)
                return;
            // A readable list is passed on whatever its status, but kept only after a success,
            // under the language it was requested for.
            if (isSuccess(response))
                m_cached = Categories{language, *list};
            tell(done, *list);
        });
}

void Tags::getSuggestions(const QString &text, Owner &owner, const Listed &done)
{
    m_frame.get("tags/suggest.json")
        .query("q", text)
        .query("language_code", tagLanguage())
        .anonymous()
        .exchange(owner, [done](const HttpResponse &response) {
            if (const auto list = decoded<TagList>(response.json()))
                tell(done, *list);
        });
}

} // namespace vindolo::ws
