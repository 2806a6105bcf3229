#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace tessimorand {

/// This program's folder, two below the project's.
inline std::filesystem::path BuildFolder() {
    std::wstring program(4096, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    return std::filesystem::path(program).parent_path();
}

inline std::filesystem::path ProjectFolder() {
    return BuildFolder().parent_path().parent_path();
}

/// The very file that a user gets, of this program's architecture.
inline std::filesystem::path ShippedDll() {
    return ProjectFolder() / "dist" / (sizeof(void*) == 4 ? "x86" : "x64") / "Tessimorand.dll";
}

}  // namespace tessimorand
