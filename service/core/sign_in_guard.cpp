/*
 * Works out how long a sign-in must wait and counts how it ended. `admit` changes nothing, and
 * `settle` uses the same pair key and the same test for a known place, so what one counts the
 * other reads.
 */
#include "core/sign_in_guard.h"

#include <algorithm>

namespace vindolo::service {
namespace {

// The sign after the line break keeps devices and addresses apart: "ann\n#x" is not "ann\n@x".
QString pairOf(const SignInTry &attempt)
{
    return attempt.account + (attempt.device.isEmpty() ? "\n@" + attempt.address : "\n#" + attempt.device);
}

} // namespace

SignInGuard::SignInGuard(const SignInLimits &limits)
    : m_pairs(limits.perPair),
      m_addresses(limits.perAddress),
      m_accounts(limits.perAccount),
      m_signUps(limits.signUpsPerAddress)
{}

qint64 SignInGuard::admit(const SignInTry &attempt, qint64 now) const
{
    const qint64 byPair = m_pairs.wait(pairOf(attempt), now);
    if (attempt.fromKnownPlace())
        return byPair;
    // The longest wait rules: 0, 3000 and 500 give 3000.
    return std::max({byPair, m_addresses.wait(attempt.address, now), m_accounts.wait(attempt.account, now)});
}

void SignInGuard::settle(const SignInTry &attempt, bool succeeded, qint64 now)
{
    if (succeeded)
        return m_pairs.forget(pairOf(attempt));
    m_pairs.count(pairOf(attempt), now);
    if (attempt.fromKnownPlace())
        return;
    m_addresses.count(attempt.address, now);
    m_accounts.count(attempt.account, now);
}

} // namespace vindolo::service
