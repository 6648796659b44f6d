/*
 * On Android, stops the idle timer and turns a press of Escape into the back signal, or into a
 * question about quitting while nothing is connected to that signal.
 */
#include "library/androidKeys.h"

namespace vindolo {

AndroidKeys::AndroidKeys(Engine &engine, const Language &language)
{
    if (!engine.device.isAndroid())
        return;
    engine.outside.setIdleTimer(false);

    const auto askToQuit = [this, &engine, &language] {
        const Alert question{"Vindolo",
                             language.textOr("want_to_quit", "Are you sure you want to quit?"),
                             {language.textOr("no", "No"), language.textOr("yes", "Yes")}};
        engine.alerts.show(question, m_owner, [&engine](int button) {
            if (button == 1)
                engine.outside.quit();
        });
    };
    engine.stage.input().keys.connect(m_owner, [this, askToQuit](const Key &key) {
        if (key.code == Qt::Key_Escape && key.isDown)
            back.isConnected() ? back.emit() : askToQuit();
        // True for the release as well as the press, though only the press acts; other keys give
        // false.
        return key.code == Qt::Key_Escape;
    });
}

} // namespace vindolo
