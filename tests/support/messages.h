#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "tools/plugin_host.h"

namespace tessimorand {

struct Message {
    std::int64_t frame;
    bool on;
    int note;

    bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

std::ostream& operator<<(std::ostream& stream, const Message& message);
Messages operator+(Messages first, const Messages& second);

inline Message On(std::int64_t frame, int note) {
    return {frame, true, note};
}

inline Message Off(std::int64_t frame, int note) {
    return {frame, false, note};
}

/// Note-offs from `first` to `last`, upwards or downwards, all in one frame.
Messages Offs(std::int64_t frame, int first, int last);

Messages NoteOns(Messages messages);

/// Whether an event is, in every byte, one that the plug-in may send.
bool IsWellFormed(const abi::MidiEvent& event);

/// Processes `frames` frames and answers what was sent. Fails the test on a malformed event, or on
/// outputs that are not silent.
template <typename Sample = float>
Messages Play(PluginHost& host, int frames, int blockSize = PluginHost::kBlockSize);

}  // namespace tessimorand
