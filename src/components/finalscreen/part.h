// What the results screen stacks: parts that all show one run of one quiz.
#pragma once

#include "data/languages/finalscreen.h"
#include "data/session.h"
#include "library/ui.h"

namespace vindolo::finalscreen {

/// The screen's own copy of what it shows. It outlasts the parts.
struct Results {
    Quiz quiz;
    SessionResult result;
    StyleSheet style;
    QString viewerId;
    bool isPreview = false; ///< an author's test run: nothing is rated, entered or reported
    ResultTexts text{quiz.languageCode};
};

/// Its origin is the middle of its top edge.
class Part : public Group {
public:
    /// Runs the opening animation or the deferred work, once the screen has slid in.
    virtual void start() {}
    /// The screen starts to hide, or to show.
    virtual void cancelRequests() {}
    virtual void resumeRequests() {}

    QRectF localBounds() const override { return clip().value_or(QRectF()); }

protected:
    Part(Group &parent, Ui &ui, const Results &results) : Group(parent), m_ui(ui), m_results(results) {}

    /// Gives the part its size, and clips it to that.
    void setExtent(double width, double height) { setClip(QRectF(-width / 2, 0, width, height)); }
    QColor color(StyleColor key) const { return m_results.style.color(key); }

    Ui &m_ui;
    const Results &m_results;
};

} // namespace vindolo::finalscreen
