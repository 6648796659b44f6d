/*
 * Draws random ids, codes and tokens from libsodium and turns secrets into text that can be
 * stored. Tokens and sealed texts go through its fast generic hash, passwords through Argon2id,
 * which is slow on purpose. A `Sealer` derives two keys from its secret when it is made; one then
 * serves the digests and the other the encryption. `initialise` has to run before the rest is
 * used.
 */
#include "core/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace vindolo::service::secrets {
namespace {

// A hexadecimal digit carries four bits, so an id has 96 random bits.
constexpr int idDigits = 24;
constexpr int tokenDigits = 48;

} // namespace

void initialise()
{
    // A second call returns 1, which is no error; only a negative result means failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

QString randomHex(int digits)
{
    // Rounds up for an odd count: 5 digits take 3 bytes, whose 6 digits are then cut to 5.
    QByteArray bytes((digits + 1) / 2, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return QString::fromLatin1(bytes.toHex().left(digits));
}

QString randomCode(int length)
{
    constexpr QLatin1String alphabet("abcdefghjkmnpqrstuvwxyz23456789"); // without those that look alike
    QString code;
    // The draw is even over all 31 characters. The remainder of a random byte would favour the
    // first ones, as 256 is no multiple of 31.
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
    // There is no salt or key, so a token gives the same 64 digits each time and can be looked up
    // by them.
    const QByteArray text = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char *>(text.constData()), text.size(), nullptr, 0);
    return QString::fromLatin1(hash.toHex());
}

namespace {
QByteArray keyedHash(const QByteArray &text, const QByteArray &key)
{
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char *>(text.constData()), text.size(),
                       reinterpret_cast<const unsigned char *>(key.constData()), key.size());
    return hash;
}
} // namespace

Sealer::Sealer(const QByteArray &secret)
{
    // The hashes below become secretbox keys, so both lengths have to agree.
    static_assert(crypto_generichash_BYTES == crypto_secretbox_KEYBYTES);
    // Each use has a key of its own, and none of them is the plain digest under which the secret may be stored.
    const QByteArray material = keyedHash(secret, "vindolo sealer key");
    // The labels keep the two keys apart. With another label or secret, texts sealed earlier no
    // longer open.
    m_digestKey = keyedHash("digest", material);
    m_boxKey = keyedHash("box", material);
}

QString Sealer::digest(const QByteArray &text) const
{
    return QString::fromLatin1(keyedHash(text, m_digestKey).toHex());
}

QByteArray Sealer::seal(const QByteArray &plain) const
{
    // The layout is nonce, authentication code, then ciphertext, 24 + 16 bytes more than the plain
    // text: 5 bytes become 45.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A nonce must not serve twice under one key, hence a fresh one per call. Sealing the same
    // text twice therefore gives different bytes.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.data()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char *>(m_boxKey.constData()));
    return sealed;
}

QByteArray Sealer::open(const QByteArray &sealed) const
{
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Clamped at 0, because a text shorter than the overhead would ask for a negative size. The
    // length test below then throws before the library reads anything.
    QByteArray plain(std::max<qsizetype>(sealed.size() - overhead, 0), Qt::Uninitialized);
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    if (sealed.size() < overhead
        || crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                      nonce + crypto_secretbox_NONCEBYTES, sealed.size() - crypto_secretbox_NONCEBYTES,
                                      nonce, reinterpret_cast<const unsigned char *>(m_boxKey.constData()))
               != 0)
        throw std::runtime_error("a sealed text does not open");
    return plain;
}

QString hashPassword(const QString &password)
{
    const QByteArray text = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("not enough memory to hash a password");
    // The library ends the hash with a zero byte, so it reads as a C string.
    return QString::fromLatin1(hash.data());
}

bool passwordMatches(const QString &hash, const QString &password)
{
    const QByteArray text = password.toUtf8();
    // Salt and limits are read from the stored hash, so hashes made under other limits still
    // match.
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), text.constData(), text.size()) == 0;
}

} // namespace vindolo::service::secrets
