/*
 * Wraps the host's single callback in typed requests. Past the initial version check, they all
 * pass through `Call`, which adds the plug-in's record.
 */
#include "runtime/host_connection.h"

namespace tessimorand {

using enum abi::HostCall;

bool HostConnection::Answers(abi::HostCallback hostCallback) {
    // The null test must come first. No plug-in record exists yet at this point, so the host gets
    // null in its place.
    return hostCallback != nullptr &&
           hostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0) != 0;
}

std::optional<double> HostConnection::GetHostTempo() const {
    const std::optional<HostTime> time = GetTime(abi::kVstTempoValid);
    return time ? std::optional(time->tempo) : std::nullopt;
}

std::optional<HostTime> HostConnection::GetTempoAndTimeSignature() const {
    return GetTime(abi::kVstTempoValid | abi::kVstTimeSigValid);
}

void HostConnection::RequestMidi() const {
    Call(audioMasterWantMidi, 1);
}

void HostConnection::RequestDisplayUpdate() const {
    Call(audioMasterUpdateDisplay);
}

void HostConnection::SendMidiEvent(MidiMessage message) const {
    // The event and the list live on this stack frame, so their addresses hold only until `Call`
    // returns.
    abi::MidiEvent event{.deltaFrames = message.sampleOffset,
                         .midiData = {message.status, message.data1, message.data2, 0}};
    abi::EventList list{.event = &event};
    Call(audioMasterProcessEvents, 0, &list);
}

std::intptr_t HostConnection::Call(abi::HostCall opcode, std::intptr_t value, void* ptr) const {
    return callback(record, opcode, 0, value, ptr, 0);
}

std::optional<HostTime> HostConnection::GetTime(std::int32_t wantedFields) const {
    // The host answers with a pointer packed into an integer. The fields are copied out below, so
    // callers keep no pointer into its record.
    const auto* time =
        reinterpret_cast<const abi::TimeRecord*>(Call(audioMasterGetTime, wantedFields));
    if (time == nullptr) {
        return std::nullopt;
    }
    return HostTime{time->tempo, time->flags};
}

}  // namespace tessimorand
