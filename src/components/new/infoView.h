// The lower half of the front page: the quiz's title, description and tags. It lies in stage coordinates.
#pragma once

#include "components/editor/services.h"
#include "components/new/inputFields.h"
#include "components/new/tags.h"
#include "data/quiz.h"

namespace vindolo {

class InfoView : public Group {
public:
    InfoView(Group &parent, const EditorServices &services, ws::Tags &requests, const StyleSheet &sheet);

    InputFields &fields() const { return m_fields; }
    const QStringList &tags() const { return m_tags->get(); }

    void load(const Quiz &quiz);
    void updateStylesheet(const StyleSheet &sheet);
    /// Closes the tag entry panel.
    void dismiss();

    /// The tag entry panel starts to open, and must be in front of the page from now on; or it starts to close.
    Signal<bool> tagging;

private:
    void buildTags(const QStringList &tags);

    const EditorServices m_services;
    ws::Tags &m_requests;
    StyleSheet m_sheet;
    InputFields &m_fields;
    TagsPanel *m_tags = nullptr;
};

} // namespace vindolo
