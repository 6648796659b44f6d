/*
 * Compares texts only after normalising them, so "a b" is refused once "ab" is in the list, while
 * "Ab" counts as another tag.
 */
#include "components/new/tagList.h"

#include "components/new/listView.h"
#include "library/utils.h"

namespace vindolo {

bool addTag(QStringList &tags, const QString &text)
{
    const QString tag = normalisedTag(text);
    if (utils::isBlank(tag) || tags.contains(tag) || tags.size() >= mostTags)
        return false;
    tags.append(tag);
    return true;
}

QString tagSummary(const QStringList &tags, qsizetype bytes)
{
    return cutWithDots('#' + tags.join(", #"), bytes);
}

} // namespace vindolo
