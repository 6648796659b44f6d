// Typed events. A listener is connected for an owner and is never called after that owner has gone.
#pragma once

#include "engine/owner.h"

#include <algorithm>

namespace vindolo {

/// The listener list behind Signal and Chain. Listeners may connect, disconnect or destroy it while it is called.
template <class Result, class... Arguments>
class Listeners {
public:
    using Function = std::function<Result(Arguments...)>;

    Listeners() = default;
    Listeners(const Listeners &) = delete;
    Listeners &operator=(const Listeners &) = delete;
    ~Listeners()
    {
        for (const auto &slot : m_slots)
            slot->finish();
    }

    Handle connect(Owner &owner, Function function)
    {
        std::erase_if(m_slots, [](const auto &slot) { return slot->isOver(); });
        m_slots.push_back(std::make_shared<Slot>());
        m_slots.back()->function = std::move(function);
        return owner.adopt(m_slots.back());
    }

    bool isConnected() const
    {
        return std::any_of(m_slots.begin(), m_slots.end(), [](const auto &slot) { return !slot->isOver(); });
    }

protected:
    struct Slot : Task {
        Function function;
    };
    std::vector<std::shared_ptr<Slot>> m_slots;
};

/// Tells every listener, in the order in which they connected.
template <class... Arguments>
class Signal : public Listeners<void, Arguments...> {
public:
    void emit(Arguments... arguments) const
    {
        const auto snapshot = this->m_slots;
        for (const auto &slot : snapshot) {
            if (!slot->isOver())
                slot->function(arguments...);
        }
    }
};

/// Offers an event to every listener and reports whether any of them consumed it.
template <class Event>
class Chain : public Listeners<bool, const Event &> {
public:
    bool offer(const Event &event) const
    {
        const auto snapshot = this->m_slots;
        bool consumed = false;
        for (const auto &slot : snapshot) {
            if (!slot->isOver())
                consumed = slot->function(event) || consumed;
        }
        return consumed;
    }
};

} // namespace vindolo
