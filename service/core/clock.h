// The service's time, which can be held still so that content is made as of another day.
#pragma once

#include <QDateTime>

#include <optional>

namespace vindolo::service {

class Clock {
public:
    /// Milliseconds since 1970.
    qint64 now() const { return m_fixed ? *m_fixed : QDateTime::currentMSecsSinceEpoch(); }
    /// Holds the clock at a time; `std::nullopt` lets it follow the system again.
    void set(std::optional<qint64> time) { m_fixed = time; }

private:
    std::optional<qint64> m_fixed;
};

} // namespace vindolo::service
