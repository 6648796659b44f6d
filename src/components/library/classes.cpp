/*
 * Fetches the classes on construction, lists their titles in the cloud on `setDefault`, and keeps
 * the picked one; after a failed request the list stays empty.
 */
#include "components/library/classes.h"

#include "ws/client.h"

namespace vindolo {

ClassDropDown::ClassDropDown(Group &parent, Ui &ui, ws::Client &client)
    : DropDown(parent, ui, CloudStyle::Mode::Classes)
{
    client.channel.getGroups(*this, [this](const std::optional<std::vector<ClassGroup>> &classes) {
        if (classes)
            m_classes = *classes;
    });
    m_cloud.picked.connect(*this, [this](const QString &, int index) {
        // The index fits because `setDefault` lists the titles in the order of `m_classes`.
        m_selected = m_classes.at(std::size_t(index));
        picked.emit();
    });
}

void ClassDropDown::setDefault()
{
    activate();
    QStringList titles;
    for (const ClassGroup &group : m_classes)
        titles += group.title;
    m_cloud.create(titles);
}

} // namespace vindolo
