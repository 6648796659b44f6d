/*
 * Lets the author add and remove tags in a panel that slides between the foot of the screen and
 * the top of the page. Typed texts and words picked from the cloud both go through `commit`; an
 * accepted tag leads on to `changeTags`, which renews the summary and the chips and emits
 * `tagsChanged`. The cloud holds either suggestions for the typed text or the default list, and
 * `m_showsDefault` tells which was asked for last. The summary and the ok button share `toggle`,
 * so either can close the panel.
 */
#include "components/new/tags.h"

#include "components/create/canvasHost.h"
#include "components/new/tagList.h"
#include "engine/widgets/button.h"
#include "library/utils.h"

namespace vindolo {

namespace {
// Measured from the middle of the panel's top edge.
constexpr double closedHeight = 220;
constexpr QSizeF summarySize{774, 80};
constexpr PerDevice summaryFontSize{.phone = 40, .tablet = 32};
constexpr PerDevice summaryBytes{.phone = 32, .tablet = 40};
constexpr QRectF entryBox{-387, 110, 774, 230};
constexpr double inputY = 146;
constexpr double cloudTop = 350;

constexpr QPointF firstChip{-355, 210};
constexpr double chipGap = 35;
constexpr double chipRowHeight = 75;
constexpr double chipRowLimit = 740;
constexpr int chipRows = 2;
constexpr int uncutSchoolTags = 2; // the subject and the grade

constexpr auto slideTime = 450ms;
constexpr auto fadeTime = 150ms;
constexpr auto climbDelay = 500ms;
} // namespace

TagsPanel::TagsPanel(Group &parent, Ui &ui, ws::Tags &requests, const StyleSheet &sheet, bool isSchoolUser,
                     QStringList tags)
    : Group(parent),
      m_ui(ui),
      m_requests(requests),
      m_ink(sheet.color(StyleColor::Text)),
      m_ground(sheet.color(StyleColor::BackgroundBottom)),
      m_isSchoolUser(isSchoolUser),
      m_tags(std::move(tags)),
      m_backdrop(add<Rect>({.anchor = Anchor::top, .alpha = 0}, Device::designWidth, device().height(), m_ground)),
      m_entry(add<Group>({.alpha = 0}))
{
    // Closed, the panel's top edge lies 220 above the foot of the screen. That leaves room for the
    // summary, which spans 15 to 95 below the edge.
    setPosition(device().centerX(), device().height() - closedHeight);
    m_backdrop.setSwallowsTouches(true);
    m_summary = &addButton({.y = 55}, {}, summarySize, device().pick(summaryFontSize), Sound::button2);
    m_summary->setName("tags");
    addEntry();
    // Needs the summary button and the chips' group, so it comes last. Nobody can be connected to
    // `tagsChanged` yet.
    changeTags();
}

Button &TagsPanel::addButton(const Placement &placement, const QString &label, QSizeF size, double fontSize,
                             Sound sound)
{
    // Pressing takes 0.3 off the ink's alpha, but not below 0.2: 1 becomes 0.7, and 0.4 becomes
    // 0.2.
    auto &button = add<Button>(placement, label,
                               ButtonStyle{.width = size.width(),
                                           .height = size.height(),
                                           .cornerRadius = 8,
                                           .fill = m_ink,
                                           .pressedFill = withAlpha(m_ink, std::max(m_ink.alphaF() - 0.3, 0.2)),
                                           .label = {.size = fontSize, .color = m_ground}});
    button.pressed.connect(*this, [this, sound] { m_ui.sfx.play(sound); });
    button.released.connect(*this, [this] { toggle(); });
    return button;
}

void TagsPanel::addEntry()
{
    // What remains below the cloud's top once the panel has slid up to `pageTop`. The cloud
    // scrolls within this height.
    const double room = device().height() - pageTop(m_ui) - cloudTop;
    m_cloud = &m_entry.add<ListView>({.x = -device().centerX(), .y = cloudTop}, m_ui,
                                     CloudStyle{.word = m_ground, .plate = m_ink, .height = room});
    m_cloud->picked.connect(*this, [this](const QString &tag, int) {
        commit(tag);
        climb();
    });

    m_entry.add<Rect>({}, entryBox, m_ink, 8);
    m_entry.add<Text>({.x = -352, .y = inputY}, "#", TextStyle{.size = 52, .color = m_ground});
    m_input = &m_entry.add<TextInput>({.x = 20, .y = inputY},
                                      TextInputStyle{.width = 724, .height = 70, .size = 47, .color = m_ground});
    m_input->setName("tag input");
    m_input->setEditable(false);
    m_input->edited.connect(*this, [this](const TextEdit &edit) { typed(edit); });
    m_input->submitted.connect(*this, [this] { commit(m_input->text()); });
    m_chips = &m_entry.add<Group>();

    Button &ok = addButton({.x = 308, .y = 293}, m_ui.text("ok"), {120, 70}, 40, Sound::button1);
    ok.box().setStroke(m_ground, 4);
    // `addButton` puts the button on the panel itself; within the entry group it fades in and out
    // with the rest.
    m_entry.insert(ok);
}

void TagsPanel::toggle()
{
    m_isOpen = !m_isOpen;
    // A closing fade waits 300ms before it starts. Left running, it would blank a panel opened
    // again in that time.
    m_backdrop.stopAnimations();
    m_entry.stopAnimations();
    m_isOpen ? open() : close();
    toggled.emit(m_isOpen);
}

void TagsPanel::open()
{
    m_backdrop.fadeTo(1, fadeTime);
    m_entry.fadeTo(1, fadeTime);
    // The keyboard at once, so that not a key typed while the panel slides up is lost; only the cloud comes late.
    m_input->setEditable(true);
    m_input->focus();
    // The default list is fetched on arrival only if there is no cloud yet; one left from an
    // earlier opening stays.
    slideTo(pageTop(m_ui), [this] {
        if (!m_cloud->hasCloud() && utils::isBlank(m_input->text())) // what was typed meanwhile has its suggestions
            showDefault();
    });
}

void TagsPanel::close()
{
    // Text still in the input becomes a tag on closing, which is how the ok button adds it.
    commit(m_input->text());
    m_input->setEditable(false);
    // The fade fills the last 150ms of the slide: 450 - 150 = 300ms of delay.
    for (Node *part : std::initializer_list<Node *>{&m_backdrop, &m_entry})
        part->animate({.alpha = 0, .time = fadeTime, .delay = slideTime - fadeTime});
    slideTo(device().height() - closedHeight);
}

void TagsPanel::slideTo(double y, Action arrived)
{
    // The former slide is cancelled along with its `arrived` action, so an opening cut short does
    // not fill the cloud later.
    std::exchange(m_slide, animate({.y = y, .time = slideTime, .block = true}, std::move(arrived))).cancel();
}

void TagsPanel::typed(const TextEdit &edit)
{
    const QString text = m_input->text();
    if (utils::isBlank(text))
        return showDefault();
    // Must be set before the commit below, which goes back to the default list only if the flag is
    // false.
    m_showsDefault = false;
    m_requests.getSuggestions(text, *this, m_suggesting.guard([this](const auto &list) { show(list); }));
    // A space ends a tag. After "maths " the commit empties the input and calls `showDefault`,
    // which drops the request just sent.
    if (edit.added == " ")
        commit(text);
}

void TagsPanel::commit(const QString &text)
{
    // A blank or known tag, or one too many, changes nothing: the text stays in the input and the
    // cloud as it is.
    if (!addTag(m_tags, text))
        return;
    m_ui.tts.speak(m_tags.last());
    m_input->setText({});
    // After a pick from the default list the cloud stays put for the moment; for school users
    // `climb` renews it half a second later.
    if (!m_showsDefault)
        showDefault();
    changeTags();
}

void TagsPanel::changeTags()
{
    m_summary->setLabel(m_tags.isEmpty() ? m_ui.text("add_tags")
                                         : tagSummary(m_tags, qsizetype(device().pick(summaryBytes))));
    drawChips();
    tagsChanged.emit();
}

void TagsPanel::drawChips()
{
    // All chips are rebuilt on each change, because their handlers hold the index of their tag,
    // and a removal shifts the tags behind it.
    m_chips->clear();
    QList<double> widths;
    for (int index = 0; index < m_tags.size(); ++index) {
        auto &chip = m_chips->add<Group>({.visible = false});
        chip.setName("chip");
        // Only the chip's text is cut; `m_tags` keeps the whole tag.
        const bool isCut = m_isSchoolUser && index >= uncutSchoolTags;
        auto &label =
            chip.add<Text>({.anchor = Anchor::left}, '#' + (isCut ? utils::cutText(m_tags[index], 15) : m_tags[index]),
                           TextStyle{.size = 40, .color = m_ink, .maxWidth = chipRowLimit - 2 * chipGap});
        // The plate runs from 5 before the label to 25 behind it, making room for the "x". With a
        // gap of 35 that leaves 5 between neighbouring plates.
        auto &plate =
            chip.add<Rect>({.x = -5, .anchor = Anchor::left}, label.width() + 30, label.height() + 5, m_ground);
        plate.toBack();
        chip.add<Text>({.x = label.width() + 13, .y = -14}, "x", TextStyle{.size = 28, .color = m_ink});
        chip.onPress({.pressed =
                          [this, &plate] {
                              plate.setAlpha(0.8);
                              m_ui.sfx.play(Sound::button4);
                          },
                      .released =
                          [this, index] {
                              m_tags.removeAt(index);
                              changeTags();
                              climb();
                          },
                      .cancelled = [&plate] { plate.setAlpha(1); }});
        widths.append(label.width());
    }

    QPointF place = firstChip;
    // Chips start out invisible, and those beyond the second row stay so, though their tags still
    // count. With labels 200 wide, three fit in a row (705 of 740), and the fourth goes to the row
    // at y = 285.
    for (const QList<int> &row : flowIntoRows(widths, chipGap, chipRowLimit).mid(0, chipRows)) {
        for (const int index : row) {
            // The index serves for tag and child alike, so the group may hold nothing but chips,
            // in the order of the tags.
            m_chips->child(index).setPosition(place);
            m_chips->child(index).setVisible(true);
            place.rx() += widths[index] + chipGap;
        }
        place = {firstChip.x(), place.y() + chipRowHeight};
    }
}

void TagsPanel::climb()
{
    // For other users the cloud is not renewed after a pick or a removal. The delay leaves the
    // chosen word in sight for a moment.
    if (m_isSchoolUser)
        animate({.time = climbDelay, .block = true}, [this] { showDefault(); });
}

void TagsPanel::showDefault()
{
    m_suggesting.release(); // suggestions still on their way are for a text that has gone
    m_showsDefault = true;
    m_requests.getDefault(m_tags, false, *this, [this](const auto &list) { show(list); });
}

void TagsPanel::show(const std::vector<TagSuggestion> &list)
{
    QStringList labels;
    for (const TagSuggestion &each : list)
        labels.append(each.label());
    m_cloud->create(labels);
}

} // namespace vindolo
