/*
 * Reads wall-clock time in seconds and a performance counter in milliseconds.
 */
#pragma once

#include "runtime/platform.h"

namespace tessimorand {

class SystemClock final : public Clock {
public:
    SystemClock();

    double WallClockSeconds() override;
    double Milliseconds() override;
};

}  // namespace tessimorand
