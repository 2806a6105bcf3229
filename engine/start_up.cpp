// The values with which the engine and the panel start whenever processing is switched on.
#include <algorithm>

#include "engine/parameters.h"
#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

constexpr double kFrameRate = 30;
constexpr double kVersionNumber = 20240219;

/// Stands in until the first block takes the host's rate.
constexpr double kStartSampleRate = 96000;

/// The counters start this many frames below 0, where they then arrive, and fire, all together.
constexpr double kLeadInFrames = 800;

}  // namespace

void SequencerEffect::OnInit() {
    panel.drawRed = panel.drawGreen = panel.drawBlue = panel.drawAlpha = 0;
    frameRate = kFrameRate;

    engine.sampleRateSource = Sanitise(adapter->GetHost().GetSampleRate());
    if (const std::optional<double> tempo = adapter->GetHost().GetHostTempo()) {
        engine.hostTempoSource = Sanitise(*tempo);
    }
    CopyHostValues();

    panel.versionNumber = kVersionNumber;
    engine.tempoBpm = kDefaultTempo;
    engine.tempoBpmDouble = 2 * kDefaultTempo;
    engine.tempoSampleRate = kStartSampleRate;
    sliders[Slider::manualBpm] = kDefaultTempo;
    std::ranges::fill(engine.lanePosition, -kLeadInFrames);
}

/// No parameter acts here: each takes effect when the audio thread next reads it.
void SequencerEffect::OnSliderChange() {
    CopyHostValues();
}

/// The sources were sanitised when they were stored.
void SequencerEffect::CopyHostValues() {
    engine.sampleRate = engine.sampleRateSource;
    engine.hostTempo = engine.hostTempoSource;
}

}  // namespace tessimorand
