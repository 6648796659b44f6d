// The Danish national curriculum as tags: each subject's skill areas and phases.
#pragma once

#include <QStringList>

namespace vindolo::uvmtags {

/// The subject's skills until one is among the tags, then its phases for the grade (1 to 10), then nothing.
QStringList get(const QStringList &tags, const QString &subjectKey, int grade);

} // namespace vindolo::uvmtags
