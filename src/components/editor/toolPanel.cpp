/*
 * Slides a sheet of controls up below the canvas and down again. show() and hide() flip m_isUp, so
 * a repeated call does nothing, and they call the hooks of the derived panel: opening() and
 * closing() run as soon as the slide has been started or is about to start, opened() when the
 * sheet has arrived. The resting height depends on whether the surface is an answer.
 */
#include "components/editor/toolPanel.h"

namespace vindolo {

namespace {
constexpr auto riseTime = 500ms;
constexpr auto sinkTime = 400ms;
constexpr double topBelowCentre = 17;
constexpr double answerLift = 438; // how far the page slides up while an answer is edited, on the shortest screen
} // namespace

ToolPanel::ToolPanel(Group &parent, const EditorServices &services, CanvasSurface &surface)
    : Group(parent),
      m_services(services),
      m_ui(services.ui),
      m_surface(surface),
      m_overlay(add<Group>()),
      m_sheet(add<Group>({.x = device().centerX(), .visible = false}))
{
    m_sheet.setClip(device().contentArea().translated(-device().centerX(), -device().centerY()));
    m_ui.addShadow(m_sheet, 0, true).setX(0);
    m_sheet.add<Rect>({.anchor = Anchor::top}, device().width(), device().height() / 2).setSwallowsTouches(true);
    m_sheet.setY(restingTop() + device().height());
}

double ToolPanel::restingTop() const
{
    const double lift = m_surface && m_surface->isAnswer() ? answerLift + device().offsetY() / 2 : 0;
    // For an answer with offsetY() at 40 the lift is 438 + 20 = 458; for other surfaces, or none,
    // it is 0.
    return device().centerY() + device().offsetY() / 2 + topBelowCentre + m_ui.extension.logoOffset() / 2 + lift;
}

void ToolPanel::placeOverlay()
{
    if (m_surface)
        m_overlay.setPosition(fromStage(m_surface->toStage({})));
}

void ToolPanel::show(std::optional<Millis> time)
{
    if (m_isUp || !m_surface)
        return;
    m_isUp = true;
    toFront();
    placeOverlay();
    // Only a hidden sheet is given a starting place. One that is caught while sinking rises from
    // where it is.
    if (!m_sheet.isVisible())
        m_sheet.setY(restingTop() + device().height() / 2);
    m_sheet.setVisible(true);
    m_sheet.stopAnimations();
    m_sheet.animate({.y = restingTop(), .time = slideTime(time, riseTime), .easing = Easing::OutQuad, .block = true},
                    [this] {
                        // Placed a second time, because the canvas may have moved during the
                        // slide, as the page does for an answer.
                        placeOverlay();
                        opened();
                    });
    opening();
}

void ToolPanel::hide(std::optional<Millis> time)
{
    if (!std::exchange(m_isUp, false))
        return;
    toBack();
    closing();
    m_sheet.stopAnimations();
    m_sheet.animate({.y = restingTop() + device().height() / 2,
                     .time = slideTime(time, sinkTime),
                     .easing = Easing::InQuad,
                     .block = true},
                    [this] { m_sheet.setVisible(false); });
}

} // namespace vindolo
