// How requests call back. An operation runs for an owner and is called off with it; it calls back at most once, after
// its failure alert has been closed, and not at all when the failure leads to the sign-in screen. Any callback may be
// empty.
#pragma once

#include "engine/owner.h"

#include <optional>

namespace vindolo::ws {

class Frame;

/// Gets nothing after a failure.
template <class T>
using Reply = std::function<void(std::optional<T>)>;
/// Gets whether the request succeeded.
using Done = std::function<void(bool)>;

/// Calls a callback that may be empty.
template <class Callback, class... Arguments>
void tell(const Callback &callback, Arguments &&...arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

/// For work that outlives its caller: the callback, silent once its owner has gone.
template <class... Arguments>
std::function<void(Arguments...)> whileAlive(const Owner &owner, std::function<void(Arguments...)> callback)
{
    if (!callback)
        return [](Arguments...) {};
    return owner.guard(std::move(callback));
}

/// Runs a step for each position from 0, the next when the step says so, and `done` after the last.
inline void inTurn(int count, const std::function<void(int position, Action next)> &step, const Action &done,
                   int position = 0)
{
    if (position >= count)
        return tell(done);
    step(position, [=] { inTurn(count, step, done, position + 1); });
}

} // namespace vindolo::ws
