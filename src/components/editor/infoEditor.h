// The form for a question's explanation and its "read more" link. It covers the page and borrows the button bar.
#pragma once

#include "components/editor/services.h"
#include "engine/native/textInput.h"
#include "ws/livePage.h"

namespace vindolo {

class InfoEditor : public Group {
public:
    /// Built hidden, in the coordinates of the content area.
    InfoEditor(Group &parent, const EditorServices &services, const ExplanationInfo &info);

    void show();
    /// Does nothing while the form is closed.
    void hide();
    bool isOpen() const { return m_isOpen; }

    /// Done was pressed.
    Signal<> dismissed;
    Signal<const ExplanationInfo &> closed;

private:
    TextInput &addField(const QString &name, double y, double height, const QString &placeholder);
    void decorate();
    void listenToFields();
    void setRaised(bool raised);
    void takeButtonBar();

    EditorServices m_services;
    Rect &m_backdrop;
    Group &m_form;
    TextInput &m_title;
    TextInput &m_address;
    TextInput &m_explanation;
    bool m_isOpen = false;
    bool m_isRaised = false;
    Owner m_phase;
};

} // namespace vindolo
