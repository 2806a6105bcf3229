/*
 * Drives a plug-in through the function pointers in its record and answers the questions that it
 * asks in return. The constructor obtains the record and stores the host in it, which is how the
 * static Callback finds its way back to the right object; the destructor sends effClose. Start
 * belongs between the two, before any processing. Process and CurrentFrame share the buffers: the
 * first fills them with ones, the plug-in overwrites them with zeros, and the second reads from
 * that where in the block an event was sent.
 */
#include "tools/plugin_host.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace tessimorand {
namespace {

using enum abi::Request;

constexpr std::size_t kChannels = 2;

template <typename Sample>
bool IsSilent(Sample sample) {
    // An exact comparison: -0.0 counts as silent, but the faintest other value does not.
    return sample == 0;
}

/// How far the plug-in has come in the left channel, which is the first half of the buffer.
template <typename Sample>
std::int64_t SilencedFrames(const std::vector<Sample>& buffer) {
    const std::span left(buffer.data(), buffer.size() / kChannels);
    // A binary search, which relies on the zeros standing before the ones. With 100 of 512 left
    // samples overwritten it answers 100, and for an empty buffer 0.
    return std::ranges::partition_point(left, IsSilent<Sample>) - left.begin();
}

}  // namespace

PluginHost::PluginHost(const std::function<abi::PluginRecord*(abi::HostCallback)>& entry)
    : record(entry(Callback)) {
    if (record == nullptr) {
        throw std::runtime_error("The plug-in gave no record");
    }
    // Must be set before the first Dispatch, because Callback reaches the host through it.
    record->hostData = this;
    SetTime(120, abi::kVstTransportPlaying);
}

PluginHost::~PluginHost() {
    // By the interface's convention effClose also frees the record, so nothing may use it
    // afterwards.
    Dispatch(effClose);
}

std::intptr_t PluginHost::Dispatch(abi::Request request, std::int32_t index, std::intptr_t value,
                                   void* ptr, float opt) {
    return record->dispatch(record, request, index, value, ptr, opt);
}

void PluginHost::Start(float sampleRate) {
    // The rate and the block size go first, so that the plug-in knows both when it is opened and
    // switched on.
    Dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
    Dispatch(effSetBlockSize, 0, kBlockSize);
    Dispatch(effOpen);
    Dispatch(effMainsChanged, 0, 1);
}

void PluginHost::SetTime(double tempo, std::int32_t transportFlags) {
    // Replaces the whole record. The tempo and the 4/4 signature are marked valid whatever flags
    // the caller passes.
    time = abi::TimeRecord{.tempo = tempo,
                           .numerator = 4,
                           .denominator = 4,
                           .flags = transportFlags | abi::kVstTempoValid | abi::kVstTimeSigValid};
}

float PluginHost::GetParameter(int index) const {
    return record->getParameter(record, index);
}

void PluginHost::SetParameter(int index, float value) {
    record->setParameter(record, index, value);
}

std::vector<float> PluginHost::GetChunk() {
    void* data = nullptr;
    // The plug-in stores the address of its data through the pointer and answers the length in
    // bytes: 184 bytes become 46 floats. The values are copied out, so the result does not depend
    // on the plug-in's memory.
    const std::size_t length = Dispatch(effGetChunk, 0, 0, &data);
    const auto* values = static_cast<const float*>(data);
    return {values, values + length / sizeof(float)};
}

void PluginHost::SetChunk(std::vector<float> chunk) {
    // The length goes out in bytes too, and the chunk is taken by value because the call needs a
    // pointer to writable memory.
    Dispatch(effSetChunk, 0, std::ssize(std::as_bytes(std::span(chunk))), chunk.data());
}

void PluginHost::Reserve(int frames) {
    std::get<0>(buffers).reserve(kChannels * frames);
    std::get<1>(buffers).reserve(kChannels * frames);
}

template <typename Sample>
bool PluginHost::Process(int frames) {
    auto& buffer = std::get<std::vector<Sample>>(buffers);
    // The ones are both the input signal and the marks that CurrentFrame looks for. The first half
    // is the left channel, the second the right.
    buffer.assign(kChannels * frames, 1);
    std::array channels = {buffer.data(), buffer.data() + frames};
    if constexpr (std::is_same_v<Sample, float>) {
        record->processFloats(record, channels.data(), channels.data(), frames);
    } else {
        record->processDoubles(record, channels.data(), channels.data(), frames);
    }
    const bool silent = std::ranges::all_of(buffer, IsSilent<Sample>);
    // Clearing keeps the reserved capacity. It also makes this buffer count as 0 in CurrentFrame,
    // which adds up both sample types although only one is in use.
    buffer.clear();
    blockStart += frames;
    return silent;
}

// The template's body is visible only here, so both versions that callers link to are instantiated
// here.
template bool PluginHost::Process<float>(int frames);
template bool PluginHost::Process<double>(int frames);

/// Events carry no time of their own, but the outputs show how far the block has come.
std::int64_t PluginHost::CurrentFrame() const {
    // For example, a block that starts at 1024 with 100 left samples overwritten gives 1124, as
    // the buffer of the other type is empty and adds 0.
    return blockStart + SilencedFrames(std::get<0>(buffers)) + SilencedFrames(std::get<1>(buffers));
}

std::intptr_t PluginHost::Callback(abi::PluginRecord* record, abi::HostCall call,
                                   std::int32_t /*index*/, std::intptr_t /*value*/, void* ptr,
                                   float /*opt*/) {
    // Answered without the host, because a plug-in may ask this inside its entry function, before
    // hostData is set.
    if (call == abi::HostCall::audioMasterVersion) {
        return abi::kInterfaceVersion;
    }
    return static_cast<PluginHost*>(record->hostData)->Answer(call, ptr);
}

std::intptr_t PluginHost::Answer(abi::HostCall call, const void* ptr) {
    switch (call) {
    case abi::HostCall::audioMasterWantMidi:
        ++midiRequests;
        return 1;
    case abi::HostCall::audioMasterGetTime:
        // Hands out the address of the member itself, so a later SetTime changes what the plug-in
        // finds there.
        return time ? reinterpret_cast<std::intptr_t>(&*time) : 0;
    case abi::HostCall::audioMasterProcessEvents:
        // Only a list of exactly one event is passed on, and only when somebody listens.
        if (const auto& list = *static_cast<const abi::EventList*>(ptr);
            onEvent && list.count == 1) {
            onEvent({CurrentFrame(), *list.event});
        }
        return 0;  // As some real hosts do, although they take the event.
    case abi::HostCall::audioMasterUpdateDisplay:
        ++displayUpdates;
        return 1;
    default:
        return 0;
    }
}

}  // namespace tessimorand
