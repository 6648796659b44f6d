/*
 * Offers one wheel column whose rows follow m_choices entry for entry, so the selected row number
 * is the index that getClass reads.
 */
#include "components/mychannel/classPicker.h"

namespace vindolo {

namespace {
constexpr double buttonWidth = 710;
}

ClassSheet::ClassSheet(Group &parent, Ui &ui, Gui &gui)
    : PickerSheet(parent, ui, gui), m_column(content().add<PickerWheel>(wheelPlace(), ui).addColumn("classes"))
{
    addButton(device().centerX(), buttonWidth, ui.text("pick_class"), Sound::button2).released.connect(*this, [this] {
        sendDone();
    });
    setClasses({});
}

void ClassSheet::setClasses(const std::vector<ClassGroup> &classes)
{
    // Replacing the whole list puts "all" at row 0, so an empty input still leaves one choice;
    // untitled classes are dropped before rows and choices are paired.
    m_choices = {ClassGroup{.title = m_ui.text("all")}};
    std::ranges::copy_if(classes, std::back_inserter(m_choices),
                         [](const ClassGroup &each) { return !each.title.isEmpty(); });
    QStringList titles;
    for (const ClassGroup &choice : m_choices)
        titles << choice.title;
    m_column.setRows(titles);
}

} // namespace vindolo
