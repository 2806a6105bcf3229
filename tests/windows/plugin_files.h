#pragma once

#include <filesystem>

#include "windows/dll_module.h"
#include "windows/unicode.h"

namespace tessimorand {

/// This program's folder, two below the project's.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::path(Widen(DllModule().Folder())).parent_path();
}

inline std::filesystem::path ProjectFolder() {
    return BuildFolder().parent_path().parent_path();
}

/// The very file that a user gets, of this program's architecture.
inline std::filesystem::path ShippedDll() {
    return ProjectFolder() / "dist" / (sizeof(void*) == 4 ? "x86" : "x64") / "Tessimorand.dll";
}

}  // namespace tessimorand
