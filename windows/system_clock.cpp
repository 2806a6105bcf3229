#include "windows/system_clock.h"

#include <windows.h>

#include <chrono>

namespace tessimorand {

SystemClock::SystemClock() {
    // The first reading, through gettimeofday, looks up a system function, which takes the
    // loader's lock. It must not be the audio thread that does so.
    WallClockSeconds();
}

double SystemClock::WallClockSeconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

/// The C library's `clock` would give up after 25 days of a host's running.
double SystemClock::Milliseconds() {
    constexpr double kMillisecondsPerSecond = 1000;
    LARGE_INTEGER ticks{};
    LARGE_INTEGER ticksPerSecond{};
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&ticksPerSecond);
    return static_cast<double>(ticks.QuadPart) * kMillisecondsPerSecond /
           static_cast<double>(ticksPerSecond.QuadPart);
}

}  // namespace tessimorand
