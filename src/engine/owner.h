// Lifetimes: every timer, transition, request and listener is started for an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vindolo {

using Action = std::function<void()>;

/// Something under way that can be called off.
class Task {
public:
    virtual ~Task() = default;

    void cancel();
    void finish() { m_over = true; }
    bool isOver() const { return m_over; }

protected:
    virtual void onCancel() {}

private:
    bool m_over = false;
};

/// Refers to a task without keeping it alive. Dropping a handle does not cancel anything.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    void cancel() const;
    bool isActive() const;

private:
    std::weak_ptr<Task> m_task;
};

class Owner {
public:
    Owner() = default;
    Owner(const Owner &) = delete;
    Owner &operator=(const Owner &) = delete;
    virtual ~Owner();

    Handle adopt(const std::shared_ptr<Task> &task);

    /// Cancels everything started so far and disarms the guards. The owner can be used again afterwards.
    void release();

    /// Expires at the next release.
    std::weak_ptr<void> life() const;

    /// Wraps a callback so that it does nothing once this owner has been released.
    template <class Function>
    auto guard(Function function) const
    {
        return [life = life(), function = std::move(function)](auto &&...arguments) mutable {
            if (!life.expired())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::vector<std::weak_ptr<Task>> m_tasks;
    mutable std::shared_ptr<void> m_life;
};

/// A pointer to an owner (usually a node) that becomes null when that is removed or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T *target) : m_target(target), m_life(target ? target->life() : std::weak_ptr<void>()) {}
    Ref(T &target) : Ref(&target) {}

    T *get() const { return m_life.expired() ? nullptr : m_target; }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }

private:
    T *m_target = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace vindolo
