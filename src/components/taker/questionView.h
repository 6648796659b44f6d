// One question of a run: its picture, its sound and its answer slots, of which one can be picked.
#pragma once

#include "components/taker/answers.h"
#include "components/taker/rules.h"
#include "components/taker/soundObject.h"

namespace vindolo {

/// A question's picture on a phone.
inline constexpr QSizeF questionPictureSize{800, 450};

/// Fades in by itself. The question's media must be in the temporary folder.
class QuestionView : public Group {
public:
    QuestionView(Group &parent, Ui &ui, const Question &question, int position, const StyleSheet &style);

    /// The answers in the slots. Slots beyond them are empty.
    const std::vector<Answer> &answers() const { return m_shownAnswers; }
    /// Marks and sounds, for as long as the owner lasts.
    void showOutcome(int pick, const taker::Outcome &outcome, Owner &owner);
    bool isPicked() const { return m_isPicked; }
    void silence();
    /// Lets the picture fall in front of the answers rather than behind them.
    void raisePicture() { m_picture->toFront(); }

    /// At most once. With voice-over it takes a double tap, since a single one reads the answer aloud.
    Signal<int> picked;

private:
    void addPicture(const Question &question, const StyleSheet &style);
    void addSound(const CanvasObject &sound, const QString &filename);
    void touch(int slot);
    void readAloud(int slot);

    Ui &m_ui;
    std::vector<Answer> m_shownAnswers;
    Answers *m_answers = nullptr;
    Image *m_picture = nullptr;
    SoundObject *m_sound = nullptr;
    bool m_isPicked = false;
    Handle m_reading;
};

} // namespace vindolo
