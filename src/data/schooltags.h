// The staircase of tags that school users are offered: a subject, a grade, a skill area, and then a phase.
#pragma once

#include <QStringList>

namespace vindolo::schooltags {

/// The next step for the tags chosen so far; empty when the staircase has ended.
QStringList get(const QStringList &tags);

} // namespace vindolo::schooltags
