// The rules for a question's explanation and its link.
#pragma once

#include "ws/livePage.h"

namespace vindolo {

/// Whether any of the three texts is filled in.
bool isCompleted(const ExplanationInfo &info);
/// What was typed, as it is stored: an address gets a scheme and a title in the quiz's language, and a title without an
/// address is dropped.
ExplanationInfo tidied(ExplanationInfo typed, const QString &languageCode);

} // namespace vindolo
