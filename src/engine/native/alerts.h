// Alerts, one at a time, and the system's activity indicator.
#pragma once

#include "engine/native/modal.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace vindolo {

struct Alert {
    QString title;
    QString message;
    QStringList buttons;  ///< one to three
    int cancelButton = 0; ///< what Escape presses; Return presses the last of the others
    /// What Return presses instead, for an alert whose other button must not be the easy one.
    std::optional<int> defaultButton;
};

class Alerts {
public:
    explicit Alerts(Stage &stage) : m_stage(stage) {}

    void show(const Alert &alert);
    /// Calls back with the button's position, from 0. The alert itself stays when its owner goes.
    void show(const Alert &alert, Owner &owner, std::function<void(int)> answered);
    /// The alert on screen, if any.
    const Alert *current() const { return m_view ? &m_queue.front().alert : nullptr; }

    /// A spinner over the whole window; touches are ignored while it shows.
    void setSystemActivityIndicator(bool on);
    bool showsSystemActivityIndicator() const { return m_indicator != nullptr; }

private:
    struct Entry {
        Alert alert;
        std::function<void(int)> answered;
    };

    void enqueue(Entry entry);
    void present();
    void answer(int button);

    Stage &m_stage;
    std::deque<Entry> m_queue;
    Ref<Modal> m_view;
    Ref<Modal> m_indicator;
};

} // namespace vindolo
