/*
 * Converts text between UTF-8 and UTF-16: each result is sized for the worst case, filled in one
 * call, then cut to the length that Windows reports.
 */
#include "windows/unicode.h"

#include <windows.h>

namespace tessimorand {

std::wstring Widen(std::string_view utf8) {
    std::wstring utf16(utf8.size(), L'\0');  // No byte becomes more than one unit.
    utf16.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                     utf16.data(), static_cast<int>(utf16.size())));
    return utf16;
}

std::string Narrow(std::wstring_view utf16) {
    // A surrogate pair needs four bytes for its two units, so three per unit suffices.
    constexpr std::size_t kMostBytesPerUnit = 3;
    std::string utf8(utf16.size() * kMostBytesPerUnit, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                    utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

}  // namespace tessimorand
