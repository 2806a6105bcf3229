#pragma once

#include <cstdint>

#include "tools/plugin_host.h"

namespace tessimorand {

/// Every build has to arrive at this digest: the native one, and both DLLs.
constexpr std::uint64_t kPerformanceDigest = 0x51daf43b5fb3bb2c;

/// Starts the plug-in and plays a fixed piece that goes through every pattern, speed, note length
/// and mode at awkward tempos. Answers a digest of its messages and their frames.
std::uint64_t PlayPerformance(PluginHost& host, int blockSize);

}  // namespace tessimorand
