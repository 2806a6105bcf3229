#pragma once

#include <cstdint>
#include <optional>

#include "runtime/abi.h"
#include "runtime/shared_value.h"

namespace tessimorand {

struct MidiMessage {
    std::uint8_t status;
    std::uint8_t data1;
    std::uint8_t data2;
    std::int32_t sampleOffset;  ///< Frames from the start of the current block.
};

/// One reading of the host's time information.
struct HostTime {
    double tempo;  ///< Beats per minute, unchecked.
    std::int32_t flags;

    [[nodiscard]] bool IsHostPlaying() const { return (flags & abi::kVstTransportPlaying) != 0; }
    [[nodiscard]] bool IsHostRecording() const {
        return (flags & abi::kVstTransportRecording) != 0;
    }
};

/// Everything that the plug-in asks of its host. Each call is made at once, on the caller's thread,
/// and allocates nothing.
class HostConnection {
public:
    HostConnection(abi::HostCallback hostCallback, abi::PluginRecord& pluginRecord)
        : callback(hostCallback), record(&pluginRecord) {
        sampleRate = kDefaultSampleRate;
    }

    /// Whether there is a host behind `hostCallback` that answers the version request.
    static bool Answers(abi::HostCallback hostCallback);

    /// [any thread] The rate in Hz that the host gave last, unchecked.
    [[nodiscard]] double GetSampleRate() const { return sampleRate; }
    void SetSampleRate(float hertz) { sampleRate = hertz; }

    /// [any thread] Both answer nothing when the host has no time information.
    [[nodiscard]] std::optional<double> GetHostTempo() const;
    [[nodiscard]] std::optional<HostTime> GetTempoAndTimeSignature() const;

    void RequestMidi() const;
    void RequestDisplayUpdate() const;

    /// [audio thread] Hosts drop what is sent outside a process call. Their answer is of no use:
    /// several say "refused" to events that they take.
    void SendMidiEvent(MidiMessage message) const;

private:
    static constexpr double kDefaultSampleRate = 44100;

    std::intptr_t Call(abi::HostCall opcode, std::intptr_t value = 0, void* ptr = nullptr) const;
    [[nodiscard]] std::optional<HostTime> GetTime(std::int32_t wantedFields) const;

    abi::HostCallback callback;
    abi::PluginRecord* record;
    SharedValue sampleRate;
};

}  // namespace tessimorand
