// Between the UTF-8 of the plug-in's own code and the UTF-16 of Windows.
#pragma once

#include <string>
#include <string_view>

namespace tessimorand {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tessimorand
