/*
 * Sets up the fields with fixed texts and sizes, then gives Return a meaning in both: if the other
 * field is blank the keyboard moves there, otherwise typing ends. The base's own handler for a
 * submitted title stays connected beside the one added here.
 */
#include "components/new/inputFields_substitute.h"

namespace vindolo {

SubstituteInputFields::SubstituteInputFields(Group &parent, Ui &ui)
    : InputFields(parent, ui,
                  {.titlePlaceholder = "Write quiz title here",
                   .descriptionPlaceholder = "Write quiz description here",
                   .titleSize = 34,
                   .descriptionSize = 32,
                   .textAlpha = 0.7,
                   .grows = false,
                   .endsWithFocus = false,
                   .hintsDescription = true})
{
    m_title.input->submitted.connect(
        *this, [this] { getDescription().isEmpty() ? m_description.input->focus() : endTyping(); });
    // The description has several lines, so Return is caught as a key here. Releases and other
    // keys are let through with false.
    m_description.input->keyFilter = [this](const Key &key) {
        if (!key.isDown || (key.code != Qt::Key_Return && key.code != Qt::Key_Enter))
            return false;
        getTitle().isEmpty() ? m_title.input->focus() : endTyping();
        return true;
    };
}

} // namespace vindolo
