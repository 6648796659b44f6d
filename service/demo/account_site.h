// The account site: for each provider, a page on which one picks a sample account or denies the sign-in.
#pragma once

#include "demo/people.h"

namespace vindolo::service::demo {

/// Lists the provider's sample accounts, each linking to `choose` of that account.
Response accountChooser(const QString &site, const QString &provider,
                        const std::function<QString(const Person &)> &choose, const QString &denyAddress);

void mountAccountSite(Service &service);

} // namespace vindolo::service::demo
