// Who a connection comes from, as every bound that counts by address sees it.
#pragma once

#include <QHostAddress>
#include <QString>

namespace vindolo::service {

/// The caller's network: an IPv4 address as it stands, and an IPv6 address as its /64, which one household or
/// school holds whole, so that the many addresses of one IPv6 network count as one caller. An IPv4 address that
/// reaches a dual-stack listener as "::ffff:a.b.c.d" is that IPv4 address.
QString callerNetwork(const QHostAddress &address);

} // namespace vindolo::service
