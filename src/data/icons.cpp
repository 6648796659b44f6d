/*
 * Lists the icon names by set and finds a set from an icon or from a quiz's tags. The search for
 * an icon walks through sets() and asks get() for each, so a new set has to be entered in both, or
 * its icons are not found.
 */
#include "data/icons.h"

namespace vindolo::icons {

QStringList sets()
{
    return {"misc", "mat", "mus"};
}

QStringList get(const QString &set)
{
    if (set == "misc") {
        return {"arrow1",      "arrow2",      "beard", "bubblecenter", "bubbleleft", "bubbleright", "circle",
                "crosshairs1", "crosshairs2", "flag",  "glasses",      "hair",       "hart",        "magnify",
                "map",         "rightglyph",  "round", "square",       "star",       "triangle",    "wrongglyph"};
    }
    if (set == "mat") {
        return {"matcirkel", "matfirkant", "matforkert", "matkvadratrod", "matparalellogram", "matparantes",
                "matpi",     "matrigtig",  "mattrapez",  "mattrekant",    "mattuborg",        "matuendelig"};
    }
    if (set == "mus") {
        return {"musf",     "musgentagelse", "musgnogle", "musguitar", "musjazz",   "musklassisk",  "musnode1",
                "musnode2", "musnode3",      "musnode4",  "musnode5",  "musnode",   "musnodepapir", "mustegn1",
                "mustegn2", "mustegn3",      "mustegn4",  "mustromme", "mustrompet"};
    }
    return {};
}

QString getIconSetFromId(const QString &name)
{
    for (const QString &set : sets()) {
        if (get(set).contains(name))
            return set;
    }
    return {};
}

QString setForTags(const QStringList &tags)
{
    // The order of the tags decides, not that of the sets: "musik" before "matematik" gives "mus".
    // The comparison is exact, so "Musik" is passed over.
    for (const QString &tag : tags) {
        if (tag == "matematik")
            return "mat";
        if (tag == "musik")
            return "mus";
    }
    return {};
}

} // namespace vindolo::icons
