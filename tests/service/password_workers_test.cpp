#include "core/password_checks.h"

#include <gmock/gmock.h>

namespace vindolo::service {
namespace {

using namespace testing;

/// The workers on one held clock, with work that only notes whose turn it was.
struct Workers {
    Clock clock;
    PasswordChecks checks{clock, {.workers = 1, .waiting = 8, .waitingPerAddress = 4}};
    QStringList turns;
    QStringList busy;

    Workers() { clock.set(0); }

    void queue(const QString &address, int times = 1, bool wanted = true)
    {
        for (int time = 0; time < times; ++time) {
            const auto turn = [this, address, wanted]() -> PasswordChecks::Work {
                if (!wanted)
                    return {};
                return [this, address] { return std::function<void()>([this, address] { turns.append(address); }); };
            };
            checks.queue(address, turn, [this, address] { busy.append(address); });
        }
    }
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

} // namespace
} // namespace vindolo::service
