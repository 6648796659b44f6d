/*
 * Runs a typing session over two text inputs. Between sessions a transparent cover lies over each
 * input; a touch on it leads to `startTyping`, which hides the covers, makes both inputs editable
 * and focuses the touched one. `endTyping` undoes this, called by the keyboard button, by the loss
 * of focus where the manner asks for it, or by `hideFields`. `m_isTyping` lets a repeated start or
 * end pass without effect, so `typing` is emitted once for each change.
 */
#include "components/new/inputFields.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double titleWidth = 771;
constexpr double descriptionWidth = 770;
constexpr double titleTop = -225;
constexpr double titleHeight = 90;
constexpr double descriptionTop = -125;
constexpr double descriptionHeight = 200;
constexpr double grownDescriptionHeight = 389;
constexpr double padding = 20;
constexpr double placeholderAlpha = 0.4;
constexpr auto focusGrace = 200ms; // for the other field to take the keyboard
} // namespace

InputFields::Manner InputFields::liveManner(const Ui &ui)
{
    // A device that counts as both tablet and desktop is treated as desktop: its description
    // neither grows nor shows a placeholder while typing.
    const Device &device = ui.device;
    return {.titlePlaceholder = ui.text("write_quiz_title_here"),
            .descriptionPlaceholder = ui.text("write_quiz_description_here"),
            .titleSize = device.pick({.phone = 45, .tablet = 36}),
            .descriptionSize = device.pick({.phone = 40, .tablet = 32}),
            .textAlpha = 0.8,
            .grows = device.isTablet() && !device.isDesktop(),
            .endsWithFocus = device.isMobile(), // on the desktop edition only the keyboard button ends typing
            .hintsDescription = !device.isDesktop()};
}

InputFields::InputFields(Group &parent, Ui &ui) : InputFields(parent, ui, liveManner(ui)) {}

InputFields::InputFields(Group &parent, Ui &ui, const Manner &manner) : Group(parent), m_ui(ui), m_manner(manner)
{
    m_title = addField("title", titleTop, titleWidth, titleHeight,
                       {.font = Font::Bold, .size = manner.titleSize, .placeholder = manner.titlePlaceholder});
    m_description =
        addField("description", descriptionTop, descriptionWidth, descriptionHeight + device().offsetY(),
                 {.isMultiLine = true, .size = manner.descriptionSize, .placeholder = manner.descriptionPlaceholder});
    addKeyboardButton();
    // This walks both fields, so it can only run once both have been built.
    setEditable(false);
}

InputFields::Field InputFields::addField(const QString &name, double top, double width, double height,
                                         const TextInputStyle &style)
{
    TextInputStyle sized = style;
    sized.width = width;
    sized.height = height;
    sized.padding = padding;
    sized.color = withAlpha(sized.color, m_manner.textAlpha);
    sized.placeholderAlpha = placeholderAlpha;

    const Placement place{.y = top, .anchor = Anchor::top};
    auto &box = add<Rect>(place, width, height, transparent, 8);
    box.setName(name);
    auto &holder = add<Group>();
    auto &input = holder.add<TextInput>(place, sized);
    auto &cover = holder.add<Rect>(place, width, height, transparent);
    cover.onTouch([this, &input](const Touch &touch) {
        if (touch.phase == Phase::Began)
            startTyping(input);
        return true;
    });
    input.edited.connect(*this, [this](const TextEdit &) { edited.emit(); });
    input.submitted.connect(*this, [this, &input] { m_ui.tts.speak(input.text()); });
    input.ended.connect(*this, [this] {
        // `endTyping` clears `m_isTyping` before it makes the inputs uneditable, so a focus loss
        // that follows from that starts no new wait.
        if (!m_manner.endsWithFocus || !m_isTyping)
            return;
        // Going from one field to the other ends the first before the second has the focus, so the
        // check waits. `m_whileTyping` owns the wait and is released when typing ends, which keeps
        // an old check out of the next session.
        clock().after(focusGrace, m_whileTyping, [this] {
            if (!m_title.input->hasFocus() && !m_description.input->hasFocus())
                endTyping();
        });
    });
    return {&box, &input, &cover};
}

void InputFields::addKeyboardButton()
{
    Placement place{.x = 332, .y = 140 + device().offsetY(), .rotation = 180, .alpha = 0};
    if (m_manner.grows)
        place = {.x = 352, .y = 305, .scale = 0.65, .rotation = 180, .alpha = 0};
    // Tested last, so that on desktop it wins whatever the manner says. The button's y is then
    // -125 + 200 - 36 = 39.
    if (device().isDesktop()) // the page does not slide up, and the tags lie right below the description
        place = {.x = 352, .y = descriptionTop + descriptionHeight - 36, .scale = 0.65, .rotation = 180, .alpha = 0};
    m_keyboardDown = &add<Image>(place, m_ui.frame("keyboardDown"), 96, 99);
    m_keyboardDown->onPress({.released = [this] { endTyping(); }});
}

QString InputFields::textOf(const TextInput &input)
{
    // A text equal to the placeholder counts as empty, even if somebody typed exactly that.
    return utils::isBlank(input.text()) || input.text() == input.placeholder() ? QString() : input.text();
}

void InputFields::setColor(const QColor &color)
{
    for (const Field &field : {m_title, m_description}) {
        field.box->setFill(withAlpha(color, 0.15));
        TextInputStyle style = field.input->style();
        style.color = withAlpha(color, m_manner.textAlpha);
        field.input->setStyle(style);
    }
}

void InputFields::hideFields()
{
    // Ending the session does not lift the lock: until `showFields`, a touch on a cover has no
    // effect.
    m_isLocked = true;
    endTyping();
}

void InputFields::startTyping(TextInput &input)
{
    // The lock must be tested first. The short circuit then leaves `m_isTyping` false; the other
    // way round, a touch on a locked field would mark a session that had not begun, and the next
    // start would be refused.
    if (m_isLocked || std::exchange(m_isTyping, true))
        return;
    resizeDescription(grownDescriptionHeight, 300ms, 250ms);
    m_keyboardDown->animate({.alpha = 1, .time = 100ms, .delay = 400ms});
    typing.emit(true);
    // The keyboard at once, so that not a key typed while the page slides up is lost; only the motion comes late.
    setEditable(true);
    input.focus();
}

void InputFields::endTyping()
{
    if (!std::exchange(m_isTyping, false))
        return;
    // From here on no focus check of this session may fire.
    m_whileTyping.release();
    resizeDescription(descriptionHeight, 400ms, 50ms);
    // The fade-in waits 400ms. If typing ends sooner, it has to be stopped, or the button would
    // appear after the session is over.
    m_keyboardDown->stopAnimations();
    m_keyboardDown->fadeTo(0, 50ms);
    setEditable(false);
    // Writing the cleaned text back empties a field that holds just spaces or its placeholder. The
    // description's own placeholder is in place again by now, as `setEditable` has run.
    setTitle(getTitle());
    setDescription(getDescription());
    typing.emit(false);
}

void InputFields::setEditable(bool editable)
{
    for (const Field &field : {m_title, m_description}) {
        field.input->setEditable(editable);
        field.cover->setVisible(!editable);
    }
    // With the hint switched off, the description has an empty placeholder while typing; `textOf`
    // still reports an untouched field as empty, because its text is blank.
    if (!m_manner.hintsDescription)
        m_description.input->setPlaceholder(editable ? QString() : m_manner.descriptionPlaceholder);
}

void InputFields::resizeDescription(double height, Millis time, Millis delay)
{
    if (!m_manner.grows)
        return;
    // Stopping first matters when typing ends within the 250ms before the growth begins. Box and
    // input change together, here from 200 to 389 plus the device's offset, the same offset as in
    // the constructor. The cover keeps its first height, as it is hidden while typing.
    for (Node *part : std::initializer_list<Node *>{m_description.box, m_description.input}) {
        part->stopAnimations();
        part->animate({.height = height + device().offsetY(), .time = time, .delay = delay});
    }
}

} // namespace vindolo
