/*
 * Gives screens a backdrop and listeners for the buttons and the menu, tied to whileShown(). The
 * onButton that takes an id is a filter over the general one, so two such listeners both hear a
 * press and each compares the id.
 */
#include "scenes/appScene.h"

#include "components/menu.h"

namespace vindolo {

AppScene::AppScene(Group &parent, Context &context) : Scene(parent), app(context), ui(context.ui) {}

Rect &AppScene::addBackdrop(const QColor &color)
{
    auto &backdrop = add<Rect>({}, device().contentArea(), color);
    backdrop.toBack();
    return backdrop;
}

Handle AppScene::onButton(std::function<void(const QString &id)> listener)
{
    return app.gui.button.connect(whileShown(), std::move(listener));
}

Handle AppScene::onButton(const QString &id, Action action)
{
    return onButton([id, action = std::move(action)](const QString &pressed) {
        if (pressed == id)
            action();
    });
}

Handle AppScene::onMenu(std::function<void(const MenuEvent &)> listener)
{
    return app.menu.event.connect(whileShown(), std::move(listener));
}

} // namespace vindolo
