// Handing a quiz's or a battle's address to the outside: mail, text message, clipboard and the social networks.
#pragma once

#include "library/storage.h"
#include "library/ui.h"

namespace vindolo {

enum class ShareTarget { Friends, Facebook, Twitter, Message, Clipboard, Email };
constexpr auto spellings(ShareTarget)
{
    return std::array{"friends", "facebook", "twitter", "message", "clipboard", "email"};
}

/// The channel's short name as it stands in share addresses.
QString shareChannelOf(const Quiz &quiz);
/// The battle's address when a battle is given, else the quiz's.
QString shareAddress(const QString &base, const Quiz &quiz, const QString &battle = {});

/// Each tells the user when this device cannot do it.
class Sharer {
public:
    Sharer(Ui &ui, const Storage &storage, const Quiz &quiz, const QString &battle);

    void copy();
    void mail();
    void textMessage();
    /// Facebook or Twitter; answers whether the page or the sheet has opened.
    bool post(ShareTarget network);

private:
    QString sharePageAddress(ShareTarget network) const;

    Ui &m_ui;
    const Storage &m_storage;
    const Quiz &m_quiz;
    QString m_address;
    QString m_message;
};

} // namespace vindolo
