#include "components/create/canvasHost.h"

#include "components/gui.h"

namespace vindolo {

namespace {
constexpr double topOnTallScreens = 262.5;
constexpr double addButtonInset = 50;
constexpr double promptAlpha = 0.6;

QRectF canvasArea(const Ui &ui, double height)
{
    return {ui.device.offsetX(), pageTop(ui), Device::designWidth, height};
}
} // namespace

double pageTop(const Ui &ui)
{
    return topOnTallScreens - ui.extension.logoOffset();
}

Rect &addPageGround(Group &parent, const Ui &ui)
{
    return parent.add<Rect>({}, canvasArea(ui, ui.device.height() - pageTop(ui)));
}

void paintPageGround(Rect &ground, const StyleSheet &sheet)
{
    ground.setGradient(sheet.color(StyleColor::BackgroundTop), sheet.color(StyleColor::BackgroundBottom));
}

CanvasHost::CanvasHost(Group &parent, const EditorServices &services, const Setup &setup)
    : Group(parent),
      m_services(services),
      m_background(add<Rect>({}, canvasArea(services.ui, setup.height))),
      m_prompt(
          add<Text>({.x = m_background.x(), .y = m_background.y() - setup.guideLift, .alpha = promptAlpha},
                    services.ui.text(setup.guideKey),
                    TextStyle{.size = setup.guideSize, .width = Device::designWidth - 80, .align = Align::Center})),
      m_surface(add<CanvasSurface>({.x = m_background.x(), .y = m_background.y()}, setup.kind, Device::designWidth,
                                   setup.height)),
      m_decoration(add<Group>()),
      m_selection({&m_surface}, m_background)
{
    addGuide(setup);
    m_editor = &add<Editor>({}, services, m_surface, setup.kinds);
    const QPointF corner = m_background.boundsInParent().bottomRight();
    m_addButton =
        &add<AddButton>({.x = corner.x() - addButtonInset, .y = corner.y() - addButtonInset}, services.ui, setup.kinds);
    listen();
    m_selection.setEnabled(true);
}

void CanvasHost::addGuide(const Setup &setup)
{
    const QRectF canvas = m_background.boundsInParent();
    m_frame = &add<Image>({.x = canvas.center().x(), .y = canvas.top(), .anchor = Anchor::top},
                          m_services.ui.asset(setup.frame), Device::designWidth, setup.frameHeight);
    m_frame->setName("empty canvas");
    m_frame->onTouch([this, kind = setup.guideKind](const Touch &touch) {
        if (touch.phase == Phase::Began && m_addButton->enabled && !m_isEditing) {
            m_services.ui.tts.speak(m_prompt.text());
            m_addButton->setEditObjectType(kind);
            addObject(kind);
        }
        return true;
    });
}

void CanvasHost::listen()
{
    m_addButton->addObject.connect(*this, [this](ObjectKind kind) { addObject(kind); });
    m_addButton->dismissed.connect(*this, [this] { dismiss(); });
    m_selection.selected.connect(*this, [this](CanvasElement *element) {
        if (element && element->type() != ObjectKind::Tag)
            editObject(*element);
    });
    m_editor->selection.connect(*this, [this](CanvasElement *element) { m_selection.setFocus(element); });
    m_editor->finished.connect(*this, [this] { dismiss(); });
    m_editor->infoCompleted.connect(*this, [this](bool completed) { m_addButton->setInfoCompleted(completed); });
    m_editor->effectAdded.connect(*this, [this](bool added) { m_addButton->setEffectAdded(added); });
}

void CanvasHost::addObject(ObjectKind kind)
{
    m_editor->setCanvas(m_surface);
    beginEditing();
    m_editor->addObject(kind);
}

void CanvasHost::editObject(CanvasElement &element)
{
    m_editor->setCanvas(m_surface);
    m_addButton->setEditObjectType(element.type());
    beginEditing();
    m_editor->editObject(element);
}

void CanvasHost::beginEditing()
{
    m_isEditing = true;
    showGuide(false);
    m_services.gui.hideButtonBar();
    m_selection.setEnabled(false);
    editing.emit(true);
}

void CanvasHost::dismiss()
{
    m_addButton->dismiss();
    m_selection.setFocus(nullptr);
    if (!std::exchange(m_isEditing, false))
        return;
    m_editor->dismiss();
    m_selection.setFocus(nullptr);
    m_selection.setEnabled(true);
    m_services.gui.showButtonBar();
    m_addButton->setEffectAdded(m_surface.effect.has_value());
    showGuide(m_surface.isEmpty());
    editing.emit(false);
}

void CanvasHost::setEnabled(bool enabled)
{
    if (!enabled)
        dismiss();
    m_selection.setEnabled(enabled && !m_isEditing);
    m_addButton->enabled = enabled;
}

void CanvasHost::loadCanvas(const QString &quizId, const std::optional<Canvas> &canvas)
{
    m_selection.setEnabled(false);
    m_editor->setCanvas(m_surface);
    if (canvas)
        m_editor->load(quizId, *canvas);
    m_selection.setEnabled(true);
    showGuide(m_surface.isEmpty(), 0ms);
}

void CanvasHost::showGuide(bool shown, Millis time)
{
    for (const auto &[part, alpha] : {std::pair<Node *, double>{m_frame, 1}, {&m_prompt, promptAlpha}}) {
        part->stopAnimations();
        if (time == 0ms)
            part->setAlpha(shown ? alpha : 0);
        else
            part->animate({.alpha = shown ? alpha : 0, .time = time, .delay = time});
    }
}

void CanvasHost::showGui(bool shown)
{
    m_services.gui.gradient().setVisible(shown);
    m_addButton->setVisible(shown);
    m_decoration.setVisible(shown);
    if (CanvasElement *sound = m_surface.topmost(ObjectKind::Sound))
        sound->setVisible(shown);
}

void CanvasHost::updateStylesheet(const StyleSheet &sheet)
{
    m_background.setFill(sheet.color(StyleColor::QuestionBackground));
    m_prompt.setColor(sheet.color(StyleColor::Text));
    m_frame->setTint(sheet.color(StyleColor::Text));
}

} // namespace vindolo
