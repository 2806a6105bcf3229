// What a plug-in's DLL costs in time and memory, beside the least that it could cost.
//
//   benchmark DLL
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <list>
#include <stdexcept>
#include <vector>

#include "tools/plugin_host.h"
#include "tools/windows_host.h"
#include "windows/device_bitmap.h"

namespace tessimorand {
namespace {

/// The median, over a few rounds of `repeats` calls, of the seconds that one call takes.
template <typename Work>
double SecondsPerCall(int repeats, Work work) {
    std::array<double, 5> rounds{};
    for (double& round : rounds) {
        Stopwatch stopwatch;
        for (int call = 0; call < repeats; ++call) {
            work();
        }
        // Each round is itself an average over its calls, so repeats must be at least 1.
        round = stopwatch.Seconds() / repeats;
    }
    // The middle of five sorted rounds is at index 5 / 2 = 2, so one or two rounds that were
    // slowed by other work do not set the result.
    std::ranges::sort(rounds);
    return rounds[rounds.size() / 2];
}

// Has the signature of a plug-in's process function, so that NanosecondsPerFrame can time it in
// exactly the same way as the floor of the cost.
void ZeroOutputs(abi::PluginRecord* /*record*/, float** /*inputs*/, float** outputs,
                 std::int32_t frames) {
    std::fill_n(outputs[0], frames, 0.0F);
    std::fill_n(outputs[1], frames, 0.0F);
}

// Calls the function directly instead of through PluginHost::Process, whose filling and checking
// of the buffer would be timed too. The channels serve as inputs and outputs at once.
double NanosecondsPerFrame(PluginHost& host, abi::ProcessCall<float> call, int blockSize) {
    constexpr int kFramesPerRound = 1 << 21;                // 44 seconds of audio.
    const volatile abi::ProcessCall<float> process = call;  // So the floor, too, is a real call.
    std::vector<float> left(blockSize);
    std::vector<float> right(blockSize);
    std::array channels = {left.data(), right.data()};
    // Every round covers the same number of frames: 32768 calls for blocks of 64, but 512 calls
    // for blocks of 4096.
    const double seconds = SecondsPerCall(kFramesPerRound / blockSize, [&] {
        process(&host.Record(), channels.data(), channels.data(), blockSize);
    });
    return seconds * 1e9 / blockSize;
}

void MeasureEngine(const PluginLibrary& library) {
    std::printf("Engine: default settings, playing at 48000 Hz\n");
    for (const int blockSize : {1, 64, 512, 4096}) {
        // A new instance for each block size, so that none starts from the state that the previous
        // measurement left.
        PluginHost host(library.Entry());
        host.Start();
        const double cost = NanosecondsPerFrame(host, host.Record().processFloats, blockSize);
        std::printf("  blocks of %4d: %7.2f ns per frame  (zeroing the outputs: %5.2f)\n",
                    blockSize, cost, NanosecondsPerFrame(host, ZeroOutputs, blockSize));
    }
}

double KilobytesSince(std::size_t bytesBefore) {
    // Converted before subtracting, because the working set can shrink and an unsigned difference
    // would then wrap around.
    return (static_cast<double>(WorkingSetBytes()) - static_cast<double>(bytesBefore)) / 1024;
}

void MeasureInstances(const PluginLibrary& library) {
    constexpr int kInstances = 100;
    const std::size_t before = WorkingSetBytes();
    // A list never moves its elements. PluginHost can be neither copied nor moved, and each record
    // keeps a pointer to its host.
    std::list<PluginHost> hosts;
    for (int count = 0; count < kInstances; ++count) {
        hosts.emplace_back(library.Entry()).Start();
        // One block each, so that memory first touched while processing is counted as well.
        hosts.back().Process(PluginHost::kBlockSize);
    }
    // Read while all 100 hosts are still alive, then divided among them.
    std::printf("Memory\n  an instance without its editor: %.0f KB\n",
                KilobytesSince(before) / kInstances);
}

void MeasureEditor(const PluginLibrary& library) {
    constexpr int kPaintsPerRound = 200;
    HostWindow window;
    PluginHost host(library.Entry());
    host.Start();
    // The timed unit is a block of audio, a forced repaint and the pumping of messages, not the
    // painting alone.
    const auto paint = [&] {
        host.Process(PluginHost::kBlockSize);
        window.Repaint();
        PumpMessages();
    };

    // Taken when the plug-in is already started, so that the difference holds the editor and the
    // showing of the window but not the instance.
    const std::size_t closed = WorkingSetBytes();
    window.OpenEditor(host);
    paint();
    std::printf("  its open editor, with the host's window: %.0f KB\n", KilobytesSince(closed));

    const std::size_t opened = WorkingSetBytes();
    const double allOn = SecondsPerCall(kPaintsPerRound, paint);
    // Has to stay between the two measurements: the first needs the lanes on, the second needs
    // them off.
    host.SetParameter(Parameter::allNotes, 1);
    const double allOff = SecondsPerCall(kPaintsPerRound, paint);
    // Covers both measurements, which are 2 * 5 * 200 = 2000 paints.
    std::printf("  growth over all the paints below: %.0f KB\n", KilobytesSince(opened));

    // Capture gives a bitmap of the view's own size, so the floor clears and shows as many pixels
    // as the panel has.
    Bitmap backBuffer = window.Capture();
    const double floor = SecondsPerCall(kPaintsPerRound, [&] {
        backBuffer.Clear();
        HDC deviceContext = GetDC(window.View());
        Show(backBuffer, deviceContext);
        ReleaseDC(window.View(), deviceContext);
        PumpMessages();
    });
    std::printf("Panel: one whole paint\n");
    std::printf("  all lanes on:  %5.2f ms  (clearing and showing the back buffer: %.2f)\n",
                allOn * 1000, floor * 1000);
    std::printf("  all lanes off: %5.2f ms\n", allOff * 1000);
}

}  // namespace
}  // namespace tessimorand

int wmain(int argc, wchar_t** argv) {
    try {
        if (argc != 2) {
            throw std::runtime_error("Usage: benchmark DLL");
        }
        // Outlives the hosts, since each measurement destroys its own before it returns.
        const tessimorand::PluginLibrary library(argv[1]);
        tessimorand::MeasureEngine(library);
        tessimorand::MeasureInstances(library);
        tessimorand::MeasureEditor(library);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
