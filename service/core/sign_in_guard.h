// Limits on failed sign-ins and on sign-ups, so that guessing passwords or making accounts in bulk slows the one who
// does it, and no one else: not the class behind the same address, and not the owner of the account that is guessed.
#pragma once

#include "core/failure_tally.h"

namespace vindolo::service {

struct SignInLimits {
    /// Failures of one account at one address, or on one device that has signed in to it before.
    TallyRule perPair{.limit = 5};
    /// Failures of all accounts tried from one address, but for those tried from a known place (see `SignInTry`). A
    /// class behind one address does not reach this by typing mistakes, and a prankster who does keeps out only
    /// those who have never signed in there.
    TallyRule perAddress{.limit = 50};
    /// Failures of one account from places it is not known at, whatever their addresses, so that a guess spread over
    /// many addresses is slowed as well. Its owner passes at a known place.
    TallyRule perAccount{.limit = 20};
    /// Accounts made from one address: two classes of sixty in an hour, with room for their teachers.
    TallyRule signUpsPerAddress{.limit = 150, .windowMs = 3'600'000, .firstLockMs = 3'600'000};
};

/// One sign-in as the limits see it.
struct SignInTry {
    QString account; ///< the user name as it is looked up
    QString address;
    QString device;            ///< the digest of a device token with which the account signed in before, or empty
    bool knownAddress = false; ///< the account signed in from this address lately

    /// A known place, a device or an address where the account signed in before, is held by its own pair alone.
    bool fromKnownPlace() const { return !device.isEmpty() || knownAddress; }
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
