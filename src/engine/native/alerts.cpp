/*
 * Keeps alerts in a queue whose front entry is the one on screen. A new entry is presented at once
 * if nothing shows, and each answer takes the front entry off, removes its view and brings up the
 * next. Card buttons and the modal's keys end in the same answer step. The activity indicator is a
 * modal of its own, outside the queue.
 */
#include "engine/native/alerts.h"

#include "engine/display/stage.h"
#include "engine/widgets/button.h"

namespace vindolo {

namespace {
constexpr double panelWidth = 640;
constexpr double margin = 40;
constexpr double buttonHeight = 88;
constexpr double gap = 16;
constexpr PerDevice panelScale{.phone = 1, .tablet = 0.78};
constexpr qsizetype longestTitle = 120;
constexpr qsizetype longestMessage = 700;
constexpr QColor accent = rgb255(58, 145, 95);

QString shortened(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // A low surrogate at the cut would lose its other half, so the cut moves one earlier: with a
    // limit of 120, 119 units stay before the ellipsis.
    return text.left(text[limit].isLowSurrogate() ? limit - 1 : limit) + QChar(0x2026);
}

/// Like the system's own dialogs, over the middle of the window: on the desktop edition that is not the middle of the
/// content area, which leaves room for the docked menu.
Modal &overWindow(Modal &modal)
{
    modal.panel().setX(modal.device().visibleArea().center().x());
    return modal;
}

int defaultButtonOf(const Alert &alert)
{
    const int last = int(alert.buttons.size()) - 1;
    if (alert.defaultButton && *alert.defaultButton >= 0 && *alert.defaultButton <= last)
        return *alert.defaultButton;
    // With two buttons, cancelButton 0 gives 1 and cancelButton 1 gives 0. A single button is the
    // default even if it also cancels.
    return last > 0 && last == alert.cancelButton ? last - 1 : last;
}
} // namespace

void Alerts::show(const Alert &alert)
{
    // Several requests often fail for one reason; the user need not be told once for each.
    const bool isRepeat = std::ranges::any_of(m_queue, [&](const Entry &entry) {
        // Compares the alert on screen as well as the waiting ones, and ignores their buttons.
        // Alerts with a callback skip this check, since each caller awaits its own answer.
        return entry.alert.title == alert.title && entry.alert.message == alert.message;
    });
    if (!isRepeat)
        enqueue({alert, {}});
}

void Alerts::show(const Alert &alert, Owner &owner, std::function<void(int)> answered)
{
    enqueue({alert, owner.guard(std::move(answered))});
}

void Alerts::enqueue(Entry entry)
{
    // There is at least one button from here on, so the default button's index is valid.
    entry.alert.buttons = entry.alert.buttons.isEmpty() ? QStringList{"OK"} : entry.alert.buttons.mid(0, 3);
    m_queue.push_back(std::move(entry));
    if (!m_view)
        present();
}

void Alerts::present()
{
    const Alert &alert = m_queue.front().alert;
    m_view = overWindow(m_stage.system().add<Modal>({.alpha = 0.01}, 0.45));
    auto &card = m_view->panel().add<Group>();
    // Added before the texts so that it lies beneath them; its height is set once the content has
    // been laid out.
    auto &paper = card.add<Rect>({.anchor = Anchor::top}, panelWidth, 0, white, 24);

    constexpr double room = panelWidth - 2 * margin;
    double y = margin;
    const auto addText = [&](const QString &text, Font font, double size) {
        if (!text.isEmpty()) {
            const TextStyle style{font, size, grey(0.18), room, Align::Center};
            y += card.add<Text>({.y = y, .anchor = Anchor::top}, text, style).height() + gap;
        }
    };
    addText(shortened(alert.title, longestTitle), Font::Bold, 38);
    addText(shortened(alert.message, longestMessage), Font::Regular, 32);
    y += gap;

    const bool sideBySide = alert.buttons.size() == 2;
    // Two buttons share the 560 units of room: each is 272 wide, and their centres lie at -144 and
    // 144.
    const double width = sideBySide ? (room - gap) / 2 : room;
    for (int index = 0; index < alert.buttons.size(); ++index) {
        const bool isDefault = index == defaultButtonOf(alert);
        const QColor fill = isDefault ? accent : grey(0.92);
        const ButtonStyle style{.width = width,
                                .height = buttonHeight,
                                .cornerRadius = 14,
                                .fill = fill,
                                .pressedFill = fill.darker(112),
                                .label = {.size = 33, .color = isDefault ? white : grey(0.18)}};
        const double x = sideBySide ? (index - 0.5) * (width + gap) : 0;
        card.add<Button>({.x = x, .y = y + buttonHeight / 2}, alert.buttons[index], style)
            .released.connect(*m_view, [this, index] { answer(index); });
        // The first of two buttons leaves y alone, so that the second lands in the same row.
        y += sideBySide && index == 0 ? 0 : buttonHeight + gap;
    }
    // Swaps the gap left after the last button for the bottom margin.
    paper.setSize(panelWidth, y - gap + margin);
    card.setY(-paper.height() / 2);

    const Device &device = m_stage.device();
    // Shrinks a tall card to fit: with a device height of 640, a paper 1200 high gets at most a
    // scale of 0.5.
    m_view->panel().setScale(std::min(device.pick(panelScale), (device.height() - margin) / paper.height()));
    // The button numbers are captured by value, because the alert leaves the queue when it is
    // answered.
    m_view->accepted.connect(*m_view, [this, button = defaultButtonOf(alert)] { answer(button); });
    m_view->rejected.connect(*m_view, [this, button = alert.cancelButton] { answer(button); });
    m_view->fadeTo(1, 120ms);
}

void Alerts::answer(int button)
{
    // The entry is taken out before its callback runs, so the callback can show another alert. If
    // that one is already on screen afterwards, nothing more is presented here.
    const Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    m_view->remove();
    if (entry.answered)
        entry.answered(button);
    if (!m_view && !m_queue.empty())
        present();
}

void Alerts::setSystemActivityIndicator(bool on)
{
    if (!on && m_indicator)
        m_indicator->remove();
    // Switching on twice keeps the existing spinner.
    if (!on || m_indicator)
        return;

    constexpr int spokes = 12;
    m_indicator = overWindow(m_stage.system().add<Modal>({}, 0.4));
    m_indicator->toBack();
    auto &wheel = m_indicator->panel().add<Group>();
    // Spokes stand 30 degrees apart and grow from 1/12 to full opacity. The timer turns them one
    // spoke every 70 ms, a full turn in 840 ms, with the wheel as its owner.
    for (int spoke = 0; spoke < spokes; ++spoke)
        wheel.add<Rect>({.anchor = {0.5, 2}, .rotation = 360.0 * spoke / spokes, .alpha = (spoke + 1.0) / spokes}, 7,
                        20, white, 3);
    m_stage.clock().every(70ms, wheel, [&wheel] { wheel.setRotation(wheel.rotation() + 360.0 / spokes); });
}

} // namespace vindolo
