#include "engine/owner.h"

#include <utility>

namespace vindolo {

void Task::cancel()
{
    if (!std::exchange(m_over, true))
        onCancel();
}

void Handle::cancel() const
{
    if (const auto task = m_task.lock())
        task->cancel();
}

bool Handle::isActive() const
{
    const auto task = m_task.lock();
    return task && !task->isOver();
}

Owner::~Owner()
{
    release();
}

Handle Owner::adopt(const std::shared_ptr<Task> &task)
{
    // Sweeping only when the list would have to grow keeps long-lived owners small at constant cost.
    if (m_tasks.size() == m_tasks.capacity())
        std::erase_if(m_tasks, [](const auto &entry) { return entry.expired(); });
    m_tasks.push_back(task);
    return Handle(task);
}

void Owner::release()
{
    m_life.reset();
    for (const auto &task : std::exchange(m_tasks, {}))
        Handle(task).cancel();
}

std::weak_ptr<void> Owner::life() const
{
    if (!m_life)
        m_life = std::make_shared<char>();
    return m_life;
}

} // namespace vindolo
