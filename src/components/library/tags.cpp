/*
 * Shows a word cloud and has it filled by whatever the tag service answers. Both kinds of request
 * go through the same m_request, released before each new one, so that an answer to an earlier
 * text does not overwrite a later one.
 */
#include "components/library/tags.h"

#include "library/utils.h"
#include "ws/tags.h"

namespace vindolo {

namespace {
auto fillerOf(ListView &cloud)
{
    return [&cloud](const std::vector<TagSuggestion> &tags) {
        QStringList labels;
        for (const TagSuggestion &tag : tags)
            labels += tag.label();
        cloud.create(labels);
    };
}
} // namespace

DropDown::DropDown(Group &parent, Ui &ui, CloudStyle::Mode mode)
    : Group(parent), m_cloud(add<ListView>({.y = 30}, ui, CloudStyle{.isLocked = true, .mode = mode}))
{
    setAlpha(0);
}

void DropDown::activate()
{
    m_isActive = true;
    // A fade begun by clear() may still be running and would pull the alpha back to 0.
    stopAnimations();
    setAlpha(1);
}

void DropDown::clear()
{
    // The exchange makes a repeated call do nothing, so the fade starts once per activation.
    if (std::exchange(m_isActive, false))
        fadeTo(0, 100ms);
}

TagDropDown::TagDropDown(Group &parent, Ui &ui, ws::Tags &tags)
    : DropDown(parent, ui, CloudStyle::Mode::Tags), m_tags(tags)
{
    m_cloud.picked.connect(*this, [this](const QString &tag, int) { picked.emit(QString(tag)); });
}

void TagDropDown::setDefault(bool force)
{
    activate();
    m_request.release(); // a late answer to earlier letters must not replace a newer one
    m_tags.getDefault({}, force, m_request, fillerOf(m_cloud));
}

void TagDropDown::suggest(const QString &text)
{
    if (utils::isBlank(text))
        return setDefault(false);
    activate();
    m_request.release();
    m_tags.getSuggestions(text, m_request, fillerOf(m_cloud));
}

} // namespace vindolo
