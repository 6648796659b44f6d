#include "core/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace vindolo::service::secrets {
namespace {

constexpr int idDigits = 24;
constexpr int tokenDigits = 48;

} // namespace

void initialise()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

QString randomHex(int digits)
{
    QByteArray bytes((digits + 1) / 2, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return QString::fromLatin1(bytes.toHex().left(digits));
}

QString randomCode(int length)
{
    constexpr QLatin1String alphabet("abcdefghjkmnpqrstuvwxyz23456789"); // without those that look alike
    QString code;
    while (code.size() < length)
        code += alphabet[randombytes_uniform(alphabet.size())];
    return code;
}

QString newId()
{
    return randomHex(idDigits);
}

QString newToken()
{
    return randomHex(tokenDigits);
}

QString digest(const QString &token)
{
    const QByteArray text = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char *>(text.constData()), text.size(), nullptr, 0);
    return QString::fromLatin1(hash.toHex());
}

QString hashPassword(const QString &password)
{
    const QByteArray text = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return QString::fromLatin1(hash.data());
}

bool passwordMatches(const QString &hash, const QString &password)
{
    const QByteArray text = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), text.constData(), text.size()) == 0;
}

} // namespace vindolo::service::secrets
