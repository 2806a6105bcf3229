#include "windows/plugin_view.h"

#include <windowsx.h>

#include <stdexcept>

#include "windows/device_bitmap.h"
#include "windows/dll_module.h"
#include "windows/gdiplus_draw_context.h"

namespace tessimorand {
namespace {

/// A mouse message carries every button and modifier except alt.
int MouseBitsOf(WPARAM keys) {
    const auto bit = [keys](WPARAM key, int value) { return (keys & key) != 0 ? value : 0; };
    return bit(MK_LBUTTON, MouseBit::left) | bit(MK_RBUTTON, MouseBit::right) |
           bit(MK_MBUTTON, MouseBit::middle) | bit(MK_CONTROL, MouseBit::control) |
           bit(MK_SHIFT, MouseBit::shift) | (GetKeyState(VK_MENU) < 0 ? MouseBit::alt : 0);
}

/// Only the thread that made a window can destroy it, so any other has to ask. Should that thread
/// not answer, the window is at least cut loose from this module, which may soon be unloaded.
void DestroyFromAnyThread(HWND window) {
    constexpr UINT kPatienceMilliseconds = 1000;
    if (DestroyWindow(window) == FALSE &&
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_BLOCK, kPatienceMilliseconds, nullptr) ==
            0) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

}  // namespace

PluginView::PluginView(HWND parent, int width, int height, EditorClient& editorClient)
    : client(editorClient),
      backBuffer(width, height),
      window(CreateWindowExW(0, windowClass.Name(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                             0, width, height, parent, nullptr, OwnModule(), nullptr)) {
    if (window == nullptr) {
        throw std::runtime_error("The editor's window cannot be created");
    }
    SetWindowLongPtrW(window, GWL_EXSTYLE, 0);  // A right-to-left parent would mirror the panel.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure));
    Invalidate();
}

PluginView::~PluginView() {
    if (window != nullptr) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyFromAnyThread(window);
    }
    client.SetMouseButtons(0);
}

void PluginView::Invalidate() {
    // With a null window, InvalidateRect would repaint the whole desktop.
    if (window != nullptr) {
        InvalidateRect(window, nullptr, FALSE);
    }
}

LRESULT CALLBACK PluginView::WindowProcedure(HWND handle, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept {
    auto* const view = reinterpret_cast<PluginView*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (view != nullptr && view->Handle(message, wParam, lParam)) {
        return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

/// The class has no background brush, so nothing is erased between two paints and nothing flickers.
bool PluginView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        Paint(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return true;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_MOUSEMOVE:
        ReportPosition(lParam);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // From a host that passes on the messages of its own window.
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        ReportPosition(lParam);
        Press(wParam);
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        ReportPosition(lParam);
        Release(wParam);
        return true;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window) {
            client.SetMouseButtons(0);  // The real release will go elsewhere.
        }
        return true;
    case WM_NCDESTROY:
        window = nullptr;
        return false;
    default:
        return false;
    }
}

void PluginView::Paint(HDC deviceContext) {
    backBuffer.Clear();
    GdiPlusDrawContext context(backBuffer, fonts);
    client.DrawEffect(context);
    Show(backBuffer, deviceContext);
}

/// Signed: a captured pointer may be left of the window, or above it.
void PluginView::ReportPosition(LPARAM position) {
    client.SetMousePosition(GET_X_LPARAM(position), GET_Y_LPARAM(position));
}

/// Here and in `Release` the capture comes last: it calls into other windows, which may close us.
void PluginView::Press(WPARAM keys) {
    client.SetMouseButtons(MouseBitsOf(keys));
    SetCapture(window);
}

void PluginView::Release(WPARAM keys) {
    client.SetMouseButtons(0);
    if ((keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0 && GetCapture() == window) {
        ReleaseCapture();
    }
}

}  // namespace tessimorand
