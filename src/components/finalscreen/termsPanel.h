// The terms of a competition under its form: a checkbox, and a link that slides the form away to show the full text.
#pragma once

#include "components/shared/scrollingForm.h"
#include "data/languages/finalscreen.h"
#include "engine/widgets/scrollView.h"
#include "engine/widgets/switch.h"

namespace vindolo::finalscreen {

/// A child of the form that it moves.
class TermsPanel : public Group {
public:
    TermsPanel(Group &parent, ScrollingForm &form, Ui &ui, const ResultTexts &text, const QString &terms);

    bool isAccepted() const { return m_checkbox->isOn(); }
    /// From the start of opening until the start of closing.
    bool isOpen() const { return m_isOpen; }
    void close();

    Signal<bool> accepted;

private:
    void addLink();
    void open();
    void slideForm(Motion motion, const QString &linkKey, QPointF linkPlace);

    ScrollingForm &m_form;
    Ui &m_ui;
    ResultTexts m_text;
    Group &m_consent;
    Switch *m_checkbox = nullptr;
    Text *m_link = nullptr;
    QPointF m_linkHome;
    ScrollView *m_view = nullptr;
    bool m_isOpen = false;
    Owner m_moves;
};

} // namespace vindolo::finalscreen
