#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "windows/dll_module.h"

namespace tessimorand {

/// A window class of this module's, for one window. Windows does not unregister a DLL's classes
/// when it is unloaded; with a class each, views need no shared count to do so themselves.
///
/// The class itself points at no code of ours, so it is harmless if a window that could not be
/// destroyed in time keeps it alive, and the next view of the same name takes it over.
class WindowClass {
public:
    /// Without CS_DBLCLKS, so the second press of a double click arrives as a press.
    WindowClass()
        : name(L"TessimorandView" + std::to_wstring(reinterpret_cast<std::uintptr_t>(this))) {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = OwnModule();
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = name.c_str();
        if (RegisterClassW(&description) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw std::runtime_error("The window class cannot be registered");
        }
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass() { UnregisterClassW(name.c_str(), OwnModule()); }

    [[nodiscard]] const wchar_t* Name() const { return name.c_str(); }

private:
    std::wstring name;
};

}  // namespace tessimorand
