// Audio against everything that a host and a user do meanwhile. ThreadSanitizer is the judge.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stop_token>
#include <thread>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

using enum abi::Request;

void WriteAnyParameter(PluginHost& host, std::mt19937& random) {
    const int index = static_cast<int>(random() % Parameter::count);
    host.SetParameter(index, static_cast<float>(random() % 12) / 11);
}

TEST(Threads, AudioRunsAgainstPaintsClicksParametersAndRestores) {
    Rig rig;
    PluginHost& host = rig.host;
    host.Start(2000);
    // Relaxed, because an ordering between the two threads would hide races from the sanitizer.
    std::atomic<int> noteOns = 0;
    host.onEvent = [&](const ReceivedEvent& received) {
        noteOns.fetch_add(received.IsNoteOn() ? 1 : 0, std::memory_order_relaxed);
    };

    const std::jthread audio([&](const std::stop_token& stop) {
        std::mt19937 random(1);
        while (!stop.stop_requested()) {
            EXPECT_TRUE(host.Process(static_cast<int>(random() % 256)));
            WriteAnyParameter(host, random);
            if (random() % 200 == 0) {
                host.Dispatch(effMainsChanged, 0, 1);  // Some hosts do this on the audio thread.
            }
        }
    });

    std::mt19937 random(2);
    for (int round = 0; round < 400 || noteOns.load(std::memory_order_relaxed) < 1000; ++round) {
        ASSERT_LT(round, 100000) << "the audio thread plays nothing";
        const int x = static_cast<int>(random() % panelWidth);
        const int y = static_cast<int>(random() % panelHeight);
        rig.Click(x, y);
        rig.Click(x % 460 + 20, 610);  // The tempo bar, which few random clicks would find.
        host.Dispatch(effEditIdle);

        const std::vector<float> chunk = host.GetChunk();
        WriteAnyParameter(host, random);
        std::array<char, abi::kParameterTextSize> text{};
        host.Dispatch(effGetParamDisplay, round % Parameter::count, 0, text.data());
        if (round % 10 == 9) {
            host.SetChunk(chunk);
            host.Dispatch(effEditClose);
        }
    }
}

}  // namespace
}  // namespace tessimorand
