/*
 * Looks after one settings sheet for the scenes derived from this one. Opening and closing it also
 * swaps the headline and button labels, which showOwnFrame() restores. Without a current quiz
 * m_settings is empty, and opening or closing then does nothing.
 */
#include "scenes/wizardScene.h"

#include "components/settings.h"
#include "library/storage.h"

namespace vindolo {

WizardScene::WizardScene(Group &parent, Context &context) : AppScene(parent, context)
{
    addBackdrop(rgb255(108, 108, 117));
}

void WizardScene::addSettings()
{
    // The old sheet goes even when there is no quiz to build a new one for, so it can't outlive
    // its quiz on screen.
    if (m_settings)
        m_settings->remove();
    if (!app.storage.currentQuizData)
        return;
    m_leavesForMap = false;
    m_settings = add<QuizSettings>({}, ui, app.storage, app.ws, *app.storage.currentQuizData);
    m_settings->dimTouched.connect(whileShown(), [this] { closeSettings(); });
    m_settings->languageListOpened.connect(whileShown(),
                                           [this] { app.gui.setButtonLabels(bar::none, bar::none, bar::back); });
    m_settings->geoTagPressed.connect(whileShown(), [this] {
        // The map opens only from the callback of the save. The flag then tells didHide() that the
        // open sheet needs no second save.
        m_settings->save(whileShown().guard([this] {
            m_leavesForMap = true;
            ui.extension.gotoScene(Screen::Map, slideLeft());
        }));
    });
}

bool WizardScene::showsSettings() const
{
    return m_settings && m_settings->isOpen();
}

void WizardScene::openSettings()
{
    if (!m_settings)
        return;
    m_settings->open();
    app.gui.setHeadline(ui.text("settings"));
    app.gui.setButtonLabels(bar::none, bar::none, bar::done);
}

void WizardScene::closeSettings(Millis frameDelay)
{
    if (!showsSettings())
        return;
    m_settings->saveAndClose();
    clock().after(frameDelay, whileShown(), [this] { showOwnFrame(); });
}

void WizardScene::didHide()
{
    // The desktop edition's docked menu leads away without closing the sheet first.
    if (showsSettings() && !m_leavesForMap && app.storage.isSignedIn())
        m_settings->save();
    if (m_settings)
        m_settings->remove();
}

} // namespace vindolo
