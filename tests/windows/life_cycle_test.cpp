// Loading, opening, closing and unloading the DLL, in the orders that real hosts choose.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "tests/support/messages.h"
#include "tests/windows/plugin_files.h"
#include "tools/windows_host.h"

namespace tessimorand {
namespace {

using enum abi::Request;

/// Wine's GetGuiResources always answers 0, so this asks after every slot of the handle table.
int CountGdiObjects() {
    int count = 0;
    for (std::uintptr_t slot = 1; slot <= 0xffff; ++slot) {
        // GetObjectType answers 0 for a value that names no object, so only the slots in use are
        // counted.
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0 ? 1 : 0;
    }
    return count;
}

std::wstring ClassNameOf(HWND window) {
    // The array starts zeroed, so a failed lookup gives an empty name.
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

// A window class belongs to the module that registered it, so the lookup goes by the DLL's handle
// and not the test program's.
bool HasClass(const PluginLibrary& library, const std::wstring& name) {
    WNDCLASSW description{};
    return GetClassInfoW(library.Handle(), name.c_str(), &description) != FALSE;
}

// What goes first at the end of a life. LiveOneLife has no branch for editorLeftOpen: the plug-in
// is then simply closed with its editor still open.
enum class Ending { editorFirst, editorLeftOpen, parentFirst, fromAnotherThread };

// Destroys the host on a new thread, so that effClose arrives from a thread that does not own the
// editor's window. Windows lets only the owning thread destroy a window, so whilePumping decides
// whether that thread can respond in the meantime.
void CloseFromAnotherThread(std::optional<PluginHost>& host, bool whilePumping) {
    const LPTHREAD_START_ROUTINE close = [](void* argument) WINAPI -> DWORD {
        static_cast<std::optional<PluginHost>*>(argument)->reset();
        return 0;
    };
    HANDLE thread = CreateThread(nullptr, 0, close, &host, 0, nullptr);
    // With a timeout of 1 ms this thread handles its messages between waits. With INFINITE the
    // wait cannot time out, so the body never runs and the window's thread stays stuck until the
    // closing is over.
    while (WaitForSingleObject(thread, whilePumping ? 1 : INFINITE) == WAIT_TIMEOUT) {
        PumpMessages();
    }
    CloseHandle(thread);
}

void LiveOneLife(Ending ending) {
    const PluginLibrary library(ShippedDll());
    // Both are optional so that each ending can destroy them in its own order. The library is
    // declared first and therefore unloaded last.
    std::optional<HostWindow> window(std::in_place);
    std::optional<PluginHost> host(std::in_place, library.Entry());
    window->OpenEditor(*host);  // Before the plug-in is opened, and again while it plays.
    host->Start();
    host->Process(100);
    window->OpenEditor(*host);
    window->Repaint();
    EXPECT_EQ(NoteOns(Play(*host, 1000)).size(), 36U);

    HWND view = window->View();
    const std::wstring className = ClassNameOf(view);
    ASSERT_TRUE(HasClass(library, className));
    // Posted, not sent: the click and the repaint are still pending when the ending begins.
    PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 20));
    InvalidateRect(view, nullptr, FALSE);

    if (ending == Ending::editorFirst) {
        host->Dispatch(effEditClose);
        EXPECT_FALSE(IsWindow(view));
    } else if (ending == Ending::parentFirst) {
        // Destroying the parent destroys the editor's window with it, and the plug-in then gets an
        // idle call for a view that is gone.
        window.reset();
        host->Dispatch(effEditIdle);
    } else if (ending == Ending::fromAnotherThread) {
        CloseFromAnotherThread(host, true);
    }
    // Already empty after fromAnotherThread; for editorLeftOpen this is the moment when the
    // plug-in closes under an open editor.
    host.reset();
    PumpMessages();
    EXPECT_FALSE(IsWindow(view));
    EXPECT_TRUE(!window || window->View() == nullptr);
    // The library is still loaded here, so only the plug-in itself can have removed the class.
    EXPECT_FALSE(HasClass(library, className));
}

TEST(LifeCycle, LeavesNothingBehindHoweverItEnds) {
    LiveOneLife(Ending::editorFirst);  // The system keeps a few objects from its first window.
    const int gdiObjects = CountGdiObjects();
    // Three rounds of four endings make 12 lives, so one object lost in each would raise the count
    // by 12.
    for (int round = 0; round < 3; ++round) {
        for (const Ending ending : {Ending::editorFirst, Ending::editorLeftOpen,
                                    Ending::parentFirst, Ending::fromAnotherThread}) {
            SCOPED_TRACE(static_cast<int>(ending));
            LiveOneLife(ending);
            // LiveOneLife has released its library by now, so a handle here would mean that
            // something else still holds the DLL.
            ASSERT_EQ(GetModuleHandleW(L"Tessimorand.dll"), nullptr);
        }
    }
    EXPECT_EQ(CountGdiObjects(), gdiObjects);

    HBRUSH brush = CreateSolidBrush(0);
    EXPECT_EQ(CountGdiObjects(), gdiObjects + 1) << "the count would show a leak";
    DeleteObject(brush);
}

TEST(LifeCycle, AWindowWhoseThreadIsStuckIsCutLooseAndGoesLater) {
    HostWindow window;
    {
        const PluginLibrary library(ShippedDll());
        for (int round = 0; round < 3; ++round) {
            std::optional<PluginHost> host(std::in_place, library.Entry());
            window.OpenEditor(*host);
            // OpenEditor pumps messages in the next round, but after the last round nothing does
            // until the library's own reference is gone.
            CloseFromAnotherThread(host, false);
        }
    }
    window.Repaint();
    PumpMessages();
    EXPECT_EQ(window.View(), nullptr);
}

TEST(LifeCycle, AWindowThatCannotBeMadeIsRefusedEvenBesideAnotherCompilerRuntime) {
    // Loaded before the plug-in, so that this runtime is already in the process when the DLL
    // arrives.
    const PluginLibrary runtime(BuildFolder() /
                                (sizeof(void*) == 4 ? "libgcc_s_dw2-1.dll" : "libgcc_s_seh-1.dll"));
    const PluginLibrary library(ShippedDll());
    HostWindow window;
    PluginHost host(library.Entry());
    // A nonzero answer to HCBT_CREATEWND makes CreateWindowEx fail. The host's own window exists
    // before the hook is set, so the veto meets only windows made later on this thread.
    const HOOKPROC veto = [](int code, WPARAM, LPARAM)
                              WINAPI -> LRESULT { return code == HCBT_CREATEWND ? 1 : 0; };
    HHOOK hook = SetWindowsHookExW(WH_CBT, veto, nullptr, GetCurrentThreadId());
    EXPECT_THROW(window.OpenEditor(host), std::runtime_error);
    UnhookWindowsHookEx(hook);
    // The same instance has to open its editor now, so the refusal must not have left it half
    // open.
    EXPECT_NO_THROW(window.OpenEditor(host));
}

TEST(LifeCycle, OneInstancePlaysOnWhileAnotherIsClosed) {
    const PluginLibrary library(ShippedDll());
    HostWindow leftWindow;
    // Placed at x = 850 instead of on top of the first window, because Capture copies what is on
    // display.
    HostWindow rightWindow(HostWindow::kBare, 850);
    std::optional<PluginHost> left(std::in_place, library.Entry());
    PluginHost right(library.Entry());
    left->Start();
    right.Start();
    leftWindow.OpenEditor(*left);
    rightWindow.OpenEditor(right);

    const auto press = [](const HostWindow& window, int x, int y) {
        // SendMessage returns only when the window procedure has handled the click, so the next
        // Play already sees its effect.
        SendMessageW(window.View(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        window.Repaint();
    };
    press(leftWindow, 50, 325);  // ALL NOTES OFF
    rightWindow.Repaint();
    EXPECT_EQ(NoteOns(Play(*left, 1000)).size(), 0U);
    EXPECT_EQ(NoteOns(Play(right, 1000)).size(), 36U);

    left.reset();
    press(rightWindow, 50, 420);  // ALL NOTES WHITE
    // 48000 frames are one second at the default rate of Start.
    EXPECT_EQ(NoteOns(Play(right, 48000)).size(), 21U);
    rightWindow.Repaint();
    EXPECT_EQ(rightWindow.Capture().At(50, 420), Pixel::Rgba(140, 126, 61));
}

}  // namespace
}  // namespace tessimorand
