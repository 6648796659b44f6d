/*
 * Places the sort or school tabs, the sort label and the search field on a strip below the header.
 * On tablets all of it fits into one row; on phones the row is two stages wide, with the field on
 * the second, and `setOpen` slides between them. Presses and releases go out as separate signals,
 * with the index of the tab or the released control, and the owner decides what they do.
 * Coordinates inside the row are in its own units, before scaling.
 */
#include "components/library/searchBar.h"

#include "components/shared/searchField.h"

namespace vindolo {

namespace {
constexpr PerDevice barHeight{.phone = 120, .tablet = 80};
constexpr PerDevice contentScale{.phone = 1, .tablet = 0.6};
constexpr double margin = 20;
constexpr double controlSize = 80;
constexpr QSizeF controlHitArea{130, 110};
constexpr double schoolTabWidth = 202;
constexpr double tabGap = 16;
constexpr double tabletSortLabelWidth = 400;
constexpr QColor light = grey(0.9);
constexpr QColor dark = grey(0.2);
constexpr std::array tabKeys{"library_tab_public", "library_tab_school", "library_tab_class"};
} // namespace

SearchBar::SearchBar(Group &parent, Ui &ui, bool isSchool)
    : Group(parent),
      m_ui(ui),
      m_row(add<Group>({.y = (headerHeight + bottom()) / 2, .scale = device().pick(contentScale)}))
{
    ui.addShadow(*this, bottom());
    auto &strip = add<Rect>({}, QRectF(0, headerHeight, device().width(), device().pick(barHeight)), dark);
    strip.setSwallowsTouches(true);
    // The row was created first, in the initialiser list, and would be hidden behind the strip.
    strip.toBack();

    // The stage's width in units of the row: at a scale of 0.6, a width of 900 gives 1500.
    const double room = device().width() / m_row.xScale();
    const double tabsEnd = buildTabs(isSchool, room);
    if (device().isTablet()) {
        buildField(tabsEnd + 2 * margin, room - margin);
    } else {
        addControl(Control::Search, room - margin - controlSize / 2, "library_search");
        // This control and the field begin beyond the right edge and come into view only when the
        // row has moved by one stage width.
        addControl(Control::Close, room + margin + controlSize / 2, "library_search_close");
        buildField(room + 2 * margin + controlSize, 2 * room - margin);
    }
    setLabels();
}

double SearchBar::bottom() const
{
    return headerHeight + device().pick(barHeight);
}

double SearchBar::buildTabs(bool isSchool, double room)
{
    const double width = (isSchool ? schoolTabWidth : controlSize) + device().offsetX() / 2;
    // False only on a phone without school tabs, where the label stands on the left and the sort
    // button next to the search button.
    const bool iconLeads = isSchool || device().isTablet();
    const ButtonStyle style{.width = width,
                            .height = controlSize,
                            .cornerRadius = 10,
                            .fill = light,
                            .pressedFill = palette::green,
                            .label = {.font = Font::Light, .size = 35, .color = dark}};
    // In the second case the tab ends at `room` - 120. The search button begins at `room` - 100,
    // which leaves one margin between them.
    double left = iconLeads ? margin : room - 2 * margin - controlSize - width;
    for (int index = 0; index < (isSchool ? 3 : 1); ++index) {
        auto &tab = m_row.add<Button>({.x = left + width / 2}, QString(), style);
        tab.pressed.connect(*this, [this, index] { tabPressed.emit(index); });
        tab.released.connect(*this, [this, index] { tabReleased.emit(index); });
        // The position in `m_tabs` is the index that the signals report and `highlight` expects.
        m_tabs.push_back(&tab);
        left += width + tabGap;
    }
    m_tabs[0]->setName("sort");
    m_sortIcon = &m_tabs[0]->add<Image>({.scale = 0.9}, Picture(), 64, 64);
    m_sortIcon->setTint(dark);

    // On a phone the label starts at 40 and may be as wide as the tab's left edge less 60, so it
    // ends 20 before the tab.
    const double labelWidth = iconLeads ? tabletSortLabelWidth : m_tabs[0]->boundsInParent().left() - 3 * margin;
    m_sortLabel = &m_row.add<Text>(
        {.x = iconLeads ? left + margin / 2 : 2 * margin, .anchor = Anchor::left, .visible = !isSchool}, QString(),
        TextStyle{.font = Font::Bold, .size = 48, .color = light, .maxWidth = labelWidth});
    // The label acts as a larger handle for the sort button. It sends both signals on release, so
    // listeners get the same pair as from the tab.
    m_sortLabel->onPress({.released = [this] {
        tabPressed.emit(0);
        tabReleased.emit(0);
    }});
    // The loop has left one gap behind the last tab, which is taken off again here. The label is
    // hidden for schools, so its width counts only without them.
    return isSchool ? left - tabGap : left + labelWidth;
}

void SearchBar::buildField(double left, double right)
{
    auto &field = m_row.add<SearchField>({.x = left}, m_ui, right - left, controlHitArea);
    field.clearPressed.connect(*this, [this] { controlPressed.emit(); });
    field.clearReleased.connect(*this, [this] { controlReleased.emit(Control::Clear); });
    m_field = &field.input;
}

void SearchBar::addControl(Control control, double x, const QString &frame)
{
    auto &button = m_row.add<Group>({.x = x});
    auto &square = button.add<Rect>({}, controlSize, controlSize, light, 10);
    auto &icon = button.add<Image>({.scale = 0.8}, m_ui.frame(frame));
    icon.setTint(dark);
    // Shared by the three handlers below, so that a cancelled press loses its dark shade just as a
    // released one does.
    const auto shade = [&square](bool down) { square.setFill(down ? grey(0.7) : light); };
    button.setHitArea(controlHitArea.width(), controlHitArea.height());
    button.onPress({.pressed =
                        [this, shade] {
                            shade(true);
                            m_ui.sfx.play(Sound::button2);
                            controlPressed.emit();
                        },
                    .released =
                        [this, shade, control] {
                            shade(false);
                            controlReleased.emit(control);
                        },
                    .cancelled = [shade] { shade(false); }});
}

void SearchBar::setSort(const QString &name)
{
    // `name` completes both keys: "abc" would select the frame "library_abc" and the text
    // "tab_abc".
    m_sortIcon->setPicture(m_ui.pictures().frame("library_tabs", "library_" + name));
    m_sortLabel->setText(m_ui.text("tab_" + name));
}

void SearchBar::highlight(std::optional<int> tab)
{
    // An empty `tab` equals no index, so it turns all highlights off.
    for (int index = 0; index < std::ssize(m_tabs); ++index)
        m_tabs[index]->setFill(index == tab ? palette::green : light);
}

void SearchBar::setLabels()
{
    // Starts at 1, since the first tab carries the sort icon in place of a caption. `tabKeys` has
    // to cover as many tabs as are built.
    for (std::size_t index = 1; index < m_tabs.size(); ++index)
        m_tabs[index]->setLabel(m_ui.text(tabKeys.at(index)));
    m_field->setPlaceholder(m_ui.text("quiz_category_or_hashtag"));
}

void SearchBar::setOpen(bool open, bool animated, Action done)
{
    // Tablets stay at 0, because there the field is always in view.
    const double x = open && !device().isTablet() ? -device().width() : 0;
    // Ends a slide that is under way, so that the comparison below sees where the row has stopped.
    m_row.stopAnimations();
    // If the row is already in place nothing is animated, and `done` runs before this method
    // returns. Otherwise it runs after the slide, so callers can't rely on either order.
    if (animated && x != m_row.x()) {
        m_row.animate({.x = x, .time = 500ms, .delay = 100ms, .easing = Easing::OutExpo, .block = true},
                      std::move(done));
        return;
    }
    m_row.setX(x);
    if (done)
        done();
}

} // namespace vindolo
