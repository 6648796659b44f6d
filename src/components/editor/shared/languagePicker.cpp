/*
 * Shows the current language in a settings row and, when showList is called, a list to choose
 * another from. m_selected is an index into Language::getList(), and m_checkmarks holds one mark
 * per language in the same order, so the two can be used together. A released row goes to select,
 * which moves the mark, updates the row's text and speaks the new name.
 */
#include "components/editor/shared/languagePicker.h"

#include "engine/widgets/tableView.h"

namespace vindolo {

namespace {
constexpr QColor listInk = grey(0.2, 0.8);
constexpr Sequence tick{.first = 11, .count = 10, .time = 300ms};
constexpr double tickGap = 40;
constexpr auto scrollDelay = 300ms;
constexpr auto scrollTime = 500ms;

void draw(Sprite &checkmark)
{
    checkmark.setVisible(true);
    checkmark.setSequence(tick);
    checkmark.play();
}
} // namespace

LanguagePicker::LanguagePicker(Group &parent, Ui &ui, const QString &labelKey, const QString &code)
    : SettingsRow(parent, ui, labelKey), m_selected(Language::getIndexFromCode(code))
{
    // value() gives an empty text for an index outside the list.
    m_valueText.setText(Language::getList().value(m_selected));
    onPress({.pressed =
                 [this] {
                     m_ui.sfx.play(Sound::button6);
                     m_face.setAlpha(0.7);
                 },
             .released =
                 [this] {
                     m_face.setAlpha(1);
                     m_ui.tts.speak(m_ui.text("language"));
                     pressed.emit();
                 },
             .cancelled = [this] { m_face.setAlpha(1); }});
}

Node &LanguagePicker::showList(Group &parent)
{
    const double adjustment = settingsSizeAdjustment(m_ui);
    const double rowHeight = 110 - 4 * adjustment;
    const QRectF area = device().contentArea().adjusted(0, headerHeight, 0, -buttonBarHeight);
    auto &list = parent.add<TableView>({.alpha = 0}, area,
                                       ScrollStyle{.background = grey(0.8), .friction = 0.95, .maxVelocity = 4});
    list.setSwallowsTouches(true);

    // The marks of an earlier list must go, or the indices would point at those instead of the new
    // rows.
    m_checkmarks.clear();
    std::vector<Rect *> shades;
    // The empty name adds a blank last row. It gets a shade, so the press handlers can index it,
    // but no checkmark: with 10 languages, row 10 is blank.
    for (const QString &name : Language::getList() + QStringList{QString()}) {
        Group &row = list.addRow(rowHeight);
        shades.push_back(&row.add<Rect>({.visible = false}, QRectF(0, 0, area.width(), rowHeight), grey(0.2, 0.1)));
        if (name.isEmpty())
            continue;
        auto &label = row.add<Text>({.x = device().centerX(), .y = rowHeight / 2}, name,
                                    TextStyle{.size = 50 - 2 * adjustment, .color = listInk});
        auto &checkmark =
            row.add<Sprite>({.x = label.boundsInParent().right() + tickGap, .y = label.y(), .visible = false},
                            m_ui.getSheet("editor"), tick);
        checkmark.setTint(listInk);
        m_checkmarks.emplace_back(checkmark);
    }
    // The copied vector of shades lives in the list's own connection.
    list.rowPressed.connect(list, [shades](int row) { shades.at(row)->setVisible(true); });
    for (Signal<int> *end : {&list.rowReleased, &list.rowCancelled})
        end->connect(list, [shades](int row) { shades.at(row)->setVisible(false); });
    // This connection belongs to the picker, because select uses the picker's members.
    list.rowReleased.connect(*this, [this](int row) { select(row); });

    list.fadeTo(1, 200ms);
    // Scrolls to two rows above the selection, to leave some context: index 5 scrolls to row 3,
    // and index 1 to row 0.
    list.after(scrollDelay, [&list, row = std::max(m_selected - 2, 0)] { list.scrollToRow(row, scrollTime); });
    // The mark is drawn once the scrolling is over, 800ms after the list was built. The index is
    // read only then, so a choice made in the meantime is the one that gets drawn.
    list.after(scrollDelay + scrollTime, guard([this] { draw(*m_checkmarks.at(m_selected)); }));
    return list;
}

void LanguagePicker::select(int index)
{
    // Ignores the current language and the blank last row, whose index equals the number of
    // checkmarks.
    if (index == m_selected || index >= std::ssize(m_checkmarks))
        return;
    // The exchange stores the new index and yields the old one, whose mark is hidden.
    m_checkmarks.at(std::exchange(m_selected, index))->setVisible(false);
    draw(*m_checkmarks.at(index));
    m_valueText.setText(Language::getList().value(index));
    m_ui.tts.speak(m_valueText.text());
}

} // namespace vindolo
