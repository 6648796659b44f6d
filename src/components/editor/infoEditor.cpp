/*
 * Edits the link title, link address and explanation that go with a question, on a form that
 * slides in from above. show() and hide() switch m_isOpen and ignore a repeated call; the edited
 * texts leave through the closed signal in hide(). Timers, slides and the button bar's connection
 * belong to m_phase, which each switch releases first, so that leftovers of the last one cannot
 * act on the new state. The done button merely announces dismissed, and it is up to the owner to
 * call hide().
 */
#include "components/editor/infoEditor.h"

#include "components/editor/explanation.h"
#include "components/gui.h"
#include "library/storage.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QColor backdropColor = grey(0.85);
constexpr double formWidth = 600;
constexpr double linkY = 370;
constexpr double lineHeight = 80;
constexpr double boxY = 760;
constexpr double boxHeight = 360;
constexpr double captionRise = 45;
constexpr double raisedBy = 220;
constexpr auto slideTime = 500ms;
constexpr auto focusDelay = 200ms;
} // namespace

InfoEditor::InfoEditor(Group &parent, const EditorServices &services, const ExplanationInfo &info)
    : Group(parent),
      m_services(services),
      m_backdrop(add<Rect>({}, device().contentArea(), backdropColor)),
      m_form(add<Group>({.x = device().centerX(), .y = device().offsetY()})),
      m_title(addField("link title", linkY - lineHeight / 2, lineHeight, services.ui.text("placeholder_read_more"))),
      m_address(addField("link address", linkY + lineHeight / 2, lineHeight, "http://")),
      m_explanation(addField("explanation", boxY, boxHeight, {}))
{
    setVisible(false);
    setSwallowsTouches(true);
    // A title that just repeats the address is shown as empty, so the placeholder appears instead
    // of the same text twice.
    m_title.setText(info.linkTitle == info.linkUrl ? QString() : info.linkTitle);
    m_address.setText(info.linkUrl);
    m_explanation.setText(info.explanation);
    decorate();
    listenToFields();
}

TextInput &InfoEditor::addField(const QString &name, double y, double height, const QString &placeholder)
{
    // The height decides the kind of field: the two of 80 take a single line, the explanation with
    // its 360 takes several.
    auto &field = m_form.add<TextInput>({.y = y}, TextInputStyle{.width = formWidth,
                                                                 .height = height,
                                                                 .isMultiLine = height > lineHeight,
                                                                 .size = 37,
                                                                 .color = grey(0.4),
                                                                 .padding = 18,
                                                                 .placeholder = placeholder});
    field.setName(name);
    return field;
}

void InfoEditor::decorate()
{
    // Plates go behind the fields. The link plate is 160 high around y = 370, so it spans 290 to
    // 450 and holds both link fields, centred at 330 and 410; its caption sits at 245. A thin bar
    // at 370 parts the two.
    const auto addPlate = [this](const QString &captionKey, double y, double height) {
        m_form.add<Text>({.x = 10 - formWidth / 2, .y = y - height / 2 - captionRise, .anchor = Anchor::left},
                         m_services.ui.text(captionKey),
                         TextStyle{.size = 37, .color = grey(0.2), .maxWidth = formWidth - 20});
        m_form.add<Rect>({.y = y}, formWidth, height, grey(1, 0.7), 12).toBack();
    };
    addPlate("placeholder_link_more_info", linkY, 2 * lineHeight);
    addPlate("placeholder_question_explanation", boxY, boxHeight);
    m_form.add<Rect>({.y = linkY}, formWidth, 3, backdropColor);
}

void InfoEditor::listenToFields()
{
    // The delay lets the focus settle. When it moves between fields, requests run in the order
    // they were made, so the last one decides the form's position.
    const auto raiseSoon = [this](bool raised) { after(focusDelay, [this, raised] { setRaised(raised); }); };
    const auto leave = [this, raiseSoon] {
        input().dismissKeyboard();
        raiseSoon(false);
    };
    for (TextInput *field : {&m_title, &m_address, &m_explanation})
        field->began.connect(*this, [=, this] { raiseSoon(field == &m_explanation); });
    // Return leads from title to address to explanation, but stops where the next field already
    // has text; then the keyboard goes and the form comes down.
    for (const auto &[field, following] : {std::pair(&m_title, &m_address), std::pair(&m_address, &m_explanation)}) {
        field->submitted.connect(*this,
                                 [leave, next = following] { utils::isBlank(next->text()) ? next->focus() : leave(); });
    }
    m_backdrop.onPress({.pressed = leave});
}

// On a phone or tablet the explanation comes up to where a keyboard would not cover it.
void InfoEditor::setRaised(bool raised)
{
    // The order of the tests matters: m_isRaised is exchanged last, so on a desktop or a closed
    // form it keeps its value. The exchange also drops a request for the position that the form
    // already has.
    if (device().isDesktop() || !m_isOpen || std::exchange(m_isRaised, raised) == raised)
        return;
    // Raised, the title would sit squeezed under the header; it steps aside until the form comes down.
    m_title.animate(raised ? Motion{.alpha = 0, .time = 50ms, .delay = 50ms}
                           : Motion{.alpha = 1, .time = 100ms, .delay = 60ms});
    m_form.animate(
        {.y = device().offsetY() - (raised ? raisedBy : 0), .time = 300ms, .easing = Easing::OutQuad, .block = true});
}

void InfoEditor::show()
{
    if (std::exchange(m_isOpen, true))
        return;
    // Drops what hide() may still have pending: its slide ends by making the form invisible, and
    // its timers would change the button bar under the reopened form.
    m_phase.release();
    // The form may have been closed while raised, with the title faded out, so its resting state
    // is restored before it slides in.
    m_isRaised = false;
    m_form.stopAnimations();
    m_form.setY(device().offsetY());
    m_title.stopAnimations();
    m_title.setAlpha(1);
    setVisible(true);
    setY(-device().height());
    animate({.y = 0, .time = slideTime, .easing = Easing::OutQuad, .block = true, .owner = &m_phase});
    clock().after(200ms, m_phase, [this] { takeButtonBar(); });
}

void InfoEditor::takeButtonBar()
{
    Gui &gui = m_services.gui;
    gui.setButtonLabels(bar::none, bar::none, bar::done);
    gui.showButtonBar();
    // Tied to m_phase, so that the form stops listening to the shared button bar as soon as hide()
    // releases it.
    gui.button.connect(m_phase, [this](const QString &id) {
        if (id != bar::done)
            return;
        input().dismissKeyboard();
        setRaised(false);
        // Names no target, so nothing moves: it serves as a pause of 500 ms, longer than the 300
        // ms in which a raised form comes down.
        animate({.time = 500ms, .block = true, .owner = &m_phase}, [this] { dismissed.emit(); });
    });
}

void InfoEditor::hide()
{
    if (!std::exchange(m_isOpen, false))
        return;
    m_phase.release();
    input().dismissKeyboard();

    const std::optional<Quiz> &quiz = m_services.storage.currentQuizData;
    // Without a current quiz the language code is empty. The tidied title and address go back into
    // their fields, so the form shows what closed hands out when it is opened again.
    const ExplanationInfo info =
        tidied({m_title.text(), m_address.text(), m_explanation.text()}, quiz ? quiz->languageCode : QString());
    m_title.setText(info.linkTitle);
    m_address.setText(info.linkUrl);
    // Sent before the slide starts, so the owner has the texts even if the screen changes while
    // the form is still moving.
    closed.emit(info);

    animate({.y = -device().height(), .time = slideTime, .easing = Easing::OutQuad, .block = true, .owner = &m_phase},
            [this] { setVisible(false); });
    // A step tab closes the form and leaves at once, and the bar is then the next screen's.
    const auto hasLeft = [this] { return m_services.ui.extension.currentScreen() != Screen::Create; };
    // The bar goes at 100 ms and returns at 300 ms with the labels changed in between, out of
    // sight. Both steps look at the screen when they fire, because it may change after hide() was
    // called.
    clock().after(100ms, m_phase, [this, hasLeft] {
        if (!hasLeft())
            m_services.gui.hideButtonBar();
    });
    clock().after(300ms, m_phase, [this, hasLeft] {
        if (hasLeft())
            return;
        m_services.gui.setButtonLabels(bar::back, bar::answers, bar::save);
        m_services.gui.showButtonBar();
    });
}

} // namespace vindolo
