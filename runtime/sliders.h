#pragma once

#include <array>
#include <cmath>
#include <string>

#include "runtime/shared_value.h"

namespace tessimorand {

/// The only store of parameter values, indexed by slider number. The host, the panel, the engine
/// and the saved state all read and write it directly.
using SliderArray = std::array<SharedValue, 128>;

/// Offers one slider to the host as a parameter. `max` is above `min`, and `step` above 0.
struct SliderRecord {
    int slider;
    std::string name;
    double defaultValue;
    double min;
    double max;
    double step;

    /// The host's view of a value: 0..1 over the range, and beyond that for a value outside it.
    [[nodiscard]] float Normalise(double value) const {
        return static_cast<float>((value - min) / (max - min));
    }

    /// The multiple of `step` nearest to a host's value of 0..1.
    [[nodiscard]] double Denormalise(double normalised) const {
        return std::floor(((max - min) * normalised + min + step / 2) / step) * step;
    }
};

}  // namespace tessimorand
