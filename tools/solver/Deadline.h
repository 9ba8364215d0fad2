#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Solver
{

// The moment of the wall clock after which a search gives up, or the caller's word that it is no
// longer wanted, whichever comes first. Reading it costs a clock read, so the searches read it
// between small pieces of work (one expanded position, one push, one cell of the distance
// tables), which keeps a run within a millisecond or so of its limit.
class Deadline
{
public:
    // Longer limits, infinity included, are cut to this, which the clock can still add.
    static constexpr double MAX_SECONDS = 1e7;

    // `seconds` from now; a negative or NaN limit has already passed.
    explicit Deadline(double seconds, const std::atomic<bool>* stop = nullptr)
        : stop(stop),
          at(std::chrono::steady_clock::now() +
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                 std::chrono::duration<double>(seconds > 0 ? std::min(seconds, MAX_SECONDS) : 0.0)))
    {
    }

    bool Passed() const
    {
        return (stop && stop->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() >= at;
    }

private:
    const std::atomic<bool>* stop;
    std::chrono::steady_clock::time_point at;
};

} // namespace Solver
