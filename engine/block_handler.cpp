// Once per block: the host's time and the sliders become the timing that the frames count against.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/parameters.h"
#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

constexpr double kRefreshIntervalSeconds = 0.25;

/// The note lengths in seconds: a 1/64 note to a whole note at 120 bpm.
constexpr std::array<double, kNoteLengthCount> kNoteSeconds = {1. / 32, 1. / 16, 1. / 8, 1. / 4,
                                                               1. / 2,  1,       2};

/// The stop flush covers the notes of the first pattern, whatever the lanes hold.
constexpr int kHighestFlushedNote = 107;

Transport TransportOf(const HostTime& time) {
    if (time.IsHostRecording()) {
        return time.IsHostPlaying() ? Transport::playingAndRecording : Transport::recordingOnly;
    }
    return time.IsHostPlaying() ? Transport::playing : Transport::stopped;
}

/// A slower tail loses one percent for each lane of distance. Dividing gives the double nearest to
/// the decimal, which 1 - 0.01 * distance does not.
double SlowerTailBase(int distance) {
    constexpr double kPercent = 100;
    return (kPercent - distance) / kPercent;
}

/// Without a sample rate, or without a speed, there is no period that a lane could reach.
double PeriodInFrames(double sampleRate, double hitsPerSecond) {
    const double period = sampleRate / hitsPerSecond;
    return sampleRate > 0 && std::isfinite(period) ? period
                                                   : std::numeric_limits<double>::infinity();
}

}  // namespace

void SequencerEffect::OnBlock() {
    PassOnDisplayRefresh();
    ReadHostTime();
    CopyHostValues();
    FollowMode();
    ComputeNoteLength();
    ComputeLaneRates();
    StopFlush();
    ResetDiscs();
    ApplyLaneCommands();
    UpdateIndicators();
    ApplyPatternSelector();
}

/// A note drag raises the request in every paint; the host hears of it four times a second at most.
void SequencerEffect::PassOnDisplayRefresh() {
    Clock& clock = adapter->GetClock();
    if (clock.WallClockSeconds() - engine.lastRefreshCheck > kRefreshIntervalSeconds) {
        if (IsTrue(engine.refreshHostDisplay)) {
            engine.refreshHostDisplay = 0;
            adapter->GetHost().RequestDisplayUpdate();
        }
        engine.lastRefreshCheck = Sanitise(clock.WallClockSeconds());
    }
}

void SequencerEffect::ReadHostTime() {
    if (const std::optional<HostTime> time = adapter->GetHost().GetTempoAndTimeSignature()) {
        engine.hostTempoSource = Sanitise(time->tempo);
        engine.transportCode = TransportOf(*time);
    } else {
        engine.transportCode = Transport::stopped;
    }
}

void SequencerEffect::FollowMode() {
    engine.tempoSampleRate = engine.sampleRate;
    if (Equal(sliders[Slider::livePlayMode], PlayMode::sync)) {
        const double tempo = engine.hostTempo;
        engine.runState = engine.transportCode;
        engine.tempoBpm = tempo;
        engine.tempoBpmDouble = Sanitise(tempo + tempo);
    } else {
        engine.runState = Transport::playing;
        // A host that gives no tempo leaves 0 here, and with that no lane would have a rate.
        if (Equal(engine.tempoBpmDouble, 0)) {
            engine.tempoBpmDouble = 2 * kDefaultTempo;
        }
    }
}

/// The tempo cancels out, yet the product goes through it: that makes every length 0 at a tempo of
/// 0, and its last bit decides on which frame a note ends.
void SequencerEffect::ComputeNoteLength() {
    const double tempo = engine.tempoBpm;
    const double samplesPerBpm = Sanitise(engine.tempoSampleRate / tempo);
    const double noteLength = sliders[Slider::noteLength];
    for (int choice = 0; choice < kNoteLengthCount; ++choice) {
        if (Equal(noteLength, choice)) {
            const double tempoFraction = Sanitise(tempo * kNoteSeconds[choice]);
            const double stepSamples = tempoFraction * samplesPerBpm;
            engine.noteLengthSamples = Sanitise(stepSamples);
        }
    }
}

/// At 120 bpm and normal speed the governing lane fires once a second, and with a faster tail each
/// lane gains one hit on its neighbour in 240 seconds: that is when all fall back into line.
void SequencerEffect::ComputeLaneRates() {
    // A damaged chunk can hold any divider, and a negative or huge one would fire in every frame.
    const double speedDivider = Limit(sliders[Slider::speedDivider], 0, kHighestSpeed);
    const double speedFactor = Sanitise(speedDivider * (engine.tempoBpm / kDefaultTempo));
    engine.speedFactor = speedFactor;

    const double rateStep = 1 / engine.tempoBpmDouble;
    const double sampleRate = engine.tempoSampleRate;
    const bool topGoverns = Equal(sliders[Slider::governorLane], Governor::top);
    const bool tailIsFaster = Equal(sliders[Slider::tailSpeed], Tail::faster);
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        const int distance = topGoverns ? lane : kLaneCount - 1 - lane;
        const double base = tailIsFaster ? 1 : SlowerTailBase(distance);
        const double rate = Sanitise(distance * rateStep + base);
        engine.laneRate[lane] = rate;
        engine.lanePeriod[lane] = PeriodInFrames(sampleRate, rate * speedFactor);
    }
}

/// Silences and rewinds the lanes: once after a stop, and in every block while the host records
/// without playing. The next frame adds each lane's own note-off.
void SequencerEffect::StopFlush() {
    if (engine.runState != Transport::stopped) {
        engine.stopFlushed = false;
    }
    if (engine.LanesRun() || engine.stopFlushed) {
        return;
    }
    std::ranges::fill(engine.lanePosition, 0);
    engine.noteState.fill(NoteState::releasePending);
    engine.noteTimer.fill(0);
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        SendNoteOff(kHighestFlushedNote - lane);
    }
    engine.stopFlushed = true;
}

/// Restarts the lanes in phase. Notes that are sounding run their length.
void SequencerEffect::ResetDiscs() {
    if (Equal(sliders[Slider::resetDiscSync], 1)) {
        std::ranges::fill(engine.lanePosition, 0);
        sliders[Slider::resetDiscSync] = 0;
    }
}

}  // namespace tessimorand
