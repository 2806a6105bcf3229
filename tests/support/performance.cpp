/*
 * Plays 24 scenes in a row on one host without restarting it, so that state carries over from
 * scene to scene, and folds every message into one 64-bit digest.
 */
#include "tests/support/performance.h"

#include "tests/support/messages.h"

namespace tessimorand {

std::uint64_t PlayPerformance(PluginHost& host, int blockSize) {
    constexpr int kScenes = 24;
    constexpr int kFramesPerScene = 9001;
    // A low rate packs many notes into few frames.
    host.Start(4000);

    std::uint64_t digest = 0xcbf29ce484222325;  // FNV-1a, a whole message at a time.
    for (int scene = 0; scene < kScenes; ++scene) {
        // Spreads `steps` values evenly over 0 to 1. A stride without a common factor still
        // reaches all of them: 8 steps with stride 3 go 0, 3, 6, 1 and so on, and scene 3 sets
        // 1/7.
        const auto cycle = [&](int parameter, int steps, int stride) {
            host.SetParameter(parameter, static_cast<float>(scene * stride % steps) /
                                             static_cast<float>(steps - 1));
        };
        cycle(Parameter::pattern, 12, 1);
        cycle(Parameter::speed, 8, 3);
        cycle(Parameter::noteLength, 7, 1);
        cycle(Parameter::governor, 2, 1);
        host.SetParameter(Parameter::tail, scene % 3 == 0 ? 1 : 0);
        host.SetParameter(Parameter::liveMode, scene % 5 == 4 ? 1 : 0);
        host.SetParameter(Parameter::resetDiscs, scene % 4 == 3 ? 1 : 0);
        host.SetTime(120 + 17.125 * scene, scene % 7 == 6 ? 0 : abi::kVstTransportPlaying);

        for (const auto& [frame, on, note] : scene % 2 == 0
                                                 ? Play<float>(host, kFramesPerScene, blockSize)
                                                 : Play<double>(host, kFramesPerScene, blockSize)) {
            // The frame sits above the low eight bits, which hold the on flag and the note: note
            // 60 on in frame 2 gives 512 + 128 + 60 = 700. Multiplying after each message makes
            // the order count.
            digest = (digest ^ (frame * 256 + (on ? 128 : 0) + note)) * 0x100000001b3;
        }
    }
    return digest;
}

}  // namespace tessimorand
