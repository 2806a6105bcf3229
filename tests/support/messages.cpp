/*
 * Reduces the raw MIDI events that a host receives to small comparable messages, and builds the
 * lists that tests expect. Play connects the two: it hooks the host's event callback while it
 * runs, checks every byte of each event, and collects the messages in order of arrival. Lists join
 * with +, so a test can spell out a whole sequence.
 */
#include "tests/support/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>

namespace tessimorand {

std::ostream& operator<<(std::ostream& stream, const Message& message) {
    return stream << (message.on ? "on " : "off ") << message.note << " @" << message.frame;
}

Messages operator+(Messages first, const Messages& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Messages Offs(std::int64_t frame, int first, int last) {
    // Both ends are included, so the loop stops one step beyond `last`. Equal ends give one
    // message.
    const int step = first <= last ? 1 : -1;
    Messages messages;
    for (int note = first; note != last + step; note += step) {
        messages.push_back(Off(frame, note));
    }
    return messages;
}

Messages NoteOns(Messages messages) {
    std::erase_if(messages, [](const Message& message) { return !message.on; });
    return messages;
}

bool IsWellFormed(const abi::MidiEvent& event) {
    using Bytes = std::array<std::uint8_t, 32>;
    const std::uint8_t status = event.midiData[0];
    const std::uint8_t note = event.midiData[1];
    // Bytes not set here must be zero. Velocity is 127 for note-offs as well.
    Bytes expected{1, 0, 0, 0, 32};  // The type and the size.
    expected[24] = status;
    expected[25] = note;
    expected[26] = 127;
    return (status == 0x80 || status == 0x90) && note <= 127 &&
           std::bit_cast<Bytes>(event) == expected;
}

template <typename Sample>
Messages Play(PluginHost& host, int frames, int blockSize) {
    Messages messages;
    host.onEvent = [&messages](const ReceivedEvent& received) {
        EXPECT_TRUE(IsWellFormed(received.event));
        messages.push_back({received.frame, received.IsNoteOn(), received.Note()});
    };
    // Runs at least once, so 0 frames still make one empty call. 1000 frames in blocks of 512
    // become 512 and 488.
    do {
        EXPECT_TRUE(host.Process<Sample>(std::min(frames, blockSize))) << "outputs not silent";
        frames -= blockSize;
    } while (frames > 0);
    // The handler refers to the local list, so it must not outlive this call.
    host.onEvent = nullptr;
    return messages;
}

// The template's body is in this file, so other sample types would not link.
template Messages Play<float>(PluginHost& host, int frames, int blockSize);
template Messages Play<double>(PluginHost& host, int frames, int blockSize);

}  // namespace tessimorand
