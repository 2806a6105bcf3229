/*
 * Formats doubles as fixed-point text in a stack buffer.
 */
#include "runtime/numbers.h"

#include <array>
#include <charconv>

namespace tessimorand {

std::string FormatFixed(double value, int decimals) {
    constexpr int kDefaultDecimals = 6;
    constexpr int kLongestText = 255;
    // The sign, the whole part of the largest double, and the point.
    constexpr int kLongestHead = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1;

    // A negative count means 6 decimals, as in `printf`.
    const int precision = decimals < 0 ? kDefaultDecimals : std::min(decimals, kLongestText);
    // The buffer holds 1 + 309 + 1 + 255 = 566 characters, enough for any double at the highest
    // precision, so the conversion cannot run out of room.
    std::array<char, kLongestHead + kLongestText> text{};
    char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, precision)
                          .ptr;
    return {text.data(), std::min(end, text.data() + kLongestText)};
}

}  // namespace tessimorand
