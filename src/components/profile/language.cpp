/*
 * Marks a pressed flag, speaks in its voice and closes the sheet; the language signal waits until
 * the sheet has closed.
 */
#include "components/profile/language.h"

namespace vindolo::profile {

namespace {
constexpr PerDevice openHeight{.phone = 400, .tablet = 280};
constexpr double ssoLift = 50;
constexpr QSizeF flagSize{152, 148};
constexpr double flagPitch = 200;

QString voiceOf(const QString &code)
{
    // "fr" becomes "fr-FR"; the same rule would turn the two exceptions into "da-DA" and "en-EN".
    return code == "da" ? "da-DK" : code == "en" ? "en-US" : code + '-' + code.toUpper();
}
} // namespace

LanguagePanel::LanguagePanel(Group &parent, Ui &ui, bool isSso)
    : Panel(parent, ui, ui.device.pick(openHeight) + (isSso ? ssoLift : 0))
{}

void LanguagePanel::build()
{
    const QStringList codes = Language::supported();
    // Centres the row: with three codes the first flag stands 200 left of the centre and the last
    // 200 right.
    double x = device().centerX() - flagPitch * double(codes.size() - 1) / 2;
    for (const QString &code : codes) {
        auto &flag =
            m_controls.add<Image>({.x = x}, m_ui.pictures().frame("flags", code), flagSize.width(), flagSize.height());
        flag.setName(code);
        flag.onPress({.pressed = [this, code] { choose(code); }});
        x += flagPitch;
    }
    m_chosen = m_ui.language.code();
    markChosen();
}

void LanguagePanel::choose(const QString &code)
{
    // A press on a sheet that no longer counts as open must not alter m_chosen, which closed() has
    // yet to read.
    if (!isOpen())
        return;
    m_chosen = code;
    markChosen();
    m_ui.tts.speak(Language::getLanguageFromCode(code), voiceOf(code));
    dismiss();
}

void LanguagePanel::markChosen()
{
    // The cast holds because build() puts only images into m_controls.
    for (Node *flag : m_controls.children())
        static_cast<Image *>(flag)->setTint(flag->name() == m_chosen ? white : grey(0.7));
}

void LanguagePanel::closed()
{
    if (m_chosen != m_ui.language.code())
        language.emit(m_chosen);
}

} // namespace vindolo::profile
