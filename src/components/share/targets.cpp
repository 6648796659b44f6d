/*
 * Builds one share address and one message when a Sharer is made, and hands them to the clipboard,
 * to mail, to a text message or to a network. For mail and networks a desktop opens an address and
 * other devices a sheet; when that fails, the user is told. The quiz is held by reference and must
 * outlive the Sharer.
 */
#include "components/share/targets.h"

#include "engine/net/address.h"
#include "library/utils.h"

namespace vindolo {

QString shareChannelOf(const Quiz &quiz)
{
    return quiz.displayAuthor.channelShortName.isEmpty() ? "vd" : quiz.displayAuthor.channelShortName;
}

// The base is joined without a separator, so it has to end in its own slash. After it, quiz q1
// without a channel name gives vd/q1, and battle b7 gives vd/battle/b7.
QString shareAddress(const QString &base, const Quiz &quiz, const QString &battle)
{
    return base + pathSegment(shareChannelOf(quiz))
           + (battle.isEmpty() ? '/' + pathSegment(quiz.id) : "/battle/" + pathSegment(battle));
}

Sharer::Sharer(Ui &ui, const Storage &storage, const Quiz &quiz, const QString &battle)
    : m_ui(ui),
      m_storage(storage),
      m_quiz(quiz),
      m_address(shareAddress(storage.shareUrl(), quiz, battle)),
      m_message(ui.text("share_message") + m_address)
{}

void Sharer::copy()
{
    m_ui.engine.outside.setClipboard(m_address);
    m_ui.dialogs.alertText("alert_notice", m_ui.text("share_link") + ": " + m_address);
}

void Sharer::mail()
{
    Outside &outside = m_ui.engine.outside;
    Mail mail{.subject = utils::upperFirst(m_storage.user().displayName) + m_ui.text("email_subject"),
              .body = m_message};
    if (!m_quiz.thumbnailUri.isEmpty())
        mail.attachment = m_ui.engine.files.locate(cardFile(m_quiz.thumbnailUri));
    // The mailto address takes only the subject and the body; the picture goes along only with the
    // mail sheet.
    const bool opened =
        m_ui.device.isDesktop()
            ? outside.openAddress(withQuery("mailto:", {{"subject", mail.subject}, {"body", mail.body}}))
            : outside.showMail(mail);
    if (!opened)
        m_ui.alertNotSupported("Email");
}

void Sharer::textMessage()
{
    if (!m_ui.engine.outside.showTextMessage(m_message))
        m_ui.alertNotSupported("SMS");
}

QString Sharer::sharePageAddress(ShareTarget network) const
{
    const Settings &settings = m_ui.engine.settings;
    if (network == ShareTarget::Facebook)
        return withQuery(settings.value("socialSharePage") + "sharer.php", {{"u", m_address}});
    QStringList tags;
    for (const QString &tag : m_quiz.tags)
        tags += urlEscape(tag);
    const QString text = m_ui.text("share_message") + '\'' + m_quiz.title + "' " + m_address;
    // The tags are escaped one by one and joined after the query is built, so that the commas
    // between them stay separators: tags x and y end the address with &hashtags=x,y.
    return withQuery(settings.value("microblogSharePage") + "intent/tweet", {{"text", text}, {"via", "vindolo"}})
           + "&hashtags=" + tags.join(',');
}

// Whatever is not Facebook is handled as Twitter, here and in sharePageAddress, so callers pass
// only these two.
bool Sharer::post(ShareTarget network)
{
    Engine &engine = m_ui.engine;
    bool opened = false;
    if (m_ui.device.isDesktop())
        opened = engine.outside.openAddress(sharePageAddress(network));
    else if (network == ShareTarget::Facebook)
        opened = showSocialSheet(engine.outside, engine.settings, SocialService::Facebook, m_message, m_address);
    else
        opened = showSocialSheet(engine.outside, engine.settings, SocialService::Twitter,
                                 m_message + " #" + m_quiz.tags.join(" #") + " @vindolo", {});
    if (!opened)
        m_ui.alertNotSupported(spell(network));
    return opened;
}

} // namespace vindolo
