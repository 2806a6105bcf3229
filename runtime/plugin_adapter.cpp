/*
 * Stands between the host's C interface and one effect. The host holds only a plug-in record; its
 * static entry points find the adapter through that record and pass requests, parameters and audio
 * on to the effect. The adapter is also the client of the editor window, turning paints and mouse
 * reports into calls and state on the effect. It lives from `CreateAdapter` until the host's close
 * request, at which it deletes itself.
 */
#include "runtime/plugin_adapter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace tessimorand {
namespace {

using enum abi::Request;

/// Any mouse event gets the repaints going, so the panel works before processing is switched on.
constexpr double kMouseFrameRate = 30;

/// Cuts the text to a host buffer of `size` bytes, and writes nothing after its terminating zero.
void CopyText(std::string_view text, void* buffer, std::size_t size) {
    char* const characters = static_cast<char*>(buffer);
    // `copy` returns how many characters it took, at most `size - 1`, so the zero always fits.
    // With a size of 8, "Threshold" becomes "Thresho" and a zero. The size must be at least 1.
    characters[text.copy(characters, size - 1)] = '\0';
}

/// Reads no further than a host buffer of `size` bytes, terminated or not.
std::string_view ReadText(const void* buffer, std::size_t size) {
    const char* const characters = static_cast<const char*>(buffer);
    return {characters, strnlen(characters, size - 1)};
}

/// Hosts give a plug-in a MIDI output only if it says here that it sends.
bool CanDo(std::string_view question) {
    return question == "sendVstEvents" || question == "sendVstMidiEvent" ||
           question == "receiveVstMidiEvent";
}

template <typename Sample>
bool HasEveryChannel(Sample* const* buffers, int channelCount) {
    // The table itself is tested before its entries are read. With no channels it must still not
    // be null.
    return buffers != nullptr && std::count(buffers, buffers + channelCount, nullptr) == 0;
}

}  // namespace

// Life cycle

abi::PluginRecord* PluginAdapter::CreateAdapter(abi::HostCallback callback,
                                                std::unique_ptr<EffectRuntime> effect,
                                                Platform platform) {
    // On this path the effect and the platform are destroyed with the parameters that own them.
    if (!HostConnection::Answers(callback)) {
        return nullptr;
    }
    // No smart pointer keeps the adapter: from here on it owns itself, and `CloseEffect` frees it.
    // The host gets the address of a member, so the record lasts exactly as long as the adapter.
    return &(new PluginAdapter(callback, std::move(effect), std::move(platform)))->record;
}

PluginAdapter::PluginAdapter(abi::HostCallback callback, std::unique_ptr<EffectRuntime> ownedEffect,
                             Platform ownedPlatform)
    : host(callback, record), platform(std::move(ownedPlatform)), effect(std::move(ownedEffect)) {
    // The record copies the description and the parameter count once, here. The effect must
    // therefore have filled in both, sliders included, before it is handed over.
    SetupPlugin();
    effect->adapter = this;
}

PluginAdapter::~PluginAdapter() {
    DestroyEffect();
}

void PluginAdapter::SetupPlugin() {
    const Description& description = effect->description;
    record.dispatch = HostDispatch;
    record.getParameter = HostGetParameter;
    record.setParameter = HostSetParameter;
    // Does nothing, but gives the host a function to call rather than a null pointer.
    record.processAccumulating = [](abi::PluginRecord*, float**, float**, std::int32_t) {};
    record.processFloats = HostProcess<float>;
    record.processDoubles = HostProcess<double>;
    record.programCount = 1;
    record.parameterCount = effect->ParameterCount();
    record.inputCount = description.channelCount;
    record.outputCount = description.channelCount;
    record.flags = abi::kHasEditor | abi::kProcessesFloats | abi::kProcessesDoubles |
                   abi::kStateIsChunk | abi::kIsSynthesiser;
    record.uniqueIdentifier = description.uniqueIdentifier;
    // `From` reads this back to get from the host's record to the adapter.
    record.pluginData = this;
    editorRect = {.bottom = description.editorHeight, .right = description.editorWidth};
}

void PluginAdapter::DestroyEffect() {
    // A host may close the plug-in with the editor open. The window goes first, or a late paint or
    // mouse message would reach an effect that is gone.
    platform.editor->Close();
    effect.reset();
}

void PluginAdapter::OpenEffect() {
    effect->ResetEffect();
}

void PluginAdapter::CloseEffect() {
    effect->OnClose();
    // The record goes too, so neither this object nor the host's pointer may be used after this.
    // `Answer` returns a constant straight afterwards and touches no member.
    delete this;
}

void PluginAdapter::SwitchProcessing(bool on) {
    if (on) {
        // Repeated at every switch-on, before the effect resumes.
        host.RequestMidi();
        effect->OnResume();
    } else {
        effect->OnSuspend();
    }
}

// The host's requests

PluginAdapter* PluginAdapter::From(abi::PluginRecord* pluginRecord) {
    return pluginRecord != nullptr ? static_cast<PluginAdapter*>(pluginRecord->pluginData)
                                   : nullptr;
}

std::intptr_t PluginAdapter::HostDispatch(abi::PluginRecord* pluginRecord, abi::Request request,
                                          std::int32_t index, std::intptr_t value, void* ptr,
                                          float opt) noexcept {
    // This function is `noexcept`, so an exception that got past it would terminate the whole host
    // process.
    try {
        PluginAdapter* const self = From(pluginRecord);
        return self != nullptr ? self->Answer(request, index, value, ptr, opt) : 0;
    } catch (...) {
        return 0;  // Out of memory: the request fails, and the host goes on.
    }
}

float PluginAdapter::HostGetParameter(abi::PluginRecord* pluginRecord,
                                      std::int32_t index) noexcept {
    const PluginAdapter* const self = From(pluginRecord);
    return self != nullptr ? self->effect->GetParameter(index) : 0;
}

void PluginAdapter::HostSetParameter(abi::PluginRecord* pluginRecord, std::int32_t index,
                                     float value) noexcept {
    if (PluginAdapter* const self = From(pluginRecord)) {
        self->effect->SetParameter(index, value);
    }
}

std::intptr_t PluginAdapter::Answer(abi::Request request, std::int32_t index, std::intptr_t value,
                                    void* ptr, float opt) {
    // Requests that can do without `ptr` are answered here. One that reads or writes through it
    // belongs in `AnswerWithPointer`, which the default case reaches only with a pointer that is
    // not null.
    switch (request) {
    case effOpen:
        OpenEffect();
        return 0;
    case effClose:
        CloseEffect();
        return 0;
    case effSetSampleRate:
        // The rate is the one value here that arrives in `opt`.
        host.SetSampleRate(opt);
        return 0;
    case effMainsChanged:
        SwitchProcessing(value != 0);
        return 0;
    case effEditClose:
        platform.editor->Close();
        return 0;
    case effEditIdle:
        effect->OnEditorIdle();
        return 0;
    case effSetBlockSize:  // Any size serves.
    case effSetProgram:    // There is only program 0.
    case effGetProgram:
        return 0;
    case effCanBeAutomated:
        return effect->HasParameter(index) ? 1 : 0;
    case effGetPlugCategory:
        return abi::kCategorySynthesiser;
    case effGetVendorVersion:
        return effect->description.vendorVersion;
    case effGetVstVersion:
        return abi::kInterfaceVersion;
    default:
        return ptr != nullptr ? AnswerWithPointer(request, index, value, ptr) : 0;
    }
}

/// The requests that mean nothing without their pointer, which is not null here.
std::intptr_t PluginAdapter::AnswerWithPointer(abi::Request request, std::int32_t index,
                                               std::intptr_t value, void* ptr) {
    Description& description = effect->description;
    switch (request) {
    case effGetEffectName:
        CopyText(description.effectName, ptr, abi::kEffectNameSize);
        return 1;
    case effGetVendorString:
        CopyText(description.vendorString, ptr, abi::kVendorStringSize);
        return 1;
    case effGetProductString:
        CopyText(description.productString, ptr, abi::kProductStringSize);
        return 1;
    case effSetProgramName:
        description.programName = ReadText(ptr, abi::kProgramNameSize);
        return 0;
    case effGetProgramName:
        CopyText(description.programName, ptr, abi::kProgramNameSize);
        return 0;
    case effGetProgramNameIndexed:
        // Program 0 is the only one, so any other index is refused and the buffer left untouched.
        if (index != 0) {
            return 0;
        }
        CopyText(description.programName, ptr, abi::kProgramNameSize);
        return 1;
    case effGetParamName:
        // An index that does not exist gives the empty text, so the buffer still ends up
        // terminated.
        CopyText(effect->GetParameterName(index), ptr, abi::kParameterTextSize);
        return 0;
    case effGetParamLabel:
        CopyText(EffectRuntime::GetParameterLabel(), ptr, abi::kParameterTextSize);
        return 0;
    case effGetParamDisplay:
        CopyText(effect->GetParameterDisplay(index), ptr, abi::kParameterTextSize);
        return 0;
    case effGetChunk:
        return HostGetChunk(static_cast<void**>(ptr));
    case effSetChunk:
        return HostSetChunk(static_cast<const std::byte*>(ptr), value);
    case effEditGetRect:
        *static_cast<abi::EditorRect**>(ptr) = &editorRect;
        return 1;
    case effEditOpen:
        // `ptr` is the host's parent window. Passing `*this` makes the adapter the client that
        // gets the paints and the mouse reports until the editor closes.
        return platform.editor->Open(ptr, editorRect.right, editorRect.bottom, *this) ? 1 : 0;
    case effProcessEvents:  // Accepted, and not used.
        return 1;
    case effCanDo:
        // The answer to a capability question is 1 for yes and -1 for no, where 0 would mean
        // "don't know".
        return CanDo(static_cast<const char*>(ptr)) ? 1 : -1;
    default:
        return 0;
    }
}

std::intptr_t PluginAdapter::HostGetChunk(void** data) {
    // The bytes stay in the effect's state buffer. The host gets their address through `data` and
    // their count as the answer, and has to copy them before the next chunk request.
    const std::span<std::byte> chunk = effect->GetStateChunk();
    *data = chunk.data();
    return std::ssize(chunk);
}

std::intptr_t PluginAdapter::HostSetChunk(const std::byte* data, std::intptr_t length) {
    // A negative length would turn into a huge size in the cast below, so it is ignored along with
    // an empty chunk.
    if (length > 0) {
        effect->SetStateChunk({data, static_cast<std::size_t>(length)});
    }
    return length;
}

// Audio

template <typename Sample>
void PluginAdapter::HostProcess(abi::PluginRecord* pluginRecord, Sample** inputs, Sample** outputs,
                                std::int32_t frames) noexcept {
    PluginAdapter* const self = From(pluginRecord);
    if (self == nullptr || frames < 0) {
        return;
    }
    // The count must not exceed the 64 slots of `sampleValues`, which `Process` indexes by
    // channel.
    const int channelCount = self->effect->description.channelCount;
    // A block of no frames touches no buffer, and so needs none.
    if (frames == 0 ||
        (HasEveryChannel(inputs, channelCount) && HasEveryChannel(outputs, channelCount))) {
        self->Process(inputs, outputs, frames);
    }
}

/// Inputs and outputs may be the same buffers.
template <typename Sample>
void PluginAdapter::Process(Sample* const* inputs, Sample* const* outputs, int frames) {
    const int channelCount = effect->description.channelCount;
    // Runs even for a block of no frames.
    effect->OnBlock();
    for (int frame = 0; frame < frames;) {
        // All inputs of a frame are read before any of its outputs is written. Merging the two
        // channel loops would break processing in place, where an output may overwrite an input
        // not yet read.
        for (int channel = 0; channel < channelCount; ++channel) {
            effect->sampleValues[channel] = inputs[channel][frame];
        }
        effect->OnSample();
        for (int channel = 0; channel < channelCount; ++channel) {
            outputs[channel][frame] = static_cast<Sample>(effect->sampleValues[channel]);
        }
        // Leaves before the effect could be offered 0 frames to skip.
        if (++frame == frames) {
            break;
        }
        // The answer must lie between 0 and the number offered, or the fill would run past the
        // buffers. In a block of 512 the first offer is 511; if the effect takes them all, frames
        // 1 to 511 become zeros and the loop ends.
        const int quietFrames = effect->SkipQuietFrames(frames - frame);
        for (int channel = 0; channel < channelCount; ++channel) {
            // The inputs of skipped frames are never read, and with shared buffers these zeros
            // replace them.
            std::fill_n(outputs[channel] + frame, quietFrames, Sample{0});
        }
        frame += quietFrames;
    }
}

// The editor's reports

void PluginAdapter::DrawEffect(DrawContext& context) noexcept {
    // The context belongs to the caller and is used for this one paint only.
    drawContext = &context;
    try {
        effect->OnDraw();
    } catch (...) {
        // Out of memory: this frame stays unfinished, and the next one starts afresh.
    }
    // Reached after an exception too, so no pointer to a finished paint is left behind. Drawing
    // between paints goes to a context that ignores it.
    drawContext = &noDrawContext;
}

void PluginAdapter::SetMousePosition(int x, int y) noexcept {
    effect->mouseState.mousePosX = x;
    effect->mouseState.mousePosY = y;
    // Only ever raises the rate: 0 becomes 30, while an effect that asked for 60 keeps it.
    // `OnEditorIdle` reads the result.
    effect->frameRate = std::max<double>(effect->frameRate, kMouseFrameRate);
}

void PluginAdapter::SetMouseButtons(int bits) noexcept {
    effect->mouseState.mouseButtons = bits;
}

}  // namespace tessimorand
