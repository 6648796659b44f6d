// Random ids and tokens, and the hashes under which passwords and tokens are kept.
#pragma once

#include <QString>

namespace vindolo::service::secrets {

/// Prepares the cryptography library. Safe to call more than once.
void initialise();

QString randomHex(int digits);
/// Lower-case letters and digits, for codes that people see in addresses.
QString randomCode(int length);
/// 24 hexadecimal digits.
QString newId();
/// 192 random bits that need no escaping in an address.
QString newToken();

/// What the store keeps in place of a token, so that a copy of the database signs nobody in.
QString digest(const QString &token);

/// Keeps a text that only the holder of a secret may see again, such as a kept answer that holds a token. The store
/// keeps the secret's digest at most, so neither a copy of the database nor a guess at the text reveals anything.
class Sealer {
public:
    explicit Sealer(const QByteArray &secret);

    /// A digest of the text that only the secret's holder can make.
    QString digest(const QByteArray &text) const;
    QByteArray seal(const QByteArray &plain) const;
    /// Throws when the sealed text was made with another secret or has been changed.
    QByteArray open(const QByteArray &sealed) const;

private:
    QByteArray m_digestKey;
    QByteArray m_boxKey;
};

/// Argon2id, with its salt and limits inside the text.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &hash, const QString &password);

} // namespace vindolo::service::secrets
