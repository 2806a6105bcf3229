// The binary interface between a VST 2.4 host and this plug-in. Every call uses the C calling
// convention, and every layout is pinned for both x86 and x86-64.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessimorand::abi {

// Declares the numbers, function types and records that cross the border between host and plug-in;
// nothing here runs. The host calls an `Entry` with its callback and gets a `PluginRecord`,
// through whose function pointers it then sends each `Request` and asks for audio. In the other
// direction the plug-in uses the callback with a `HostCall`, to read a `TimeRecord` or to hand
// over an `EventList`. Both sides are compiled separately, so a wrong number or offset would show
// only at run time; the assertions at the end turn layout slips into compile errors.
constexpr std::int32_t kInterfaceVersion = 2400;

/// What the host asks of the plug-in.
enum class Request : std::int32_t {
    // The numbers are fixed by the interface, gaps included, so none may be renumbered to close up
    // the list.
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    // The plug-in stores the address of its data through `ptr` and returns the size in bytes. The
    // host doesn't take ownership, so the data must outlive the call.
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effGetProgramNameIndexed = 29,
    effGetPlugCategory = 35,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effCanDo = 51,
    effGetVstVersion = 58,
};

/// What the plug-in asks of the host.
enum class HostCall : std::int32_t {
    audioMasterVersion = 1,
    audioMasterWantMidi = 6,
    // The answer is the address of a `TimeRecord` cast to an integer, and it is 0 if the host has
    // no time to offer.
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterUpdateDisplay = 42,
};

// The sizes of the host's text buffers, terminating zero included.
constexpr std::size_t kParameterTextSize = 8;
// Leaves room for 23 characters and the zero.
constexpr std::size_t kProgramNameSize = 24;
constexpr std::size_t kEffectNameSize = 32;
constexpr std::size_t kVendorStringSize = 64;
constexpr std::size_t kProductStringSize = 64;

constexpr std::int32_t kCategorySynthesiser = 2;

// PluginRecord::flags
constexpr std::int32_t kHasEditor = 0x1;
constexpr std::int32_t kProcessesFloats = 0x10;
// Makes the host save and restore through `effGetChunk` and `effSetChunk` instead of parameter by
// parameter.
constexpr std::int32_t kStateIsChunk = 0x20;
constexpr std::int32_t kIsSynthesiser = 0x100;
// Announces `processDoubles`, as `kProcessesFloats` announces `processFloats`. A flag and its
// pointer have to agree, since the host calls on the strength of the flag.
constexpr std::int32_t kProcessesDoubles = 0x1000;

// TimeRecord::flags
constexpr std::int32_t kVstTransportPlaying = 0x2;
constexpr std::int32_t kVstTransportRecording = 0x8;
// `tempo` means something only while this bit is set; the next flag does the same for `numerator`
// and `denominator`.
constexpr std::int32_t kVstTempoValid = 0x400;
constexpr std::int32_t kVstTimeSigValid = 0x2000;

constexpr std::int32_t kVstMidiType = 1;

// Declared ahead because the function types below take a pointer to the record, which in turn
// holds pointers of those types.
struct PluginRecord;

// One shape serves both directions. The opcode type keeps a `Request` from being sent to the host
// by mistake, and its 32-bit base keeps the argument as the interface expects it.
template <typename Opcode>
using Dispatcher = std::intptr_t (*)(PluginRecord*, Opcode, std::int32_t index, std::intptr_t value,
                                     void* ptr, float opt);
using HostCallback = Dispatcher<HostCall>;
using Entry = PluginRecord* (*)(HostCallback);

// Each of `inputs` and `outputs` points to an array of channel pointers, with `frames` samples
// behind each pointer.
template <typename Sample>
using ProcessCall = void (*)(PluginRecord*, Sample** inputs, Sample** outputs, std::int32_t frames);

// The host reads this memory directly, so members can't be reordered, resized or given virtual
// functions. The record must stay at its address for as long as the host uses the plug-in.
struct PluginRecord {
    std::int32_t magic = 0x56737450;
    Dispatcher<Request> dispatch = nullptr;
    ProcessCall<float> processAccumulating = nullptr;  ///< Obsolete, but hosts want it set.
    void (*setParameter)(PluginRecord*, std::int32_t index, float value) = nullptr;
    float (*getParameter)(PluginRecord*, std::int32_t index) = nullptr;
    std::int32_t programCount = 0;
    std::int32_t parameterCount = 0;
    std::int32_t inputCount = 0;
    std::int32_t outputCount = 0;
    std::int32_t flags = 0;
    // Pointer-sized, so these take 8 bytes on x86 and 16 on x86-64, which moves everything behind
    // them.
    std::array<std::intptr_t, 2> reservedForHost{};
    std::int32_t latency = 0;
    std::array<std::int32_t, 2> obsoleteZeros{};
    float obsoleteOne = 1;
    // The callbacks are plain functions without an object, so this is the place for a pointer back
    // to the plug-in's own data.
    void* pluginData = nullptr;
    void* hostData = nullptr;
    std::int32_t uniqueIdentifier = 0;
    std::int32_t recordVersion = 1;
    ProcessCall<float> processFloats = nullptr;
    ProcessCall<double> processDoubles = nullptr;
    // Fills the record to its full size: 88 + 56 = 144 bytes on x86 and 136 + 56 = 192 on x86-64.
    std::array<std::byte, 56> padding{};
};

// Filled by the host. The grouped arrays only hold the places of values that have no name here, so
// that `tempo` falls at 4 * 8 = 32.
struct TimeRecord {
    std::array<double, 4> beforeTempo{};
    double tempo = 0;  ///< Beats per minute.
    std::array<double, 3> afterTempo{};
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;
    std::array<std::int32_t, 3> beforeFlags{};
    std::int32_t flags = 0;
};

struct MidiEvent {
    std::int32_t type = kVstMidiType;
    std::int32_t byteSize = sizeof(MidiEvent);
    // Counted in frames from the start of the block being processed.
    std::int32_t deltaFrames = 0;
    std::int32_t flags = 0;
    std::int32_t noteLength = 0;
    std::int32_t noteOffset = 0;
    // The status byte and two data bytes; a short MIDI message leaves the fourth at 0.
    std::array<std::uint8_t, 4> midiData{};
    std::int8_t detune = 0;
    std::uint8_t noteOffVelocity = 0;
    std::array<std::uint8_t, 2> reserved{};
};

/// A list of exactly one event, the only kind that this plug-in sends.
struct EventList {
    // On x86-64 four bytes of padding follow, which puts `event` at 16 instead of 8.
    std::int32_t count = 1;
    std::intptr_t reserved = 0;
    // Not owned: the event must live until the host's callback returns.
    MidiEvent* event = nullptr;
};

// In pixels, with the vertical edge first in each pair: a panel 816 wide and 821 high at the
// origin has `bottom` 821 and `right` 816.
struct EditorRect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
};

// Pointer size stands for the architecture, so any build without 4-byte pointers is held to the
// x86-64 numbers.
constexpr std::size_t ByArchitecture(std::size_t x86, std::size_t x64) {
    return sizeof(void*) == 4 ? x86 : x64;
}

static_assert(sizeof(PluginRecord) == ByArchitecture(144, 192));
static_assert(offsetof(PluginRecord, dispatch) == ByArchitecture(4, 8));
static_assert(offsetof(PluginRecord, processAccumulating) == ByArchitecture(8, 16));
static_assert(offsetof(PluginRecord, setParameter) == ByArchitecture(12, 24));
static_assert(offsetof(PluginRecord, getParameter) == ByArchitecture(16, 32));
static_assert(offsetof(PluginRecord, programCount) == ByArchitecture(20, 40));
// On x86-64, `flags` at 56 is followed by 4 bytes of padding, because the pointer-sized fields
// after it must start at a multiple of 8.
static_assert(offsetof(PluginRecord, flags) == ByArchitecture(36, 56));
static_assert(offsetof(PluginRecord, latency) == ByArchitecture(48, 80));
static_assert(offsetof(PluginRecord, obsoleteOne) == ByArchitecture(60, 92));
static_assert(offsetof(PluginRecord, pluginData) == ByArchitecture(64, 96));
static_assert(offsetof(PluginRecord, uniqueIdentifier) == ByArchitecture(72, 112));
static_assert(offsetof(PluginRecord, processFloats) == ByArchitecture(80, 120));
static_assert(offsetof(PluginRecord, processDoubles) == ByArchitecture(84, 128));
static_assert(sizeof(TimeRecord) == 88 && offsetof(TimeRecord, tempo) == 32);
static_assert(offsetof(TimeRecord, numerator) == 64 && offsetof(TimeRecord, flags) == 84);
static_assert(sizeof(MidiEvent) == 32 && offsetof(MidiEvent, midiData) == 24);
static_assert(offsetof(EventList, event) == ByArchitecture(8, 16));
static_assert(sizeof(EditorRect) == 8);

}  // namespace tessimorand::abi
