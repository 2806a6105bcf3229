// Every value that the effect keeps from one handler to the next, apart from the sliders. Each
// starts as 0, and opening the plug-in sets each struct back to `{}`.
//
// A `SharedValue` is touched by more than one thread. The plain members of `EngineValues` belong to
// the audio thread, and those of `PanelValues` to the UI thread.
#pragma once

#include <cstdint>

#include "engine/lanes.h"
#include "runtime/shared_value.h"

namespace tessimorand {

enum class NoteState : std::uint8_t {
    releasePending = 0,  ///< The note-off goes out in this frame.
    sounding = 1,        ///< The note-on goes out in this frame, unless it has already.
    idle = 2,
};

/// The sum of 1 for playing and 4 for recording.
enum class Transport : std::uint8_t {
    stopped = 0,
    playing = 1,
    recordingOnly = 4,
    playingAndRecording = 5,
};

struct EngineValues {
    // From the host. The handlers read the copies, which follow their sources.
    SharedValue sampleRateSource;  ///< Hz.
    SharedValue sampleRate;
    SharedValue hostTempoSource;  ///< Beats per minute.
    SharedValue hostTempo;
    Transport transportCode{};

    // The timing of the current block.
    Transport runState{};         ///< The transport that the lanes follow.
    SharedValue tempoBpm;         ///< The host's tempo in sync mode, the panel's in live mode.
    SharedValue tempoBpmDouble;   ///< Twice the latest sync tempo; live mode replaces a 0.
    SharedValue tempoSampleRate;  ///< The rate that periods and note lengths count against.
    SharedValue speedFactor;      ///< Multiplies every lane's rate; 1 at 120 bpm and normal speed.
    double noteLengthSamples = 0;
    PerLane<SharedValue> laneRate;  ///< Relative to the governing lane.
    PerLane<double> lanePeriod{};   ///< Frames from hit to hit; infinite for a lane that stands.

    // The lanes.
    PerLane<SharedValue> lanePosition;  ///< Whole frames since the lane's last hit.
    PerLane<SharedValue> laneNote;      ///< 0 to 127; a restored state may bring a fraction.
    PerLane<NoteState> noteState{};
    PerLane<double> noteTimer{};  ///< Whole frames that the current note has sounded.
    PerLane<bool> noteOnSent{};
    PerLane<double> sentNote{};  ///< The note that the host was given, while `noteOnSent`.

    // Silencing.
    bool stopFlushed = false;
    bool sweepPending = false;  ///< The next frame sends a note-off for every note number.
    double lastPattern = 0;     ///< The pattern selector when the latest sweep ended.

    // 1 while the lane switches form that very set; the panel lights its buttons by them.
    SharedValue allLanesOff;
    SharedValue allLanesOn;
    SharedValue allWhiteKeys;
    SharedValue allBlackKeys;

    SharedValue refreshHostDisplay;  ///< Raised by the panel, passed on by the block handler.
    double lastRefreshCheck = 0;     ///< Seconds since 1970.

    [[nodiscard]] bool LanesRun() const {
        return runState == Transport::playing || runState == Transport::playingAndRecording;
    }
};

struct PanelValues {
    // The current colour, 0 to 1. It is shared because `OnInit` clears it, on any thread.
    SharedValue drawRed;
    SharedValue drawGreen;
    SharedValue drawBlue;
    SharedValue drawAlpha;

    SharedValue versionNumber;

    // The frame's copy of the `MouseState`.
    double mouseCap = 0;
    double mouseX = 0;
    double mouseY = 0;

    double glowPhase = 0;     ///< Radians, below 2 pi.
    bool clickLatch = false;  ///< A lane has been toggled during the current press.
};

}  // namespace tessimorand
