// The frame that all screens share: the header, with a headline or the wizard's step tabs, and the three-button bar.
#pragma once

#include "engine/widgets/button.h"
#include "library/ui.h"

#include <array>

namespace vindolo {

/// The ids of the bar's buttons. A button's caption is the translation of its id in lower case.
namespace bar {
using Id = QLatin1StringView;
inline constexpr Id none{""}, answers{"Answers"}, back{"Back"}, battle{"btn_battle"}, copyLink{"Copy_link"},
    del{"Delete"}, done{"Done"}, edit{"Edit"}, enter{"Enter"}, hybrid{"Hybrid"}, interval{"Interval"},
    language{"Language"}, next{"Next"}, prev{"Prev"}, publish{"Publish"}, questions{"Questions"}, quizzes{"Quizzes"},
    remove{"Remove"}, save{"Save"}, send{"Send"}, settings{"Settings"}, share{"Share"}, standard{"Standard"},
    stats{"Stats"}, styles{"Styles"}, submit{"Submit"};
/// No button: a step tab is about to change the scene.
inline constexpr Id changeScene{"changeScene"};
} // namespace bar

enum class Step { Start, Questions, Share };

class Gui : public Group {
public:
    /// The step tabs react only while `hasQuiz` answers true.
    Gui(Group &parent, Ui &ui, std::function<bool()> hasQuiz);

    /// The header, which a screen may slide away, and its shadow, which a screen may hide.
    Group &top() const { return m_top; }
    Image &gradient() const { return *m_gradient; }

    void setHeadline(const QString &text);
    /// Swaps the headline for the step tabs and, after the delay, selects one.
    void setTopLabel(Step step, Millis delay = 600ms);
    /// The same for a screen inside a step, from which the step's own tab leads away too.
    void setInnerStep(Step step);

    /// An empty id hides its button.
    void setButtonLabels(const QString &left = {}, const QString &middle = {}, const QString &right = {});
    /// Changes only the look, 50 ms later: a button that looks disabled still reports its presses.
    void setButtonState(const QString &id, bool enabled, std::optional<QColor> color = {});
    void showButtonBar(Millis time = 500ms);
    void hideButtonBar();

    void setLanguage();

    /// The id of the button that was pressed. Others emit it too, as if one had been.
    Signal<const QString &> button;

private:
    struct Tab {
        Rect *plate;
        Text *label;
    };

    void buildHeader();
    void buildTabs();
    void buildBar();
    void touchTab(Step step);
    void selectTab(Step step);
    void slideBar(bool shown, Millis time);

    Ui &m_ui;
    std::function<bool()> m_hasQuiz;
    Group &m_top;
    Group &m_bar;
    Image *m_gradient = nullptr;
    Image *m_logo = nullptr;
    Text *m_headline = nullptr;
    Group *m_steps = nullptr;
    std::array<Tab, 3> m_tabs{};
    std::array<Button *, 3> m_buttons{};
    std::array<QString, 3> m_ids;
    std::optional<Step> m_step;
    bool m_isInsideStep = false;
    bool m_showsBar = false;
    Owner m_headerChange;
    Handle m_slide;
};

} // namespace vindolo
