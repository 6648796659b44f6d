#include "core/password_checks.h"

#include <gmock/gmock.h>

namespace vindolo::service {
namespace {

using namespace testing;

/// The workers on one held clock, with work that only notes whose turn it was.
struct Workers {
    explicit Workers(const WorkerLimits &limits = {.workers = 1, .waiting = 8, .waitingPerAddress = 4})
        : checks(clock, limits)
    {
        clock.set(0);
    }

    Clock clock;
    PasswordChecks checks;
    QStringList turns;  ///< by address
    QStringList labels; ///< the address and the number of the turn it asked for, from 1
    QStringList busy;
    QHash<QString, int> asked;

    void queue(const QString &address, int times = 1, bool wanted = true, bool known = false)
    {
        for (int time = 0; time < times; ++time) {
            const QString label = address + QString::number(++asked[address]);
            const auto turn = [this, address, label, wanted]() -> PasswordChecks::Work {
                if (!wanted)
                    return {};
                return [this, address, label] {
                    return std::function<void()>([this, address, label] {
                        turns.append(address);
                        labels.append(label);
                    });
                };
            };
            checks.queue(
                address, turn, [this, address] { busy.append(address); }, known);
        }
    }
    void queueKnown(const QString &address, int times = 1) { queue(address, times, true, true); }
};

TEST(PasswordWorkers, ACallerWhoIsNotFloodingGoesBeforeThoseWhoAre)
{
    Workers workers;
    workers.queue("a", 4);
    workers.queue("b", 4);
    workers.checks.finish();
    workers.turns.clear();

    workers.queue("a", 4); // the first of these takes the free worker at once
    workers.queue("b", 4);
    workers.queue("c");
    workers.checks.finish();
    EXPECT_EQ(workers.turns.indexOf("c"), 1) << workers.turns.join(' ').toStdString();
    EXPECT_EQ(workers.turns.count("a"), 4);
    EXPECT_EQ(workers.turns.count("b"), 4);
    EXPECT_THAT(workers.busy, IsEmpty());
}

TEST(PasswordWorkers, WhatWaitsIsBoundedForEachAddressAndInAll)
{
    Workers workers;
    workers.queue("gone", 1, false); // takes no worker
    workers.queue("a", 1 + 4 + 1);   // one runs, four wait, and one is too many
    EXPECT_THAT(workers.busy, ElementsAre("a"));
    workers.queue("b", 4);
    workers.queue("c"); // the line is full, and the last of the longest makes room
    EXPECT_THAT(workers.busy, ElementsAre("a", AnyOf("a", "b")));
    workers.checks.finish();
    EXPECT_EQ(workers.turns.size(), 1 + 4 + 4 - 1 + 1);
    EXPECT_TRUE(workers.turns.contains("c"));
}

TEST(PasswordWorkers, AnAddressIsServedInTheOrderItAskedAndChargedForWhatItTook)
{
    Workers workers;
    workers.queue("a", 4);
    workers.checks.finish();
    workers.labels.clear();

    workers.queue("x"); // takes the free worker at once
    workers.queue("a", 2);
    workers.queue("b", 3);
    workers.checks.finish();
    EXPECT_THAT(workers.labels, ElementsAre("x1", "b1", "b2", "b3", "a5", "a6"))
        << "a has taken four turns lately, and each address goes in the order in which it asked";
}

TEST(PasswordWorkers, KnownSignInsGoAheadOfAFullLineAndShareTheWorkersFairly)
{
    Workers workers;
    workers.queue("x");
    workers.queue("flood1", 4);
    workers.queue("flood2", 4); // the line is full
    workers.queueKnown("school", 3);
    workers.queueKnown("home");
    EXPECT_EQ(workers.busy.size(), 4) << "each known sign-in took the place of one of the flood's turns";
    workers.queue("flood3"); // the others keep their fair share among themselves, and push out no known turn
    EXPECT_EQ(workers.busy.size(), 5);
    EXPECT_THAT(workers.busy, Each(AnyOf("flood1", "flood2")));
    workers.checks.finish();
    EXPECT_THAT(workers.labels.mid(0, 5), ElementsAre("x1", "home1", "school1", "school2", "school3"));
    EXPECT_EQ(workers.labels.size(), 1 + 8);
}

TEST(PasswordWorkers, AnAddressThatTookManyKnownTurnsWaitsAmongTheOthers)
{
    Workers workers({.workers = 1, .waiting = 8, .waitingPerAddress = 4, .knownAheadBelow = 2});
    workers.queueKnown("school", 3); // the first takes the free worker at once
    workers.queue("b");
    workers.checks.finish();
    EXPECT_THAT(workers.labels, ElementsAre("school1", "school2", "b1", "school3"));
}

} // namespace
} // namespace vindolo::service
