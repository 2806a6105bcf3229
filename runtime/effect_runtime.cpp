/*
 * Connects the host's view of an effect, normalised parameters and state chunks, to the handlers
 * that a concrete effect supplies. Saving and restoring run the same `OnSerialize`, with the
 * direction set beforehand on the state buffer. A change that comes from the host ends in
 * `OnSliderChange`, so that the effect can derive its values again.
 */
#include "runtime/effect_runtime.h"

#include <cmath>

#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

/// The first value of every state chunk.
constexpr double kChunkMarker = -1000.0;

}  // namespace

void EffectRuntime::ResetEffect() {
    stringTable.clear();
    lastRepaintRequest = 0;
}

void EffectRuntime::OnResume() {
    OnInit();
    OnSliderChange();
}

void EffectRuntime::OnEditorIdle() {
    constexpr double kMillisecondsPerSecond = 1000;
    // The rate is shared between threads, so one copy serves both the test and the division. A
    // rate of 30 lets a request through once more than 33.3 ms have passed.
    const double rate = frameRate;
    const double now = adapter->GetClock().Milliseconds();
    if (rate > 0 && now - lastRepaintRequest > kMillisecondsPerSecond / rate) {
        lastRepaintRequest = now;
        adapter->GetEditor().RequestRepaint();
    }
}

std::span<std::byte> EffectRuntime::GetStateChunk() {
    stateBuffer.StartWriting();
    stateBuffer.Transfer(kChunkMarker);
    OnSerialize();
    return stateBuffer.Written();
}

void EffectRuntime::SetStateChunk(std::span<const std::byte> chunk) {
    stateBuffer.StartReading(chunk);
    if (stateBuffer.Transfer(kChunkMarker) != kChunkMarker) {
        return;
    }
    // This comes after the marker check, so a rejected chunk does not use up the one
    // initialisation. It comes before `OnSerialize`, or `OnInit` could overwrite restored values.
    InitOnce();
    OnSerialize();
    OnSliderChange();
}

void EffectRuntime::InitOnce() {
    // Only restores count here; the `OnInit` of a switch-on leaves the counter alone.
    if (initCount++ == 0) {
        OnInit();
    }
}

void EffectRuntime::AddSlider(const SliderRecord& record) {
    // The position in this list is the host's parameter index, while `record.slider` is the index
    // into `sliders`. The two may differ.
    sliderRecords.push_back(record);
    sliders[record.slider] = record.defaultValue;
}

bool EffectRuntime::HasParameter(int index) const {
    return index >= 0 && index < ParameterCount();
}

float EffectRuntime::GetParameter(int index) const {
    if (!HasParameter(index)) {
        return 0;
    }
    const SliderRecord& record = sliderRecords[index];
    return record.Normalise(sliders[record.slider]);
}

void EffectRuntime::SetParameter(int index, float normalised) {
    // NaN and the infinities are dropped here, because `Limit` would turn them into an end of the
    // range. A finite 1.2 is taken as 1.
    if (!HasParameter(index) || !std::isfinite(normalised)) {
        return;
    }
    const SliderRecord& record = sliderRecords[index];
    const double value = record.Denormalise(Limit(normalised, 0, 1));
    // A host that repeats the current value causes no `OnSliderChange`.
    if (!Equal(value, sliders[record.slider])) {
        sliders[record.slider] = value;
        OnSliderChange();
    }
}

std::string_view EffectRuntime::GetParameterName(int index) const {
    return HasParameter(index) ? std::string_view(sliderRecords[index].name) : "";
}

std::string EffectRuntime::GetParameterDisplay(int index) const {
    constexpr int kDecimals = 2;
    return HasParameter(index) ? FormatFixed(sliders[sliderRecords[index].slider], kDecimals) : "";
}

}  // namespace tessimorand
