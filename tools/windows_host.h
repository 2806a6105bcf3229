// What a host needs on Windows besides `PluginHost`: the DLL, and a window for its editor.
#pragma once

#include <windows.h>

#include <filesystem>

#include "runtime/abi.h"
#include "runtime/bitmap.h"
#include "tools/plugin_host.h"
#include "windows/system_clock.h"

namespace tessimorand {

/// A plug-in's DLL, loaded from its file. It has to outlive its instances.
class PluginLibrary {
public:
    explicit PluginLibrary(const std::filesystem::path& file);
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    ~PluginLibrary() { FreeLibrary(handle); }

    [[nodiscard]] HMODULE Handle() const { return handle; }

    /// Throws when there is no such export.
    [[nodiscard]] abi::Entry Entry(const char* name = "VSTPluginMain") const;

private:
    HMODULE handle;
};

/// A top-level window for an editor. Closing it posts WM_QUIT.
class HostWindow {
public:
    /// A bare window needs no window manager, for which Wine would wait two seconds each time.
    static constexpr DWORD kBare = WS_POPUP;
    static constexpr DWORD kFramed = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

    explicit HostWindow(DWORD style = kBare, int screenX = 0);
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() { DestroyWindow(handle); }

    /// Takes the editor's size and opens it. Throws when the plug-in refuses.
    void OpenEditor(PluginHost& host);

    /// The editor's window, or null.
    [[nodiscard]] HWND View() const { return GetWindow(handle, GW_CHILD); }

    /// Has the editor paint now.
    void Repaint() const;

    /// What the editor's window shows, without asking it to paint.
    [[nodiscard]] Bitmap Capture() const;

private:
    HWND handle;
};

class Stopwatch {
public:
    [[nodiscard]] double Seconds() { return (clock.Milliseconds() - start) / 1000; }

private:
    SystemClock clock;
    double start = clock.Milliseconds();
};

/// Dispatches the messages that are waiting. Answers false at a WM_QUIT.
bool PumpMessages();

/// The bytes of memory that this process has in use.
std::size_t WorkingSetBytes();

}  // namespace tessimorand
