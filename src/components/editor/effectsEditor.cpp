/*
 * Lets the user choose an effect and tune it on a picture that stands in for the canvas while the
 * panel is open. `opened` captures the surface and hides it, choices and slider touches start or
 * stop the preview, and `closing` shows the surface again and writes the effect to it. The slider
 * settings are kept in the editor memory in storage, which both the preview and the saved effect
 * read, so they must be written there before a preview starts.
 */
#include "components/editor/effectsEditor.h"

#include "components/editor/effectPreview.h"
#include "components/editor/shared/controls.h"
#include "components/stylesheets.h"
#include "library/storage.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr QColor chosenFill = rgb(0.306, 0.765, 0.580);
constexpr double choicesY = 80;
constexpr double choicePitch = 250;
constexpr double timeY = 255;
constexpr double amountY = 420;
constexpr double sliderWidth = 700;
constexpr double captionRise = 78;
// A released time slider settles no lower than this, which gives a preview of 500 ms, or 1000 ms
// for Pixelate.
constexpr double shortestTime = 5;
} // namespace

EffectsEditor::EffectsEditor(Group &parent, const EditorServices &services, CanvasSurface &surface)
    : ToolPanel(parent, services, surface),
      m_time(addSlider("Time", timeY + device().offsetY() / 2, "sound_play")),
      m_amount(addSlider("Amount", amountY + device().offsetY(), "slider_handleFrame")),
      m_runningMarker(m_time.handle().add<Image>({.visible = false}, m_ui.frame("sound_stop"), 112, 112))
{
    m_runningMarker.setTint(chosenFill);
    m_time.setValue(services.storage.editor.effectTime);
    m_amount.setValue(services.storage.editor.effectAmount);
    m_time.touched.connect(*this, [this](Phase phase) { touchTime(phase); });
    m_amount.touched.connect(*this, [this](Phase phase) { touchAmount(phase); });

    const auto addChoice = [this](int column, const QString &label, Choice choice) {
        m_buttons[choice] =
            &controls::addButton(sheet(), m_ui, {.x = column * choicePitch, .y = choicesY}, label,
                                 controls::darkButton(220, 80), Sound::button6, [this, choice] { choose(choice); });
    };
    // The empty choice is a key of its own in `m_buttons`, so None is highlighted like the other
    // buttons.
    addChoice(-1, "None", {});
    addChoice(0, "Pixelate", EffectName::Pixelate);
    addChoice(1, "Wipe", EffectName::Wipe);
}

Slider &EffectsEditor::addSlider(const QString &caption, double y, const QString &handleFrame)
{
    sheet().add<Text>({.x = -sliderWidth / 2, .y = y - captionRise, .anchor = Anchor::left}, caption,
                      TextStyle{Font::Bold, 36, grey(0.4)});
    return sheet().add<Slider>({.y = y}, controls::slider(m_ui, sliderWidth, handleFrame, 1.2));
}

void EffectsEditor::opened()
{
    CanvasSurface *canvas = surface();
    if (!canvas)
        return;
    // The Tag element is hidden just for the capture, which keeps it out of the picture that gets
    // the filter.
    CanvasElement *caption = canvas->topmost(ObjectKind::Tag);
    if (caption)
        caption->setVisible(false);
    const QImage pixels = canvas->capture(CanvasSurface::Layers::Preview, canvas->size().toSize(),
                                          m_services.stylesheets.get().color(StyleColor::QuestionBackground));
    if (caption)
        caption->setVisible(true);
    m_picture = overlay().add<Image>({}, Picture(pixels), canvas->width(), canvas->height());
    canvas->setVisible(false);
    // The name comes from the surface, but time and amount come from the editor memory and not
    // from the effect stored there.
    choose(canvas->effect ? canvas->effect->name : std::nullopt);
}

void EffectsEditor::closing()
{
    stopPreview();
    // `m_picture` is emptied at once, so nothing can put a filter on the picture while it fades.
    // Without a picture the surface was never hidden, and its effect is left as it was.
    Image *picture = std::exchange(m_picture, {});
    if (!picture)
        return;
    picture->fadeTo(0, 100ms, [picture] { picture->remove(); });
    if (!surface())
        return;
    surface()->setVisible(true);
    const EditorMemory &memory = m_services.storage.editor;
    surface()->effect =
        m_effect ? std::optional(EffectSettings{{}, m_effect, memory.effectTime, memory.effectAmount}) : std::nullopt;
}

void EffectsEditor::choose(Choice choice)
{
    stopPreview();
    m_effect = choice;
    for (const auto &[effect, button] : m_buttons)
        button->setFill(effect == choice ? chosenFill : controls::buttonFill);
    // A stored effect that has no button, such as Swirl, is not previewed on opening, but it stays
    // in `m_effect` and is written back on closing. For None, `startPreview` returns at once.
    if (m_buttons.contains(choice))
        startPreview();
}

void EffectsEditor::interrupt()
{
    // This must be read before the preview stops; `touchTime` uses it when the touch ends.
    m_wasRunning = m_preview.isActive();
    stopPreview();
    if (m_effect)
        m_ui.sfx.play(Sound::button2);
}

void EffectsEditor::touchTime(Phase phase)
{
    double &time = m_services.storage.editor.effectTime;
    if (phase == Phase::Began)
        interrupt();
    // The time handle doubles as a play and stop button. A tap during a preview leaves the value
    // as it was and just stops it; a tap at rest, or a drag to a new value, starts one.
    if (phase != Phase::Ended || (m_wasRunning && m_time.value() == time))
        return;
    time = std::max(m_time.value(), shortestTime);
    // The value may have been raised, from 2 to 5 for instance, so the handle has to follow.
    m_time.setValue(time);
    startPreview();
}

void EffectsEditor::touchAmount(Phase phase)
{
    if (phase == Phase::Began)
        interrupt();
    if (phase != Phase::Ended)
        return;
    m_services.storage.editor.effectAmount = m_amount.value();
    // Unlike the time handle, this one starts the preview on every release, even with an unchanged
    // value.
    startPreview();
}

void EffectsEditor::startPreview()
{
    if (!m_effect || !m_picture)
        return;
    const EditorMemory &memory = m_services.storage.editor;
    const EffectPreview preview = previewOf(*m_effect, memory.effectTime, memory.effectAmount);
    const auto step = [this, preview](double progress) {
        Filter filter = preview.start;
        // Just the amount moves. Blur with a setting of 40 starts at 20 and ends at 0, so halfway
        // it stands at 10.
        filter.amount = std::lerp(filter.amount, preview.endAmount, progress);
        m_picture->setFilter(filter);
    };
    // The first state is shown at once, because the tween may begin with a delay, as it does for
    // Wipe.
    step(0);
    m_runningMarker.setVisible(true);
    m_preview = clock().tween(
        *m_picture,
        {.time = preview.time, .delay = preview.delay, .easing = preview.easing, .onStep = step, .onComplete = [this] {
             stopPreview();
         }});
}

void EffectsEditor::stopPreview()
{
    m_preview.cancel();
    m_runningMarker.setVisible(false);
    // This also runs when a preview has reached its end, and when `opened` found no surface and so
    // made no picture.
    if (m_picture)
        m_picture->setFilter({});
}

} // namespace vindolo
