// The front page of a quiz: its cover above its title, description and tags. It slides up for typing.
#pragma once

#include "components/new/frontpageView.h"
#include "components/new/infoView.h"

namespace vindolo {

class FrontPageView : public Group {
public:
    /// Empty without a quiz.
    FrontPageView(Group &parent, const EditorServices &services, ws::Tags &tags, const StyleSheet &sheet,
                  const Quiz *quiz);

    /// Whether anything has changed since the page was built. A save does not reset it.
    bool updated = false;

    /// The translation key of what is missing; empty when the page can be saved.
    QString validate() const;
    /// For the page serialiser.
    ws::TitlePage page();

    /// Locks and unlocks the title and the description. Locking ends the typing, which brings the page down.
    void hideFields() { m_lower.fields().hideFields(); }
    void showFields() { m_lower.fields().showFields(); }
    /// Closes the tag entry panel and the cover's editor.
    void dismiss();
    void updateStylesheet(const StyleSheet &sheet);
    /// Whether the page is where it belongs, and not slid up or on its way.
    bool isDown() const { return m_page.y() == 0; }

    Signal<> changed;

private:
    void listen();
    void change();

    StyleSheet m_sheet;
    Rect &m_ground;
    Group &m_page;
    InfoView &m_lower;
    FrontpageView &m_upper;
    Handle m_slide;
    Handle m_restacking;
};

} // namespace vindolo
