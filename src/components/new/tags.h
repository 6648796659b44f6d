// The tag entry panel. Closed, it is a button at the foot of the front page that shows the quiz's tags; open, it covers
// the page with an input line, the chosen tags and a cloud of proposals.
#pragma once

#include "components/new/listView.h"
#include "data/styleSheet.h"
#include "engine/native/textInput.h"
#include "ws/tags.h"

namespace vindolo {

class TagsPanel : public Group {
public:
    /// A school user climbs through the curriculum's tags, a step for each choice.
    TagsPanel(Group &parent, Ui &ui, ws::Tags &requests, const StyleSheet &sheet, bool isSchoolUser, QStringList tags);

    const QStringList &get() const { return m_tags; }
    bool isOpen() const { return m_isOpen; }
    void toggle();

    /// It starts to open, or to close.
    Signal<bool> toggled;
    Signal<> tagsChanged;

private:
    Button &addButton(const Placement &placement, const QString &label, QSizeF size, double fontSize, Sound sound);
    void addEntry();
    void open();
    void close();
    void slideTo(double y, Action arrived = {});
    void typed(const TextEdit &edit);
    void commit(const QString &text);
    void changeTags();
    void drawChips();
    void climb();
    void showDefault();
    void show(const std::vector<TagSuggestion> &list);

    Ui &m_ui;
    ws::Tags &m_requests;
    const QColor m_ink;
    const QColor m_ground;
    const bool m_isSchoolUser;
    QStringList m_tags;
    Rect &m_backdrop;
    Group &m_entry;
    Button *m_summary = nullptr;
    TextInput *m_input = nullptr;
    Group *m_chips = nullptr;
    ListView *m_cloud = nullptr;
    bool m_isOpen = false;
    bool m_showsDefault = false;
    Handle m_slide;
    Owner m_suggesting;
};

} // namespace vindolo
