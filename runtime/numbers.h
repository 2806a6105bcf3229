// How the plug-in's doubles are stored, compared, and turned into integers and text.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tessimorand {

/// Two values that lie closer together than this are the same value.
constexpr double kTolerance = 0.00001;

/// NaN and the infinities become 0, so that one bad value cannot spread through the state.
inline double Sanitise(double value) {
    return std::isfinite(value) ? value : 0.0;
}

/// False whenever either side is NaN.
inline bool Equal(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

inline bool IsTrue(double value) {
    return std::abs(value) >= kTolerance;
}

/// Limits a value to `low`..`high`. NaN becomes `low`.
inline double Limit(double value, double low, double high) {
    return value >= low ? std::min(value, high) : low;
}

/// Truncates toward zero. Unlike a cast it is defined for every double: it saturates, and NaN is 0.
inline std::int32_t Truncate(double value) {
    using Range = std::numeric_limits<std::int32_t>;
    return std::isnan(value) ? 0
                             : static_cast<std::int32_t>(Limit(value, Range::min(), Range::max()));
}

/// Truncates after a nudge away from zero, so that a 59.99999 left by rounding still means 60.
inline std::int32_t BiasedTruncate(double value) {
    constexpr double kBias = 0.0001;
    return Truncate(value + std::copysign(kBias, value));
}

/// A colour component of 0..1 as a byte.
inline std::uint8_t ColourByte(double component) {
    constexpr int kFull = 255;
    return static_cast<std::uint8_t>(std::clamp(BiasedTruncate(component * kFull), 0, kFull));
}

/// What "%.*f" prints, cut to 255 characters, whatever locale the host has chosen.
std::string FormatFixed(double value, int decimals);

}  // namespace tessimorand
