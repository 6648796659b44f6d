#include "core/password_checks.h"

#include "core/secrets.h"

#include <QCoreApplication>

#include <cmath>

namespace vindolo::service {
namespace {

constexpr double forgottenUse = 0.05; // an address that has taken less than this is forgotten once it waits for nothing
constexpr qint64 busyRetryMs = 1000;  // a turn takes about 100 ms, so a moment later there is room again

} // namespace

Refusal workersBusy()
{
    return {503, "The service is busy. Please wait a moment and try again.", busyRetryMs};
}

PasswordChecks::PasswordChecks(const Clock &clock, const WorkerLimits &limits) : m_clock(clock), m_limits(limits)
{
    m_workers.setMaxThreadCount(limits.workers);
}

PasswordChecks::~PasswordChecks()
{
    m_workers.clear();
    m_workers.waitForDone();
}

void PasswordChecks::queue(const QString &address, Turn turn, std::function<void()> busy)
{
    Address &waiting = m_addresses[address];
    if (std::ssize(waiting.turns) >= m_limits.waitingPerAddress)
        return busy();
    if (m_waiting >= m_limits.waiting) {
        pushOutOneBehind(address);
        if (m_waiting >= m_limits.waiting)
            return busy();
    }
    m_addresses[address].turns.push_back({std::move(turn), std::move(busy), ++m_order});
    ++m_waiting;
    startWhatWaits();
}

double PasswordChecks::useOf(const Address &address, qint64 now) const
{
    return address.use * std::exp2(-double(now - address.useAt) / double(m_limits.useHalfLifeMs));
}

/// Makes room for the address by refusing the last turn of the one that waits for the most, when that is more.
void PasswordChecks::pushOutOneBehind(const QString &address)
{
    auto longest = m_addresses.end();
    for (auto other = m_addresses.begin(); other != m_addresses.end(); ++other) {
        if (longest == m_addresses.end() || other->turns.size() > longest->turns.size())
            longest = other;
    }
    if (longest == m_addresses.end() || longest->turns.size() <= m_addresses.value(address).turns.size() + 1)
        return;
    const auto busy = std::move(longest->turns.back().busy);
    longest->turns.pop_back();
    --m_waiting;
    busy();
}

void PasswordChecks::startWhatWaits()
{
    const qint64 now = m_clock.now();
    while (m_running < m_limits.workers && m_waiting > 0) {
        auto next = m_addresses.end();
        double nextUse = 0;
        double nextDemand = 0;
        for (auto address = m_addresses.begin(); address != m_addresses.end();) {
            const double use = useOf(*address, now);
            if (address->turns.empty()) {
                address = use < forgottenUse ? m_addresses.erase(address) : std::next(address);
                continue;
            }
            // What the address took lately and what it asks for now: a flood that has just begun, whose turns have
            // not come yet, waits behind one who asks once.
            const double demand = use + double(address->turns.size());
            if (next == m_addresses.end() || demand < nextDemand
                || (demand == nextDemand && address->turns.front().order < next->turns.front().order)) {
                next = address;
                nextUse = use;
                nextDemand = demand;
            }
            ++address;
        }
        const QString key = next.key();
        const Turn turn = std::move(next->turns.front().turn);
        next->turns.pop_front();
        --m_waiting;
        if (const Work work = turn()) {
            Address &chosen = m_addresses[key]; // the turn may have queued another
            chosen.use = nextUse + 1;
            chosen.useAt = now;
            ++m_running;
            m_workers.start([this, work] {
                auto answer = work();
                QMetaObject::invokeMethod(
                    &m_home,
                    [this, answer = std::move(answer)] {
                        --m_running;
                        answer();
                        startWhatWaits();
                    },
                    Qt::QueuedConnection);
            });
        }
    }
}

PasswordChecks::Turn PasswordChecks::checkTurn(Check check)
{
    return [check = std::move(check)]() -> Work {
        const std::optional<QString> hash = check.start();
        if (!hash)
            return {};
        return [hash = *hash, password = check.password, done = check.done] {
            const bool matches = secrets::passwordMatches(hash, password);
            return [done, matches, hash] { done(matches, hash); };
        };
    };
}

PasswordChecks::Turn PasswordChecks::hashTurn(const QString &password, std::function<bool()> waiting,
                                              std::function<void(const QString &)> done)
{
    return [password, waiting = std::move(waiting), done = std::move(done)]() -> Work {
        if (!waiting())
            return {};
        return [password, done] {
            QString hash;
            try {
                hash = secrets::hashPassword(password);
            } catch (const std::exception &) {
                // on a worker, a failure would end the program
            }
            return [done, hash] { done(hash); };
        };
    };
}

void PasswordChecks::finish()
{
    while (m_running > 0 || m_waiting > 0) {
        m_workers.waitForDone();
        QCoreApplication::sendPostedEvents(&m_home, QEvent::MetaCall);
    }
}

} // namespace vindolo::service
