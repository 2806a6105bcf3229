/*
 * Loads a plug-in's DLL and gives its editor a parent window. PluginLibrary supplies the entry
 * from which a PluginHost is made; OpenEditor then asks that host for the editor's size and passes
 * it the window's handle as the parent. Repaint and Capture work on the child window that results.
 * Windows ties a window and its messages to the thread that created it, so PumpMessages has to be
 * called on that same thread.
 */
#include "tools/windows_host.h"

#include <psapi.h>

#include <stdexcept>

#include "windows/device_bitmap.h"

namespace tessimorand {
namespace {

LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Does not reach DefWindowProcW, which would destroy the window at once; it is left to the
    // destructor of HostWindow.
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* HostWindowClass() {
    WNDCLASSW description{};
    description.lpfnWndProc = HostWindowProcedure;
    description.hInstance = GetModuleHandleW(nullptr);
    description.lpszClassName = L"TessimorandTestHost";
    RegisterClassW(&description);  // Fails, harmlessly, from the second time on.
    // Points to a string literal, so it stays valid after the description is gone.
    return description.lpszClassName;
}

}  // namespace

PluginLibrary::PluginLibrary(const std::filesystem::path& file)
    : handle(LoadLibraryW(std::filesystem::absolute(file).c_str())) {
    // Throwing here means that the destructor does not run, so FreeLibrary never sees a null
    // handle.
    if (handle == nullptr) {
        throw std::runtime_error("Cannot load " + file.string());
    }
}

abi::Entry PluginLibrary::Entry(const char* name) const {
    void* const address = reinterpret_cast<void*>(GetProcAddress(handle, name));
    if (address == nullptr) {
        throw std::runtime_error(std::string("The DLL does not export ") + name);
    }
    return reinterpret_cast<abi::Entry>(address);
}

// Created hidden and without a size, both of which OpenEditor changes. WS_CLIPCHILDREN keeps the
// parent from painting over the editor.
HostWindow::HostWindow(DWORD style, int screenX)
    : handle(CreateWindowExW(0, HostWindowClass(), L"Tessimorand", style | WS_CLIPCHILDREN, screenX,
                             0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    if (handle == nullptr) {
        throw std::runtime_error("Cannot create a window: is there a display?");
    }
}

void HostWindow::OpenEditor(PluginHost& host) {
    abi::EditorRect* size = nullptr;
    // The plug-in points size at its own rectangle. The editor is opened only after that has
    // succeeded, and each call has to answer 1.
    if (host.Dispatch(abi::Request::effEditGetRect, 0, 0, &size) != 1 ||
        host.Dispatch(abi::Request::effEditOpen, 0, 0, handle) != 1) {
        throw std::runtime_error("The plug-in does not open its editor");
    }
    RECT frame{size->left, size->top, size->right, size->bottom};
    // Grows the editor's area by the caption and borders of a framed window, so that the client
    // area keeps the editor's size.
    AdjustWindowRect(&frame, GetWindowLongW(handle, GWL_STYLE), FALSE);
    // SWP_NOMOVE ignores the two zeros and so preserves the screenX given at creation.
    SetWindowPos(handle, HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    PumpMessages();
}

void HostWindow::Repaint() const {
    // RDW_UPDATENOW has the painting done before the call returns, and RDW_ALLCHILDREN extends it
    // to the editor's window.
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

Bitmap HostWindow::Capture() const {
    RECT area{};
    GetClientRect(View(), &area);
    Bitmap picture(area.right, area.bottom);
    BITMAPINFO format = FormatOf(picture);

    HDC screen = GetDC(View());
    HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen and not the memory context, which starts out with a monochrome
    // bitmap and would yield another one.
    HBITMAP copy = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ previous = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, previous);
    GetDIBits(memory, copy, 0, area.bottom, picture.Pixels().data(), &format, DIB_RGB_COLORS);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(View(), screen);

    for (Pixel& pixel : picture.Pixels()) {
        pixel.alpha = Pixel::kOpaque;  // GDI leaves that byte undefined.
    }
    return picture;
}

bool PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        // Messages behind the WM_QUIT stay queued. The WM_QUIT itself has been removed, so a
        // further call would answer true again.
        if (message.message == WM_QUIT) {
            return false;
        }
        DispatchMessageW(&message);
    }
    return true;
}

std::size_t WorkingSetBytes() {
    // Zeroed, so that a failed query gives 0.
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

}  // namespace tessimorand
