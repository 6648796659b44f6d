/*
 * Judges whether an explanation holds anything and tidies its link for storing.
 */
#include "components/editor/explanation.h"

#include "library/utils.h"

namespace vindolo {

bool isCompleted(const ExplanationInfo &info)
{
    // The joined text is blank only if all three parts are.
    return !utils::isBlank(info.linkTitle + info.linkUrl + info.explanation);
}

ExplanationInfo tidied(ExplanationInfo typed, const QString &languageCode)
{
    if (utils::isBlank(typed.linkUrl))
        return {.explanation = typed.explanation};
    // Trimming comes first, or leading spaces would end up behind the added scheme.
    typed.linkUrl = typed.linkUrl.trimmed();
    if (!typed.linkUrl.contains("http://") && !typed.linkUrl.contains("https://"))
        typed.linkUrl.prepend("http://");
    if (utils::isBlank(typed.linkTitle)) {
        const QMap<QString, QString> titles{{"da", "Læs mere"}, {"de", "Weiterlesen"}, {"es", "Leer más"}};
        // Other languages get the English title.
        typed.linkTitle = titles.value(languageCode, "Read more");
    }
    return typed;
}

} // namespace vindolo
