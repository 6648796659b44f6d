// The class sheet: one of a teacher's classes, or all of them.
#pragma once

#include "components/mychannel/pickerSheet.h"
#include "data/user.h"
#include "library/pickerWheel.h"

namespace vindolo {

class ClassSheet : public PickerSheet {
public:
    ClassSheet(Group &parent, Ui &ui, Gui &gui);

    /// Offers these after "all", which is chosen at first.
    void setClasses(const std::vector<ClassGroup> &classes);
    bool hasClasses() const { return m_choices.size() > 1; }
    /// "All" has no id.
    const ClassGroup &getClass() const { return m_choices.at(std::size_t(m_column.selected())); }

private:
    WheelColumn &m_column;
    std::vector<ClassGroup> m_choices;
};

} // namespace vindolo
