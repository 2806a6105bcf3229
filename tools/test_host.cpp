// Plays a plug-in's DLL with its editor open and the transport running, and prints the notes.
//
//   test_host DLL                    until the window is closed
//   test_host DLL SECONDS PICTURE    for that long, then saves the editor as a PNG
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "tools/plugin_host.h"
#include "tools/windows_host.h"
#include "windows/gdiplus_scope.h"

namespace tessimorand {
namespace {

/// Stands in for a sound card: a thread that asks for blocks as the time for them comes.
class AudioThread {
public:
    explicit AudioThread(PluginHost& playedHost)
        : host(playedHost), thread(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {}
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;
    ~AudioThread() {
        // The flag ends the loop and the wait sees the last block through, so the thread no longer
        // uses the host once the destructor returns.
        running = false;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }

private:
    static DWORD WINAPI Run(void* argument) {
        auto& self = *static_cast<AudioThread*>(argument);
        Stopwatch stopwatch;
        for (double frames = 0; self.running; Sleep(1)) {
            // The clock decides how many frames are due, so a late wake-up is made up for by the
            // next passes, one block each. At 48000 Hz a block of 512 lasts 10.7 ms, far longer
            // than one sleep.
            if (frames < stopwatch.Seconds() * PluginHost::kSampleRate) {
                self.host.Process(PluginHost::kBlockSize);
                frames += PluginHost::kBlockSize;
                // Makes the notes appear at once even when the output goes to a pipe or a file.
                std::fflush(stdout);
            }
        }
        return 0;
    }

    PluginHost& host;
    std::atomic<bool> running = true;
    // Declared last because creating it starts Run, which needs the host and the flag to be
    // initialized.
    HANDLE thread;
};

// Runs on the audio thread, inside Process. Frame 24000 prints as 0.5000 s, and whatever is not a
// note-on is printed as off.
void PrintEvent(const ReceivedEvent& received) {
    std::printf("%9.4f s  note-%-3s %3d\n",
                static_cast<double>(received.frame) / PluginHost::kSampleRate,
                received.IsNoteOn() ? "on" : "off", received.Note());
}

void SavePng(Bitmap picture, const wchar_t* path) {
    constexpr CLSID kPngEncoder = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    // GDI+ has to be running for as long as the shared bitmap exists; that temporary is gone at
    // the end of the condition, before this scope ends.
    const GdiPlusScope gdiPlus;
    if (SharePixels(picture).Save(path, &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error("Cannot save the picture");
    }
}

void Play(const wchar_t* dll, double seconds, const wchar_t* picture) {
    constexpr DWORD kIdleMilliseconds = 10;
    // The order of the declarations matters, as they are undone in reverse: the audio thread
    // stops, the host closes the plug-in, the window goes, and the DLL is unloaded last.
    const PluginLibrary library(dll);
    HostWindow window(HostWindow::kFramed);
    PluginHost host(library.Entry());
    // Set before the audio thread exists, so that no event can meet a half-assigned function.
    host.onEvent = PrintEvent;
    host.Start();
    window.OpenEditor(host);

    const AudioThread audio(host);
    Stopwatch stopwatch;
    // Ends at a WM_QUIT, which closing the window posts, or when the time is up.
    while (PumpMessages() && stopwatch.Seconds() < seconds) {
        host.Dispatch(abi::Request::effEditIdle);
        // Wakes for any input and otherwise after 10 ms, so the editor keeps getting its idle
        // calls while nothing happens.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleMilliseconds, QS_ALLINPUT);
    }
    if (picture != nullptr) {
        // The window still exists even if the user has closed it, because its procedure only posts
        // WM_QUIT.
        SavePng(window.Capture(), picture);
    }
}

}  // namespace
}  // namespace tessimorand

int wmain(int argc, wchar_t** argv) {
    try {
        if (argc == 2) {
            // No elapsed time reaches infinity, so only closing the window ends this run.
            tessimorand::Play(argv[1], std::numeric_limits<double>::infinity(), nullptr);
        } else if (argc == 4) {
            // std::stod throws when the text is no number, and the handler below reports that like
            // any other failure.
            tessimorand::Play(argv[1], std::stod(argv[2]), argv[3]);
        } else {
            throw std::runtime_error("Usage: test_host DLL [SECONDS PICTURE]");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
