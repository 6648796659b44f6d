/*
 * Draws the header and the button bar around the screens and turns touches on them into scene
 * changes or button ids. The header shows either logo and headline or the step tabs; `setHeadline`
 * and `setTopLabel` fade between the two, and both work through `m_headerChange`, so the later
 * call replaces what the earlier one still had pending. The bar's three buttons are built once,
 * and a screen gives them new jobs through `m_ids`. A touched tab changes the scene by itself,
 * whereas a released button only emits its id.
 */
#include "components/gui.h"

namespace vindolo {

namespace {
constexpr QColor outline = grey(0.2, 0.5);
constexpr QColor tabInk = rgb255(84, 84, 84);
constexpr PerDevice headlineSize{.phone = 60, .tablet = 55};
constexpr double spanishHeadlineSize = 50;
constexpr double headlineLeft = 150;
constexpr PerDevice headlineMargin{.phone = 135, .tablet = 125}; // keeps it clear of the menu button
constexpr PerDevice tabLabelSize{.phone = 35, .tablet = 30};
constexpr PerDevice tabLabelY{.phone = 52, .tablet = 62};
constexpr double tabDotY = 109;
constexpr PerDevice buttonScale{.phone = 1, .tablet = 0.9};
constexpr double buttonInset = 140;
constexpr auto recolourDelay = 50ms;
constexpr std::array tabIds{"start", "questions", "share"};
} // namespace

// The bar starts half a stage height too low, which is its hidden position and matches
// `m_showsBar` being false at first.
Gui::Gui(Group &parent, Ui &ui, std::function<bool()> hasQuiz)
    : Group(parent),
      m_ui(ui),
      m_hasQuiz(std::move(hasQuiz)),
      m_top(add<Group>()),
      m_bar(add<Group>({.y = device().height() / 2}))
{
    setClip(device().contentArea());
    buildHeader();
    buildTabs();
    buildBar();
    // Has to come last, because it writes to the tab labels and the headline that the builders
    // create.
    setLanguage();
}

void Gui::buildHeader()
{
    m_gradient = &m_ui.addShadow(m_top, 163);
    auto &plate = m_top.add<Rect>({}, QRectF(-4, -4, device().width() + 8, headerHeight + 4), white);
    plate.setStroke(outline, 4);
    plate.setSwallowsTouches(true);
    m_logo = &m_top.add<Image>({.x = 85, .y = 80, .scale = 0.5}, m_ui.frame("menu_logo"), 162, 137);
    const double margin = device().isDesktop() ? 30 : device().pick(headlineMargin);
    m_headline = &m_top.add<Text>({.x = headlineLeft, .y = 85, .anchor = Anchor::left, .alpha = 0}, QString(),
                                  TextStyle{.font = Font::Thin,
                                            .color = palette::darkGrey,
                                            .maxWidth = device().width() - headlineLeft - margin});
    m_headline->onTap([this](const Tap &) {
        m_ui.tts.speak(m_headline->text());
        return true;
    });
}

void Gui::buildTabs()
{
    m_steps = &m_top.add<Group>({.x = device().isDesktop() ? 60.0 : 0.0, .alpha = 0});
    const double width = device().width() * 0.85 / 3;
    for (const Step step : {Step::Start, Step::Questions, Step::Share}) {
        // The centre of the tab's third: with a width of 200 the centres are 100, 300 and 500, and
        // the line below runs from 100 to 500.
        const double x = width * (int(step) + 0.5);
        Tab &tab = m_tabs[int(step)];
        tab.plate =
            &m_steps->add<Rect>({.x = x, .y = 2, .anchor = Anchor::top, .alpha = 0.01}, width, 154.5, palette::green);
        tab.label = &m_steps->add<Text>(
            {.x = x, .y = device().pick(tabLabelY)}, QString(),
            TextStyle{.size = device().pick(tabLabelSize), .color = rgb255(8, 8, 8), .maxWidth = width - 16});
        tab.plate->onTouch([this, step](const Touch &touch) {
            // Asked anew at each touch, so tabs start to react once there is a quiz, without being
            // rebuilt.
            if (touch.phase == Phase::Began && m_hasQuiz())
                touchTab(step);
            return true;
        });
    }
    // The line is added before the circles so that they cover it. The white disc of radius 10 on
    // the dark one of radius 15 leaves a ring 5 wide.
    m_steps->add<Line>({}, QPointF(width / 2, tabDotY), QPointF(width * 2.5, tabDotY), tabInk, 5);
    for (const Tab &tab : m_tabs) {
        m_steps->add<Circle>({.x = tab.plate->x(), .y = tabDotY}, 15, tabInk);
        m_steps->add<Circle>({.x = tab.plate->x(), .y = tabDotY}, 10, white);
    }
}

void Gui::buildBar()
{
    const double top = device().height() - buttonBarHeight;
    m_ui.addShadow(m_bar, top, true);
    auto &plate = m_bar.add<Rect>({}, QRectF(-4, top, device().width() + 8, buttonBarHeight + 4), white);
    plate.setStroke(outline, 4);
    plate.setSwallowsTouches(true);

    const ButtonStyle style{
        .width = 240, .height = 80, .cornerRadius = 15, .fill = palette::darkGrey, .label = {.size = 35}};
    const std::array positions{buttonInset, device().centerX(), device().width() - buttonInset};
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        auto &each = m_bar.add<Button>(
            {.x = positions[index], .y = device().height() - 54, .scale = device().pick(buttonScale), .visible = false},
            QString(), style);
        each.pressed.connect(*this, [this, &each] {
            m_ui.tts.stop(); // a button that was made with voice-over on has begun to say the same
            m_ui.tts.speak(each.label());
            m_ui.sfx.play(Sound::button2);
        });
        // The id is looked up at the release, not when connecting, so `setButtonLabels` can change
        // a button's job without a new connection.
        each.released.connect(*this, [this, index] { button.emit(QString(m_ids[index])); });
        m_buttons[index] = &each;
    }
}

void Gui::touchTab(Step step)
{
    // The selected step's own tab leads away only from an inner screen. While no step has been
    // selected yet, a touch merely selects the tab.
    if (m_isInsideStep || (m_step && m_step != step)) {
        // Goes out before `gotoScene`, so that listeners hear of the change while the old scene is
        // still current.
        button.emit(bar::changeScene);
        Extension &extension = m_ui.extension;
        switch (step) {
        case Step::Start: extension.gotoScene(Screen::New, slideRight()); break;
        case Step::Questions:
            // The slide follows the order of the steps: Questions comes in forwards from `New`,
            // and backwards from other screens.
            extension.gotoScene(Screen::QuestionsIndex,
                                extension.currentScreen() == Screen::New ? slideLeft() : slideRight());
            break;
        case Step::Share: extension.gotoScene(Screen::Share, slideLeft(ShareParams{ShareParams::From::Index})); break;
        }
    }
    selectTab(step);
    m_ui.sfx.play(Sound::button5);
}

void Gui::selectTab(Step step)
{
    m_step = step;
    for (const Tab &tab : m_tabs) {
        const bool isOn = &tab == &m_tabs[int(step)];
        tab.plate->fadeTo(isOn ? 1 : 0.01, 100ms);
        tab.label->setColor(isOn ? white : tabInk);
    }
    m_ui.tts.speak(m_tabs[int(step)].label->text());
}

void Gui::setTopLabel(Step step, Millis delay)
{
    // Cleared here for ordinary step screens; `setInnerStep` sets it again after this call.
    m_isInsideStep = false;
    // Also drops a tab selection that is still waiting, which would otherwise select and speak an
    // outdated step.
    m_headerChange.release();
    m_headline->animate({.alpha = 0, .time = 100ms, .delay = 100ms, .owner = &m_headerChange});
    m_logo->animate({.alpha = 0, .time = 100ms, .delay = 100ms, .owner = &m_headerChange});
    m_steps->animate({.alpha = 1, .time = 200ms, .delay = 300ms, .owner = &m_headerChange});
    // Until the delay is over `m_step` keeps its former value, and `touchTab` compares with that
    // one.
    clock().after(delay, m_headerChange, [this, step] { selectTab(step); });
}

void Gui::setInnerStep(Step step)
{
    // This order matters, since `setTopLabel` resets the flag.
    setTopLabel(step);
    m_isInsideStep = true;
}

void Gui::setHeadline(const QString &text)
{
    m_headerChange.release();
    // The new text is set only once the tabs have faded out. Neither `m_step` nor `m_isInsideStep`
    // changes here.
    m_steps->animate({.alpha = 0, .time = 150ms, .owner = &m_headerChange}, [this, text] {
        m_headline->setText(text);
        m_headline->animate({.alpha = 1, .time = 150ms, .owner = &m_headerChange});
        m_logo->animate({.alpha = 1, .time = 150ms, .owner = &m_headerChange});
    });
}

void Gui::setButtonLabels(const QString &left, const QString &middle, const QString &right)
{
    m_ids = {left, middle, right};
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        const QString &id = m_ids[index];
        // Takes back a disabled look that the former screen may have left on the button.
        m_buttons[index]->setFill(palette::darkGrey);
        // "Copy_link", for example, is looked up as "copy_link", while the button still emits the
        // id in its original case.
        m_buttons[index]->setLabel(id.isEmpty() ? QString() : m_ui.text(id.toLower()));
        m_buttons[index]->setVisible(!id.isEmpty());
    }
}

void Gui::setButtonState(const QString &id, bool enabled, std::optional<QColor> color)
{
    // Runs from right to left and stops at the first match, so the rightmost button wins if two
    // share an id. An unknown id changes nothing.
    for (std::size_t index = m_ids.size(); index-- > 0;) {
        if (m_ids[index].compare(id, Qt::CaseInsensitive) != 0)
            continue;
        // `color` counts only for the disabled look; an enabled button is dark grey whatever was
        // passed.
        const QColor fill = enabled ? palette::darkGrey : color.value_or(withAlpha(palette::darkGrey, 0.5));
        after(recolourDelay, [this, index, fill, id = m_ids[index]] {
            if (m_ids[index] == id) // the next screen may have given the button another job meanwhile
                m_buttons[index]->setFill(fill);
        });
        return;
    }
}

void Gui::showButtonBar(Millis time)
{
    slideBar(true, time);
}

void Gui::hideButtonBar()
{
    slideBar(false, 500ms);
}

void Gui::slideBar(bool shown, Millis time)
{
    // A repeated call for the same state is ignored, even with another time, and leaves a running
    // slide as it is.
    if (std::exchange(m_showsBar, shown) == shown)
        return;
    // The new slide starts before the old is dropped, so that the blocker is not released in between.
    const Handle former =
        std::exchange(m_slide, m_bar.animate({.y = shown ? 0 : device().height() / 2, .time = time, .block = true}));
    former.cancel();
}

void Gui::setLanguage()
{
    // `tabIds` must keep the order of `Step`, whose values index `m_tabs`.
    for (std::size_t index = 0; index < m_tabs.size(); ++index)
        m_tabs[index].label->setText(m_ui.text(tabIds[index]));
    m_headline->setFontSize(m_ui.language.code() == "es" ? spanishHeadlineSize : device().pick(headlineSize));
    // The text on the headline is not translated here, so it stays hidden until `setHeadline`
    // brings a new one.
    m_headline->setAlpha(0);
}

} // namespace vindolo
