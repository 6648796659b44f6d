// Password checks and hashes on worker threads. Each takes about 100 ms on purpose, which the server's one thread
// cannot spare: fifty wrong sign-ins or twenty sign-ups in a row would keep every other caller waiting for seconds.
// The workers are shared fairly between the callers' addresses, and the work waiting for them is bounded, so that a
// flood from some addresses does not hold up a caller at another. Sign-ins from a place where the account has signed
// in before go ahead of the rest, so that a flood of strangers never keeps a class out.
#pragma once

#include "core/clock.h"
#include "http/message.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <optional>

namespace vindolo::service {

struct WorkerLimits {
    int workers = 2;               ///< each check holds 64 MiB while it runs
    int waiting = 512;             ///< turns waiting for a worker, from all addresses
    int waitingPerAddress = 64;    ///< a class of thirty signing in at once fits
    qint64 useHalfLifeMs = 60'000; ///< how quickly the workers' time that an address took is forgiven
    /// Known sign-ins go ahead while their address has taken fewer of these turns lately (fading as above): two
    /// classes of sixty, and more, but not a flood of right passwords for ever.
    double knownAheadBelow = 256;
};

/// The answer to a request whose turn finds the workers' waiting line full.
Refusal workersBusy();

class PasswordChecks {
public:
    /// What a worker runs; it returns what to do with its result back on the server's thread.
    using Work = std::function<std::function<void()>()>;
    /// Called on the server's thread when the address's turn comes. It returns the work, or nothing when the request
    /// no longer needs any (its caller has gone, or it is refused now).
    using Turn = std::function<Work()>;

    explicit PasswordChecks(const Clock &clock, const WorkerLimits &limits = {});
    /// Waits for the work under way; its answers are dropped.
    ~PasswordChecks();
    Q_DISABLE_COPY_MOVE(PasswordChecks)

    /// Queues a turn for the address. Of the addresses that wait, the one that has taken the least of the workers'
    /// time lately, with the turns that it has waiting, goes first. When too much waits, `busy` is called instead, at
    /// once or later for a turn that is pushed out by one from an address that waits for less.
    ///
    /// A `known` turn, a sign-in from a device or an address where its account has signed in before, goes ahead of
    /// every other turn, the known turns of the addresses shared between them in the same way, while its address has
    /// taken less than `knownAheadBelow` of them lately; when the line is full it pushes out another's other turn.
    /// Past that bound they wait among the others.
    void queue(const QString &address, Turn turn, std::function<void()> busy, bool known = false);

    /// The turn of a check whether the password matches the hash that `start` gives when the turn comes; `done`
    /// gets the answer and the hash that was checked. `start` may refuse the turn instead, and gives nothing then:
    /// it answers for whatever fails in it, since nothing around a turn does.
    struct Check {
        std::function<std::optional<QString>()> start;
        QString password;
        std::function<void(bool matches, const QString &hash)> done;
    };
    static Turn checkTurn(Check check);
    /// The turn of a hash of a new password, for a caller who is still `waiting`. `done` gets an empty text when the
    /// memory for hashing ran out.
    static Turn hashTurn(const QString &password, std::function<bool()> waiting,
                         std::function<void(const QString &)> done);

    /// Waits for the work under way and what waits, and makes the calls of its answers now, for a caller without an
    /// event loop.
    void finish();

private:
    struct Waiting {
        Turn turn;
        std::function<void()> busy;
        quint64 order = 0;
    };
    struct Address {
        std::deque<Waiting> turns;
        std::deque<Waiting> known;
        double use = 0;      ///< turns taken, fading with `useHalfLifeMs`
        double knownUse = 0; ///< the known ones among them
        qint64 useAt = 0;
    };

    double faded(double use, const Address &address, qint64 now) const;
    bool goesAhead(const Address &address, qint64 now) const;
    bool pushOutOneBehind(const QString &address, std::deque<Waiting> Address::*line, bool anyone);
    void startWhatWaits();
    void run(const QString &address, const Work &work);

    const Clock &m_clock;
    WorkerLimits m_limits;
    QHash<QString, Address> m_addresses;
    int m_waiting = 0;
    int m_running = 0;
    quint64 m_order = 0;
    QThreadPool m_workers;
    QObject m_home; ///< where the answers go back to
};

} // namespace vindolo::service
