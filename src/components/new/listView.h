// The word cloud: tags or class names in centred rows, each of which can be picked. It is as wide as the content area,
// and its origin is its top-left corner.
#pragma once

#include "engine/widgets/scrollView.h"
#include "library/ui.h"

namespace vindolo {

/// A text as a tag: without spaces, commas and "#".
QString normalisedTag(QString text);
/// A text of more than so many bytes becomes that many and "...".
QString cutWithDots(const QString &text, qsizetype bytes);

/// Breaks items into rows that stay narrower than `limit`, each item taking its width and the gap. Gives the positions
/// of the items in each row.
QList<QList<int>> flowIntoRows(const QList<double> &widths, double gap, double limit);

struct CloudStyle {
    enum class Mode { Tags, Classes };

    QColor word = grey(0.2);
    QColor plate = grey(0.9);
    bool isLocked = false; ///< it does not scroll
    Mode mode = Mode::Tags;
    double height = 0; ///< the room that it has; 0 for as much as its rows need
};

class ListView : public Group {
public:
    ListView(Group &parent, Ui &ui, const CloudStyle &style);

    /// Replaces the words. A long one is shown cut.
    void create(const QStringList &labels);
    void destroy();
    bool hasCloud() const { return m_cloud != nullptr; }

    /// The word's whole text (normalised, for a tag) and its position in the list given.
    Signal<const QString &, int> picked;

private:
    Group &addWord(const QString &label, int index);
    void snapToRow();

    Ui &m_ui;
    CloudStyle m_style;
    Ref<ScrollView> m_cloud;
};

} // namespace vindolo
