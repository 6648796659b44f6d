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

/// Argon2id, with its salt and limits inside the text.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &hash, const QString &password);

} // namespace vindolo::service::secrets
