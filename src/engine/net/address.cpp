/*
 * Builds, reads and checks web addresses held as plain strings, leaving the parsing to Qt. The
 * host comparison rests on the web address check, so two texts that are not web addresses never
 * count as the same host.
 */
#include "engine/net/address.h"

#include <QUrl>
#include <QUrlQuery>

namespace vindolo {

QString urlEscape(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString urlUnescape(const QString &text)
{
    QByteArray bytes;
    const QByteArray source = text.toUtf8();
    // Collects bytes and decodes them as UTF-8 only at the end, since one letter may span several
    // escapes: "%C3%A9" gives two bytes and then "é". A "%" without two hex digits after it stays,
    // so "50%" is unchanged.
    for (qsizetype at = 0; at < source.size(); ++at) {
        const bool isEscape = source[at] == '%' && at + 2 < source.size() && std::isxdigit(uchar(source[at + 1]))
                              && std::isxdigit(uchar(source[at + 2]));
        bytes += isEscape ? QByteArray::fromHex(source.mid(at + 1, 2)) : source.mid(at, 1);
        at += isEscape ? 2 : 0;
    }
    return QString::fromUtf8(bytes);
}

QString withQuery(const QString &address, const Query &query)
{
    QString result = address;
    // Keys go in unescaped. Pairs x=1 and y=2 turn "a" into "a?x=1&y=2", and "a?b=0" into
    // "a?b=0&x=1&y=2".
    for (const auto &[key, value] : query)
        result += (result.contains('?') ? '&' : '?') + key + '=' + urlEscape(value);
    return result;
}

QString queryValue(const QString &address, const QString &key)
{
    return QUrlQuery(QUrl(address)).queryItemValue(key, QUrl::FullyDecoded);
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool isSameHost(const QString &first, const QString &second)
{
    const QUrl one(first);
    const QUrl other(second);
    return isWebAddress(first) && isWebAddress(second) && one.host() == other.host() && one.port() == other.port();
}

} // namespace vindolo
