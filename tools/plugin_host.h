// The least that it takes to be a host. The test host, the benchmark and the tests all drive the
// plug-in through this, and so through its binary interface alone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "runtime/abi.h"

namespace tessimorand {

/// The positions of the host parameters.
namespace Parameter {
constexpr int liveMode = 0;
constexpr int firstLane = 1;
constexpr int allNotes = 37;
constexpr int pattern = 39;
constexpr int manualBpm = 40;
constexpr int speed = 41;
constexpr int governor = 42;
constexpr int tail = 43;
constexpr int resetDiscs = 44;
constexpr int noteLength = 45;
constexpr int count = 46;
}  // namespace Parameter

/// A MIDI event as the host received it.
struct ReceivedEvent {
    std::int64_t frame;  ///< The one in which it was sent, counted over all blocks.
    abi::MidiEvent event;

    [[nodiscard]] bool IsNoteOn() const { return event.midiData[0] == 0x90; }
    [[nodiscard]] int Note() const { return event.midiData[1]; }
};

class PluginHost {
public:
    static constexpr float kSampleRate = 48000;
    static constexpr int kBlockSize = 512;

    /// Throws when the entry gives no record. The transport starts out playing, at 120 bpm.
    explicit PluginHost(const std::function<abi::PluginRecord*(abi::HostCallback)>& entry);
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;
    ~PluginHost();

    [[nodiscard]] abi::PluginRecord& Record() const { return *record; }
    std::intptr_t Dispatch(abi::Request request, std::int32_t index = 0, std::intptr_t value = 0,
                           void* ptr = nullptr, float opt = 0);

    /// Gives the sample rate, opens the plug-in and switches it on.
    void Start(float sampleRate = kSampleRate);

    void SetTime(double tempo, std::int32_t transportFlags);
    [[nodiscard]] float GetParameter(int index) const;
    void SetParameter(int index, float value);
    std::vector<float> GetChunk();
    void SetChunk(std::vector<float> chunk);

    /// After this, `Process` allocates nothing of its own for blocks of up to `frames`.
    void Reserve(int frames);

    /// One block, in place, with a signal on the inputs. Answers whether the outputs are silent.
    template <typename Sample = float>
    bool Process(int frames);

    std::optional<abi::TimeRecord> time;  ///< Nothing: the host gives no time information.
    std::function<void(const ReceivedEvent&)> onEvent;
    int displayUpdates = 0;
    int midiRequests = 0;

private:
    static std::intptr_t Callback(abi::PluginRecord* record, abi::HostCall call, std::int32_t index,
                                  std::intptr_t value, void* ptr, float opt);
    std::intptr_t Answer(abi::HostCall call, const void* ptr);
    [[nodiscard]] std::int64_t CurrentFrame() const;

    abi::PluginRecord* record;
    std::int64_t blockStart = 0;
    std::tuple<std::vector<float>, std::vector<double>> buffers;  ///< Empty between blocks.
};

}  // namespace tessimorand
