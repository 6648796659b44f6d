// Limits on failed sign-ins and on sign-ups, so that guessing passwords or making accounts in bulk slows the one who
// does it, and no one else: not the class behind the same address, and not the owner of the account that is guessed.
#pragma once

#include "core/failure_tally.h"

namespace vindolo::service {

struct SignInLimits {
    /// Failures of one account at one address, or on one device that has signed in to it before.
    TallyRule perPair{.limit = 5};
    /// Failures of all accounts tried from one address on devices that they have not signed in on. A class behind
    /// one address does not reach this by typing mistakes.
    TallyRule perAddress{.limit = 50};
    /// Failures of one account on devices that it has not signed in on, whatever their addresses, so that a guess
    /// spread over many addresses is slowed as well. A device that has signed in to the account before passes.
    TallyRule perAccount{.limit = 20};
    /// Accounts made from one address.
    TallyRule signUpsPerAddress{.limit = 50, .windowMs = 3'600'000, .firstLockMs = 3'600'000};
};

/// One sign-in as the limits see it.
struct SignInTry {
    QString account; ///< the user name as it is looked up
    QString address;
    QString device; ///< the digest of a device token with which the account signed in before, or empty
};

class SignInGuard {
public:
    explicit SignInGuard(const SignInLimits &limits = {});

    /// Milliseconds until the try may be made; 0 when it may be now. Only failures count, so tries under way stop no
    /// one: the password workers take them in turn, and ask again before each one.
    qint64 admit(const SignInTry &attempt, qint64 now) const;
    /// A success forgets the pair's failures, not those of the address or of the account on unknown devices.
    void settle(const SignInTry &attempt, bool succeeded, qint64 now);

    qint64 signUpWait(const QString &address, qint64 now) const { return m_signUps.wait(address, now); }
    void signedUp(const QString &address, qint64 now) { m_signUps.count(address, now); }

private:
    FailureTally m_pairs;
    FailureTally m_addresses;
    FailureTally m_accounts;
    FailureTally m_signUps;
};

} // namespace vindolo::service
