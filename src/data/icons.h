// The three sets of icons that can be placed on a canvas. A name is unique across the sets.
#pragma once

#include <QStringList>

namespace vindolo::icons {

/// In the order in which the picker cycles through them.
QStringList sets();
/// The names in a set, in the picker's order; none for what is no set.
QStringList get(const QString &set);
/// The set that holds an icon; empty when none does.
QString getIconSetFromId(const QString &name);
/// The set that suits the first school subject among a quiz's tags; empty without one.
QString setForTags(const QStringList &tags);

} // namespace vindolo::icons
