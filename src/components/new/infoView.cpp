/*
 * Joins the title and description fields to a tag panel, which is built anew whenever a quiz is
 * loaded or the style sheet changes. Typing fades the tags out except on desktop; an open tag
 * panel in turn locks the fields and hides the button bar.
 */
#include "components/new/infoView.h"

#include "components/gui.h"
#include "library/storage.h"

namespace vindolo {

namespace {
constexpr double centreY = 1012.5;
}

InfoView::InfoView(Group &parent, const EditorServices &services, ws::Tags &requests, const StyleSheet &sheet)
    : Group(parent),
      m_services(services),
      m_requests(requests),
      m_fields(
          add<InputFields>({.x = device().centerX(), .y = centreY - services.ui.extension.logoOffset()}, services.ui))
{
    updateStylesheet(sheet);
    m_fields.typing.connect(*this, [this](bool typing) {
        if (!device().isDesktop())
            m_tags->animate({.alpha = typing ? 0 : 1, .time = 100ms, .delay = typing ? 0ms : 500ms});
    });
}

void InfoView::load(const Quiz &quiz)
{
    m_fields.setTitle(quiz.title);
    m_fields.setDescription(quiz.description);
    buildTags(quiz.tags);
}

void InfoView::updateStylesheet(const StyleSheet &sheet)
{
    m_sheet = sheet;
    m_fields.setColor(sheet.color(StyleColor::Text));
    // The constructor gets here before a panel exists, hence the empty list. Later calls carry the
    // present tags over, since a panel takes its colours only when it is built.
    buildTags(m_tags ? tags() : QStringList());
}

void InfoView::buildTags(const QStringList &tags)
{
    Storage &storage = m_services.storage;
    auto &panel = add<TagsPanel>({}, m_services.ui, m_requests, m_sheet, storage.user().usesSchoolLogin(), tags);
    if (TagsPanel *former = std::exchange(m_tags, &panel))
        former->remove();

    // The icon picker goes by the current quiz's tags, saved or not.
    panel.tagsChanged.connect(panel, [&storage, &panel] {
        // The panel also emits this signal in its constructor, before this connection exists, so
        // building a panel does not write to the current quiz.
        if (storage.currentQuizData)
            storage.currentQuizData->tags = panel.get();
    });
    panel.toggled.connect(panel, [this](bool isOpen) {
        isOpen ? m_fields.hideFields() : m_fields.showFields();
        isOpen ? m_services.gui.hideButtonBar() : m_services.gui.showButtonBar();
        tagging.emit(isOpen);
    });
}

void InfoView::dismiss()
{
    // Only an open panel may be toggled here: on a closed one, `toggle` would open it.
    if (m_tags->isOpen())
        m_tags->toggle();
}

} // namespace vindolo
