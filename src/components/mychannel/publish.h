// The channel's bottom sheet: who may see a quiz, and deleting it.
#pragma once

#include "components/shared/bottomSheet.h"
#include "data/quiz.h"
#include "data/user.h"
#include "engine/widgets/button.h"

namespace vindolo {

/// The visibilities that this kind of user is offered, in order.
std::vector<Visibility> publishOptionsFor(const User &user);

class PublishSheet : public BottomSheet {
public:
    PublishSheet(Group &parent, Ui &ui, const User &user);

    /// Opens with the quiz's visibility checked.
    void show(const QuizSummary &quiz);

    Signal<Visibility> visibilityChosen; ///< other than the one that was checked
    Signal<> deleteConfirmed;
    Signal<> showCards; ///< it closes after a choice, or after a touch beside the buttons

private:
    struct Option {
        Visibility visibility;
        Button *button;
        Sprite *tick;
    };

    Button &addButton(int index, const QString &label, const QColor &fill);
    void choose(Visibility visibility);
    void check(Visibility visibility, Millis tickDelay);
    void dismiss();

    Ui &m_ui;
    double m_top = 0;
    std::vector<Option> m_options;
    Visibility m_checked = Visibility::Waiting;
    bool m_hasQuestions = false;
    Handle m_ticking;
};

} // namespace vindolo
