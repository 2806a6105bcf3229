// The sequencer proper: frame by frame the lanes count, fire, and send their notes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/parameters.h"
#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

// On MIDI channel 1.
constexpr double kNoteOn = 0x90;
constexpr double kNoteOff = 0x80;
constexpr std::uint8_t kVelocity = 127;

/// Whichever frame it falls due in, a message lands at the start of its block.
MidiMessage NoteMessage(double status, double note) {
    return {.status = static_cast<std::uint8_t>(BiasedTruncate(status)),
            .data1 = static_cast<std::uint8_t>(BiasedTruncate(note)),
            .data2 = kVelocity,
            .sampleOffset = 0};
}

/// How many frames can pass before the one in which a lane fires or a note ends: `available` at
/// most. It looks ahead by the rules of `AdvanceLanes` and `AdvanceNoteTimers`.
int CountQuietFrames(const EngineValues& engine, int available) {
    double quiet = available;
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        const double position = engine.lanePosition[lane];
        // The lead-in ends at 0, however long the period is.
        const double goal =
            position < 0 ? std::min(engine.lanePeriod[lane], 0.0) : engine.lanePeriod[lane];
        quiet = std::min(quiet, goal - position - 1);
        if (engine.noteState[lane] == NoteState::sounding) {
            quiet = std::min(quiet, engine.noteLengthSamples - engine.noteTimer[lane]);
        }
    }
    // The counts are whole, so a fraction of a frame still to go is one more quiet frame.
    return static_cast<int>(std::ceil(std::max(quiet, 0.0)));
}

}  // namespace

void SequencerEffect::OnSample() {
    CopyHostValues();
    if (PatternChanged()) {
        engine.sweepPending = true;
    }
    if (engine.LanesRun()) {
        AdvanceLanes();
        AdvanceNoteTimers();
    }
    SendLaneMessages();
    if (engine.sweepPending) {
        NoteOffSweep();
    }
    sampleValues[0] = sampleValues[1] = 0;
}

/// In nearly every frame `OnSample` would only count, so those frames are counted in one step. The
/// frame before has sent whatever was owed.
int SequencerEffect::SkipQuietFrames(int available) {
    if (PatternChanged()) {
        return 0;
    }
    if (!engine.LanesRun()) {
        return available;
    }
    const int frames = CountQuietFrames(engine, available);
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        engine.lanePosition[lane] = engine.lanePosition[lane] + frames;
        if (engine.noteState[lane] == NoteState::sounding) {
            engine.noteTimer[lane] += frames;
        }
    }
    return frames;
}

bool SequencerEffect::PatternChanged() const {
    return !Equal(engine.lastPattern, sliders[Slider::patternSelect]);
}

/// A lane that fires while its note sounds neither restarts nor lengthens it.
void SequencerEffect::AdvanceLanes() {
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        double position = engine.lanePosition[lane] + 1;
        if (position >= engine.lanePeriod[lane]) {
            position = 0;
        }
        engine.lanePosition[lane] = position;
        if (position == 0 && Equal(sliders[Slider::laneSwitch(lane)], 1)) {
            engine.noteState[lane] = NoteState::sounding;
        }
    }
}

void SequencerEffect::AdvanceNoteTimers() {
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        if (engine.noteState[lane] != NoteState::sounding) {
            continue;
        }
        if (engine.noteLengthSamples > engine.noteTimer[lane]) {
            engine.noteTimer[lane] += 1;
        } else {
            engine.noteTimer[lane] = 0;
            engine.noteState[lane] = NoteState::releasePending;
        }
    }
}

void SequencerEffect::SendLaneMessages() {
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        if (engine.noteState[lane] == NoteState::sounding && !engine.noteOnSent[lane]) {
            engine.sentNote[lane] = engine.laneNote[lane];
            SendNoteOn(kNoteOn, engine.sentNote[lane]);
            engine.noteOnSent[lane] = true;
        } else if (engine.noteState[lane] == NoteState::releasePending) {
            // The lane's note may have changed meanwhile; the one to end is the one that began.
            SendNoteOff(engine.noteOnSent[lane] ? engine.sentNote[lane]
                                                : static_cast<double>(engine.laneNote[lane]));
            engine.noteState[lane] = NoteState::idle;
            engine.noteOnSent[lane] = false;
        }
    }
}

void SequencerEffect::NoteOffSweep() {
    for (int sweepNote = 0; sweepNote <= kHighestNote; ++sweepNote) {
        SendNoteOff(sweepNote);
    }
    engine.sweepPending = false;
    engine.lastPattern = sliders[Slider::patternSelect];
}

void SequencerEffect::SendNoteOn(double status, double note) {
    adapter->GetHost().SendMidiEvent(NoteMessage(status, note));
}

void SequencerEffect::SendNoteOff(double note) {
    adapter->GetHost().SendMidiEvent(NoteMessage(kNoteOff, note));
}

}  // namespace tessimorand
