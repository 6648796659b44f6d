// The recorder: one large button that records while it is held and then plays and stops, a bin, a clock and a bar.
#pragma once

#include "engine/display/image.h"
#include "library/ui.h"

namespace vindolo {

/// Minutes, seconds and hundredths, as "00:01:50".
QString recorderClockText(Millis time);

class Recorder : public Group {
public:
    /// New recordings go to `target`, whose extension gives their format.
    Recorder(Group &parent, Ui &ui, Path target);

    /// Offers a stored recording for playing.
    void setStored(const Path &file);
    /// Stops what runs; a recording is kept as if the button had been let go.
    void clean();

    Signal<> added;
    Signal<> removed;

protected:
    void retire() override;

private:
    enum class State { Ready, Record, Play, Stop };

    void buildDisplay();
    void setState(State state);
    void press();
    void startRecording();
    void finishRecording();
    bool play();
    void stopPlaying();
    void discard();
    void startTicks(Millis length);
    void tick();
    void showProgress(double share);
    void resetClock();

    Ui &m_ui;
    Path m_target;
    Path m_file;
    State m_state = State::Ready;
    Image &m_button;
    Text *m_hint = nullptr;
    Text *m_clockText = nullptr;
    Rect *m_bar = nullptr;
    Circle *m_dot = nullptr;
    Millis m_startedAt = 0ms;
    Millis m_length = 0ms;
    Owner m_running;
};

} // namespace vindolo
