/*
 * Gives callers from the same network the same text.
 */
#include "http/peer.h"

namespace vindolo::service {

QString callerNetwork(const QHostAddress &address)
{
    bool isMapped = false;
    const quint32 v4 = address.toIPv4Address(&isMapped);
    // Also true for a plain IPv4 address, so both forms end here with the same text.
    if (isMapped)
        return QHostAddress(v4).toString();
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return address.toString();
    Q_IPV6ADDR bytes = address.toIPv6Address();
    for (int i = 8; i < 16; ++i)
        bytes[i] = 0;
    return QHostAddress(bytes).toString() + "/64";
}

} // namespace vindolo::service
