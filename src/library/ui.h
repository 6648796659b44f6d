// The services of the interface that nearly every piece of a screen uses, in one bundle.
#pragma once

#include "library/dialogs.h"
#include "library/extension.h"
#include "library/palette.h"
#include "library/reachability.h"
#include "library/sfx.h"
#include "library/tts.h"
#include "library/unsavedWork.h"

namespace vindolo {

struct Ui {
    explicit Ui(Engine &engine) : engine(engine) {}

    Engine &engine;
    const Device &device = engine.device;
    Clock &clock = engine.clock;
    Language language{engine.files, device.language};
    Sfx sfx{engine.audio};
    Tts tts{engine, language};
    Extension extension{engine};
    Dialogs dialogs{engine, language};
    Reachability reachability{engine};
    UnsavedWork unsaved{dialogs};

    /// A translation.
    QString text(const QString &key) const { return language.text(key); }
    /// A frame of the shared interface sheet.
    Picture frame(const QString &name) const { return engine.stage.pictures().frame("editor", name); }
    /// A loose picture: "list" is "assets/list.png".
    Picture asset(const QString &name) const { return engine.stage.pictures().resource("assets/" + name + ".png"); }
    const Sheet &getSheet(const QString &name) const { return engine.stage.pictures().sheet(name); }
    Pictures &pictures() const { return engine.stage.pictures(); }

    /// The soft shadow of a bar or a sheet, centred on the content area: below an edge at `y`, or above it.
    Image &addShadow(Group &parent, double y, bool upwards = false) const;
    /// Opens the address that a setting and a path make up, or says that the service is not set up.
    void openSite(const QString &setting, const QString &path, const QString &serviceName);
    /// "<Service> is not supported or set up".
    void alertNotSupported(const QString &serviceName);
};

} // namespace vindolo
