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

void PasswordChecks::queue(const QString &address, Turn turn, std::function<void()> busy, bool known)
{
    Address &waiting = m_addresses[address];
    known = known && goesAhead(waiting, m_clock.now());
    std::deque<Waiting> Address::*const line = known ? &Address::known : &Address::turns;
    if (std::ssize(waiting.*line) >= m_limits.waitingPerAddress)
        return busy();
    // A known turn makes room from the others first, and only then from the known turns of another address.
    if (m_waiting >= m_limits.waiting && !(known && pushOutOneBehind(address, &Address::turns, true)))
        pushOutOneBehind(address, line, false);
    if (m_waiting >= m_limits.waiting)
        return busy();
    (m_addresses[address].*line).push_back({std::move(turn), std::move(busy), ++m_order});
    ++m_waiting;
    startWhatWaits();
}

double PasswordChecks::faded(double use, const Address &address, qint64 now) const
{
    return use * std::exp2(-double(now - address.useAt) / double(m_limits.useHalfLifeMs));
}

bool PasswordChecks::goesAhead(const Address &address, qint64 now) const
{
    return faded(address.knownUse, address, now) < m_limits.knownAheadBelow;
}

/// Makes room by refusing the last turn in the line of the address that waits for the most there: of any address when
/// `anyone`, else only of one that waits for more than the address would with its new turn.
bool PasswordChecks::pushOutOneBehind(const QString &address, std::deque<Waiting> Address::*line, bool anyone)
{
    auto longest = m_addresses.end();
    for (auto other = m_addresses.begin(); other != m_addresses.end(); ++other) {
        if (longest == m_addresses.end() || ((*other).*line).size() > ((*longest).*line).size())
            longest = other;
    }
    if (longest == m_addresses.end() || ((*longest).*line).empty())
        return false;
    if (!anyone && ((*longest).*line).size() <= (m_addresses.value(address).*line).size() + 1)
        return false;
    const auto busy = std::move(((*longest).*line).back().busy);
    ((*longest).*line).pop_back();
    --m_waiting;
    busy();
    return true;
}

void PasswordChecks::startWhatWaits()
{
    const qint64 now = m_clock.now();
    while (m_running < m_limits.workers && m_waiting > 0) {
        // Known turns first; then the address that asks for least: what it took lately and what it asks for now, so
        // that a flood that has just begun, whose turns have not come yet, waits behind one who asks once.
        struct Choice {
            bool behind = true;
            double demand = 0;
            quint64 order = 0;
            auto operator<=>(const Choice &) const = default;
        };
        auto next = m_addresses.end();
        Choice best;
        for (auto address = m_addresses.begin(); address != m_addresses.end();) {
            if (address->turns.empty() && address->known.empty()) {
                address =
                    faded(address->use, *address, now) < forgottenUse ? m_addresses.erase(address) : std::next(address);
                continue;
            }
            Choice choice;
            if (!address->known.empty() && goesAhead(*address, now)) {
                choice = {false, faded(address->knownUse, *address, now) + double(address->known.size()),
                          address->known.front().order};
            } else {
                choice = {true,
                          faded(address->use, *address, now) + double(address->turns.size() + address->known.size()),
                          std::min(address->turns.empty() ? m_order : address->turns.front().order,
                                   address->known.empty() ? m_order : address->known.front().order)};
            }
            if (next == m_addresses.end() || choice < best) {
                next = address;
                best = choice;
            }
            ++address;
        }
        // Among the turns of the address, the one that came first, unless its known turns go ahead.
        std::deque<Waiting> &line = !best.behind || (!next->known.empty() && next->known.front().order == best.order)
                                        ? next->known
                                        : next->turns;
        const bool known = &line == &next->known;
        const QString key = next.key();
        const double use = faded(next->use, *next, now);
        const double knownUse = faded(next->knownUse, *next, now);
        const Turn turn = std::move(line.front().turn);
        line.pop_front();
        --m_waiting;
        if (const Work work = turn()) {
            Address &chosen = m_addresses[key]; // the turn may have queued another
            chosen.use = use + 1;
            chosen.knownUse = knownUse + (known ? 1 : 0);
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
