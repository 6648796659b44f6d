/*
 * Puts a consent checkbox and a link below a form, and swaps the form for a scrolling text and
 * back. The link calls open() or close(), which both release m_moves to call off earlier
 * movements, fade the text view and leave the rest to slideForm(). That one fades the link, the
 * consent and the form's rows, moves the form, and finishes the link and the consent on arrival.
 * m_isOpen must be set before slideForm() is called, because it decides there what stays visible.
 */
#include "components/finalscreen/termsPanel.h"

#include "components/shared/labels.h"
#include "library/mouseScrollView.h"

namespace vindolo::finalscreen {

namespace {
constexpr QColor ink = grey(0.2);
constexpr QColor linkColor = rgb255(5, 105, 235);
constexpr double checkboxSize = 48;
constexpr double textLeft = 66;
constexpr double openY = 220; // of the panel, below the top of the screen
constexpr double viewTop = 50;
constexpr auto fadeTime = 100ms;
} // namespace

TermsPanel::TermsPanel(Group &parent, ScrollingForm &form, Ui &ui, const ResultTexts &text, const QString &terms)
    : Group(parent), m_form(form), m_ui(ui), m_text(text), m_consent(add<Group>())
{
    setPosition(device().centerX() - ScrollingForm::boxWidth / 2, form.end() + 20);

    m_checkbox = &m_consent.add<Switch>({.x = checkboxSize / 2}, SwitchStyle{.size = checkboxSize}, true);
    m_checkbox->setName("accept terms");
    m_checkbox->toggled.connect(*this, [this](bool on) {
        m_ui.sfx.play(Sound::button2);
        accepted.emit(on);
    });
    auto &consent = m_consent.add<Text>({.x = textLeft, .y = -19, .anchor = Anchor::topLeft}, text("terms"),
                                        TextStyle{.size = 32, .color = ink, .width = 540});
    spoken(consent, ui);
    // Measured from the finished text, so a translation that wraps onto more lines pushes the link
    // down. close() brings the link back here.
    m_linkHome = {textLeft, consent.boundsInParent().bottom() + 38};
    addLink();

    m_view = &add<ScrollView>({.alpha = 0}, QRectF(0, viewTop, ScrollingForm::boxWidth, device().height() - 370),
                              ScrollStyle{.endPadding = 150});
    m_view->content().add<Text>({.anchor = Anchor::topLeft}, terms,
                                TextStyle{.size = 32, .color = ink, .width = ScrollingForm::boxWidth});
    mouseScrollView::add(*m_view);
}

void TermsPanel::addLink()
{
    m_link = &add<Text>({.x = m_linkHome.x(), .y = m_linkHome.y(), .anchor = Anchor::left}, m_text("read_more"),
                        TextStyle{.font = Font::Bold, .size = 36, .color = linkColor});
    const auto press = [this] {
        m_ui.sfx.play(Sound::button2);
        m_link->setAlpha(0.7);
    };
    const auto lift = [this] { m_link->setAlpha(1); };
    const auto toggle = [this, lift] {
        lift();
        m_isOpen ? close() : open();
    };
    m_link->onPress({.pressed = press, .released = toggle, .cancelled = lift});
}

void TermsPanel::open()
{
    m_isOpen = true;
    input().dismissKeyboard();
    m_moves.release();
    // The form returns to its top before it slides. The guard ties the next step to m_moves, so a
    // close() during the scroll keeps the slide from starting.
    m_form.scrollTo(0, m_moves.guard([this] {
        m_view->animate({.alpha = 1, .time = 200ms, .delay = fadeTime, .owner = &m_moves});
        // The panel moves with the form, so the form's target is the difference: with the panel at
        // y = 900 the form goes to 220 - 900 = -680, which leaves the panel at 220.
        slideForm({.y = openY - y(), .time = 400ms, .delay = fadeTime}, "hide", {});
    }));
}

void TermsPanel::close()
{
    // A close without an open before it, or a second one in a row, does nothing.
    if (!std::exchange(m_isOpen, false))
        return;
    m_moves.release();
    m_view->animate({.alpha = 0, .time = fadeTime, .owner = &m_moves});
    slideForm({.y = 0, .time = 500ms}, "read_more", m_linkHome);
}

void TermsPanel::slideForm(Motion motion, const QString &linkKey, QPointF linkPlace)
{
    const auto fade = [this](Node &node, double alpha) {
        node.animate({.alpha = alpha, .time = fadeTime, .owner = &m_moves});
    };
    fade(*m_link, 0);
    // The consent fades out in both directions, since it travels with the form, and comes back
    // only after closing.
    fade(m_consent, 0);
    fade(m_form.rows(), m_isOpen ? 0 : 1);

    motion.easing = Easing::InQuad;
    motion.block = true;
    motion.owner = &m_moves;
    // The link changes its text and place while it is invisible. The empty place that open()
    // passes is the panel's own origin.
    m_form.animate(motion, [this, fade, linkKey, linkPlace] {
        m_link->setText(m_text(linkKey));
        m_link->setPosition(linkPlace);
        fade(*m_link, 1);
        fade(m_consent, m_isOpen ? 0 : 1);
    });
}

} // namespace vindolo::finalscreen
