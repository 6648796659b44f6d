// The drop-down of the class tab: a teacher's classes.
#pragma once

#include "components/library/tags.h"
#include "data/user.h"

namespace vindolo {

namespace ws {
class Client;
}

class ClassDropDown : public DropDown {
public:
    /// Asks for the classes at once.
    ClassDropDown(Group &parent, Ui &ui, ws::Client &client);

    void setDefault();
    const std::optional<ClassGroup> &getSelected() const { return m_selected; }

    Signal<> picked;

private:
    std::vector<ClassGroup> m_classes;
    std::optional<ClassGroup> m_selected;
};

} // namespace vindolo
