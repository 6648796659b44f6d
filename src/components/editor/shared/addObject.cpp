/*
 * Draws a "+" that fans out the kind buttons and, while an object is being edited, serves as the
 * control that ends the editing. Touches on the "+" and on the kind buttons pass through listen,
 * and an accepted press that is released reaches toggle, which chooses what to do from m_edited
 * and m_isOpen. The host can bring about the same states without a touch through setEditObjectType
 * and dismiss, and neither of these emits a signal. The yellow tint comes from a delayed task, so
 * a change of state has to cancel or replace that task.
 */
#include "components/editor/shared/addObject.h"

#include <QtMath>

namespace vindolo {

namespace {
constexpr QColor pressedTint = grey(0.5);
constexpr QColor editingTint = rgb255(244, 192, 31);
constexpr QColor doneTint = rgb255(78, 195, 148);
constexpr Placement folded{.scale = 0.4, .rotation = 270};
constexpr Placement infoPlace{.x = -690, .y = -330, .scale = 1.1, .alpha = 0};
constexpr double openScale = 1.1;
constexpr double plusScale = 0.85;
constexpr double plusReach = 60;
constexpr double turned = 135;
constexpr auto turnTime = 700ms;
constexpr std::size_t mostShown = 3;

QString frameOf(ObjectKind kind)
{
    // Indexed by the kind's numeric value, so the order must follow ObjectKind. A value past the
    // end makes at() throw.
    constexpr std::array frames{"add_text", "add_image", "add_sound", "add_effects", "info", "tag"};
    return frames.at(std::size_t(kind));
}

QPointF openPlace(int position, std::size_t count, bool compact)
{
    // A compact row runs left: x is -130, -260, -390. Otherwise two kinds sit at 195 and 255
    // degrees on a radius of 120, and three at 185, 225 and 265 on 160, from almost straight left
    // to almost straight up.
    if (compact)
        return {-130.0 * (position + 1), -10};
    const double radius = count == 2 ? 120 : 160;
    const double angle = qDegreesToRadians(count == 2 ? 195.0 + 60 * position : 185.0 + 40 * position);
    return radius * QPointF(std::cos(angle), std::sin(angle));
}
} // namespace

AddButton::AddButton(Group &parent, Ui &ui, const ObjectKinds &kinds, bool compact) : Group(parent), m_ui(ui)
{
    // This button is only faded out at rest, not made invisible. The open check in listen keeps it
    // from acting while the fan is closed.
    if (kinds.size() > 2) {
        m_info = &add<Image>(infoPlace, ui.frame(frameOf(ObjectKind::Info)));
        listen(*m_info, *m_info, ObjectKind::Info);
    }
    for (const ObjectKind kind : kinds) {
        auto &button = add<Image>(folded, ui.frame(frameOf(kind)));
        button.setVisible(false);
        listen(button, button, kind);
        // The size is read before the entry is added, so it is the new button's own position,
        // counted from 0.
        m_entries.push_back({&button, openPlace(int(m_entries.size()), kinds.size(), compact)});
    }
    auto &area = add<Group>();
    // The transparent circle widens the touch area to a radius of 60, whatever the size of the
    // image.
    area.add<Circle>({}, plusReach, transparent);
    m_plus = &area.add<Image>({.scale = plusScale}, ui.frame("add_plus"));
    listen(area, *m_plus, {});
    onTap([](const Tap &) { return true; });
}

void AddButton::listen(Node &area, Image &face, std::optional<ObjectKind> kind)
{
    // Shared by the three callbacks: the tint from before an accepted press, or empty when no
    // press is pending.
    const auto restingTint = std::make_shared<std::optional<QColor>>();
    const auto lift = [&face, restingTint] {
        const auto tint = std::exchange(*restingTint, {});
        // If the tint was changed during the press, for instance by the delayed yellow, the newer
        // colour stays.
        if (tint && face.tint() == pressedTint)
            face.setTint(*tint);
        return tint.has_value();
    };
    const auto press = [this, &face, restingTint, kind] {
        // A refused press leaves restingTint empty, so the release that follows does nothing
        // either.
        if (!enabled || (kind && !m_isOpen))
            return;
        m_ui.sfx.play(Sound::button2);
        *restingTint = face.tint();
        face.setTint(pressedTint);
    };
    const auto release = [this, lift, kind] {
        if (lift())
            toggle(kind);
    };
    area.onPress({.pressed = press, .released = release, .cancelled = lift, .releasesAnywhere = true});
}

void AddButton::toggle(std::optional<ObjectKind> kind)
{
    // This comes first because the fan is closed during editing, when the "+" has to end the
    // editing instead of opening the fan.
    if (m_edited) {
        dismiss();
        if (device().isAndroid())
            input().dismissKeyboard();
        dismissed.emit();
    } else if (!m_isOpen) {
        openFan();
    } else if (!kind) {
        dismiss();
    } else {
        // The state is settled before the signal goes out, so a listener may call
        // setEditObjectType or dismiss from its handler.
        closeFan(false);
        m_edited = kind;
        tintPlusAfter(500ms);
        addObject.emit(*kind);
    }
}

void AddButton::openFan()
{
    m_isOpen = true;
    for (std::size_t position = 0; position < std::min(m_entries.size(), mostShown); ++position) {
        const auto &[button, place] = m_entries[position];
        // Ends a closing animation still under way, whose completion would hide the button again.
        button->stopAnimations();
        button->setVisible(true);
        button->animate({.x = place.x(),
                         .y = place.y(),
                         .scale = openScale,
                         .rotation = 0,
                         .time = 350ms,
                         .delay = int(position + 1) * 100ms,
                         .easing = Easing::OutBack,
                         .block = true});
    }
    // 135 degrees is a quarter turn plus 45, which leaves the "+" standing as a cross.
    turnPlus(turned, turnTime);
    if (m_info)
        m_info->animate({.alpha = 1, .time = 350ms, .delay = 600ms, .easing = Easing::OutBack});
}

void AddButton::closeFan(bool immediate)
{
    // Closing a closed fan does nothing, so callers need not check the state first.
    if (!std::exchange(m_isOpen, false))
        return;
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        Image *button = m_entries[position].button;
        button->stopAnimations();
        // A button that was never shown is put straight back into its folded pose, with no
        // animation to wait for.
        if (immediate || !button->isVisible()) {
            button->setPosition({});
            button->setScale(folded.scale);
            button->setRotation(folded.rotation);
            button->setVisible(false);
            continue;
        }
        button->animate({.x = 0,
                         .y = 0,
                         .scale = folded.scale,
                         .rotation = folded.rotation,
                         .time = 100ms,
                         .delay = int(position) * 150ms,
                         .block = true},
                        [button] { button->setVisible(false); });
    }
    if (m_info) {
        m_info->stopAnimations();
        m_info->fadeTo(0, 300ms);
    }
}

void AddButton::turnPlus(double rotation, Millis time)
{
    m_plus->stopAnimations();
    m_plus->animate({.rotation = rotation, .time = time, .easing = Easing::OutBack});
}

void AddButton::tintPlusAfter(Millis delay)
{
    // At most one tint is pending, so an earlier delay can't fire after a newer one was set.
    m_tinting.cancel();
    m_tinting = after(delay, [this] { m_plus->setTint(editingTint); });
}

void AddButton::setEditObjectType(std::optional<ObjectKind> kind, bool immediate)
{
    if (!kind)
        return dismiss();
    m_edited = kind;
    closeFan(immediate);
    turnPlus(turned, immediate ? 0ms : turnTime);
    // The yellow arrives as the turn ends. After a choice from the open fan, toggle waits only
    // 500ms, since the "+" is already turned.
    tintPlusAfter(immediate ? 0ms : turnTime);
}

void AddButton::setInfoCompleted(bool completed)
{
    if (m_info)
        m_info->setTint(completed ? doneTint : white);
}

void AddButton::setEffectAdded(bool added)
{
    if (m_entries.size() > mostShown)
        m_entries[mostShown].button->setTint(added ? doneTint : white);
}

void AddButton::dismiss(Millis time)
{
    m_edited.reset();
    // Without this, a pending tint would colour the "+" yellow after it has gone back to rest.
    m_tinting.cancel();
    m_plus->setTint(white);
    closeFan(false);
    turnPlus(0, time);
}

} // namespace vindolo
