#include "library/mouseScrollView.h"

#include <cmath>

namespace vindolo::mouseScrollView {

namespace {
constexpr std::size_t samplesUsed = 10;
constexpr double factor = 100;
// A pause is no slow turn: counted in full, it would leave the next ten notches without effect.
constexpr auto longestGap = 100ms;
constexpr auto shortestGap = 8ms;

class Pace {
public:
    double stepFor(const Wheel &wheel)
    {
        const Millis gap = wheel.time - std::exchange(m_last, wheel.time);
        if (!m_samples.empty() && m_samples.back().first * wheel.amount.y() < 0)
            m_samples.clear(); // turning back must not first have to outweigh the way there
        m_samples.emplace_back(wheel.amount.y(), std::clamp<Millis>(gap, shortestGap, longestGap));
        if (m_samples.size() > samplesUsed)
            m_samples.pop_front();

        double distance = 0;
        Millis time = 0ms;
        for (const auto &[amount, duration] : m_samples) {
            distance += amount;
            time += duration;
        }
        return std::round(distance / double(time.count()) * factor);
    }

private:
    std::deque<std::pair<double, Millis>> m_samples;
    Millis m_last = 0ms;
};
} // namespace

void add(ScrollView &view, WheelOptions options)
{
    view.setWheelHandler([&view, options = std::move(options), pace = Pace()](const Wheel &wheel) mutable {
        if (options.isLoading && options.isLoading())
            return;
        const double target = std::min(view.offset().y() - pace.stepFor(wheel), 0.0);
        const double end = view.endOffset().y();
        view.setOffset({0, std::max(target, end)});
        if (end < 0 && target < end && options.limitReached)
            options.limitReached();
    });
}

} // namespace vindolo::mouseScrollView
