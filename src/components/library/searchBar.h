// The dark bar under the library's header: the tabs with the sort order, and the search field. On phones the two
// lie a screen apart and slide; on tablets they share the bar.
#pragma once

#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "library/ui.h"

namespace vindolo {

class SearchBar : public Group {
public:
    enum class Control { Search, Close, Clear };

    /// School users get three tabs, everybody else one.
    SearchBar(Group &parent, Ui &ui, bool isSchool);

    /// Where the bar ends.
    double bottom() const;
    TextInput &field() const { return *m_field; }

    /// Shows the sort order, which is named like its icon and its text.
    void setSort(const QString &name);
    /// Paints one tab green, or none.
    void highlight(std::optional<int> tab);
    void setLabels();
    /// Slides the field in or out; on tablets it is always there, and `done` follows at once.
    void setOpen(bool open, bool animated, Action done = {});

    Signal<int> tabPressed;
    Signal<int> tabReleased;
    Signal<> controlPressed;
    Signal<Control> controlReleased;

private:
    double buildTabs(bool isSchool, double room);
    void buildField(double left, double right);
    void addControl(Control control, double x, const QString &frame);

    Ui &m_ui;
    Group &m_row;
    std::vector<Button *> m_tabs;
    Image *m_sortIcon = nullptr;
    Text *m_sortLabel = nullptr;
    TextInput *m_field = nullptr;
};

} // namespace vindolo
