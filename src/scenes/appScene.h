// The base of every screen: a scene with the application's services at hand.
#pragma once

#include "components/gui.h"
#include "components/menuEvent.h"
#include "scenes/context.h"

namespace vindolo {

class AppScene : public Scene {
protected:
    AppScene(Group &parent, Context &context);

    /// A colour over the whole content area, behind everything added so far.
    Rect &addBackdrop(const QColor &color = palette::backdrop);

    // These listen until the scene starts to hide, so call them each time it shows.
    Handle onButton(std::function<void(const QString &id)> listener);
    Handle onButton(const QString &id, Action action);
    Handle onMenu(std::function<void(const MenuEvent &)> listener);

    Context &app;
    Ui &ui;
};

} // namespace vindolo
