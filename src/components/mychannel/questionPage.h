// One question of a quiz as it was played, with a pie on each answer for the share of players who picked it.
#pragma once

#include "data/statistics.h"
#include "library/ui.h"

namespace vindolo {

class AnswerCell;
class Storage;

/// In stage coordinates.
class QuestionStatsPage : public Group {
public:
    /// Where the page looks for the preview with this address.
    static Path previewFile(const QString &address);
    /// The addresses of the previews that the page shows.
    static QStringList previewsOf(const Question &question);

    /// Builds the question's answer layout, which makes it the one built last.
    QuestionStatsPage(Group &parent, Ui &ui, Storage &storage, const StyleSheet &sheet, const Question &question,
                      const QuestionStatistics &entry, const QString &counter);

private:
    void addPreview(Group &parent, const std::optional<Canvas> &canvas, Placement place, double width);
    void addCounter(const QString &counter, double y);
    void addAnswer(const Answer &answer, AnswerCell &cell, bool isList, double share);

    Ui &m_ui;
};

} // namespace vindolo
