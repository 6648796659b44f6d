// How one of the user's own quizzes has been taken, within an interval and, for a teacher, by one class.
#pragma once

#include "components/mychannel/classPicker.h"
#include "components/mychannel/datePicker.h"
#include "data/statistics.h"
#include "scenes/appScene.h"

namespace vindolo {

class QuizStatsScene : public AppScene {
public:
    QuizStatsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void addClassControls();
    Button &addClassButton(const QString &key, int side);
    void enableReport(bool enabled);
    void openSheet(PickerSheet &sheet);
    void closeSheets();
    void applyChoice();
    void fetch();
    void show(const QuizStatistics &reply);
    void leave();

    Group &m_charts;
    Group &m_classButtons;
    IntervalSheet &m_intervalSheet;
    // These three only for a teacher who signed in through the school login.
    ClassSheet *m_classSheet = nullptr;
    Button *m_classButton = nullptr;
    Button *m_reportButton = nullptr;

    QuizStatsParams m_quiz;
    ClassGroup m_class; // the one whose figures are shown; without an id, all
    std::optional<QuizStatistics> m_statistics;
    Owner m_fetching;
};

} // namespace vindolo
