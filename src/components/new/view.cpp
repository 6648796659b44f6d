/*
 * Joins the cover and the text half and turns their signals into the one changed signal, with
 * updated set before it is sent. The constructor paints the sheet and loads the quiz before it
 * listens, so what the halves signal while loading does not count as a change.
 */
#include "components/new/view.h"

#include "components/create/validation.h"

namespace vindolo {

namespace {
constexpr PerDevice lift{.phone = 452, .tablet = 400};
constexpr auto tagsSlideTime = 450ms;
} // namespace

FrontPageView::FrontPageView(Group &parent, const EditorServices &services, ws::Tags &tags, const StyleSheet &sheet,
                             const Quiz *quiz)
    : Group(parent),
      m_ground(addPageGround(*this, services.ui)),
      m_page(add<Group>()),
      m_lower(m_page.add<InfoView>({}, services, tags, sheet)),
      m_upper(m_page.add<FrontpageView>({}, services))
{
    updateStylesheet(sheet);
    if (quiz) {
        m_upper.load(*quiz);
        m_lower.load(*quiz);
    }
    listen();
}

void FrontPageView::listen()
{
    m_upper.editing.connect(*this, [this](bool editing) {
        if (editing)
            return hideFields();
        showFields();
        change();
    });
    // The lower half was added first and so lies beneath the cover; with its tag panel open it has
    // to come to the front. It goes back only after 450 ms, and a reopening within that time
    // cancels the pending step, which would push the open panel under the cover.
    m_lower.tagging.connect(*this, [this](bool isOpen) {
        m_restacking.cancel();
        if (isOpen)
            return m_lower.toFront();
        m_restacking = after(tagsSlideTime, [this] { m_lower.toBack(); });
        change();
    });
    m_lower.fields().edited.connect(*this, [this] { change(); });
    m_lower.fields().typing.connect(*this, [this](bool typing) {
        // On a desktop the start of typing counts as a change too; elsewhere only its end does.
        if (!typing || device().isDesktop())
            change();
        if (device().isDesktop())
            return;
        m_upper.setEnabled(!typing);
        // On a phone typing moves the page to y = -452, and its end back to 0, which is what
        // isDown() tests.
        const double y = typing ? -device().pick(lift) : 0;
        const Motion slide{.y = y, .time = 300ms, .delay = 200ms, .easing = Easing::InQuad, .block = true};
        std::exchange(m_slide, m_page.animate(slide)).cancel();
    });
}

void FrontPageView::change()
{
    updated = true;
    changed.emit();
}

QString FrontPageView::validate() const
{
    const InputFields &fields = m_lower.fields();
    return validation::ofFrontPage(!m_upper.surface().isEmpty(), fields.getTitle(), fields.getDescription(),
                                   m_lower.tags());
}

// The result points at the cover's surface and captures this view, so it must not outlive the
// view.
ws::TitlePage FrontPageView::page()
{
    return {.cover = &m_upper.surface(),
            .title = m_lower.fields().getTitle(),
            .description = m_lower.fields().getDescription(),
            .tags = m_lower.tags(),
            .styleSheet = m_sheet,
            .showGui = [this](bool shown) { m_upper.showGui(shown); }};
}

void FrontPageView::dismiss()
{
    m_lower.dismiss();
    m_upper.dismiss();
}

void FrontPageView::updateStylesheet(const StyleSheet &sheet)
{
    m_sheet = sheet;
    paintPageGround(m_ground, sheet);
    m_upper.updateStylesheet(sheet);
    m_lower.updateStylesheet(sheet);
}

} // namespace vindolo
