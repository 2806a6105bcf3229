// The slider numbers, and what their values mean. Saved states hold these numbers: they never move.
#pragma once

#include "engine/lanes.h"

namespace tessimorand {

namespace Slider {
constexpr int livePlayMode = 1;
constexpr int firstLaneSwitch = 11;  ///< To 46: 1 on, 0 off.
constexpr int allNotesCommand = 48;
constexpr int laneSelectCommand = 49;
constexpr int patternSelect = 50;
constexpr int manualBpm = 51;  ///< Offered and saved, but never read: the live tempo is `tempoBpm`.
constexpr int speedDivider = 60;  ///< Despite its name it multiplies: 2 is double speed.
constexpr int governorLane = 61;
constexpr int tailSpeed = 62;
constexpr int resetDiscSync = 63;  ///< One-shot: 1 restarts all lanes together.
constexpr int noteLength = 64;     ///< 0 for a 1/64 note, doubling up to 6 for a whole note.

constexpr int laneSwitch(Lane lane) {
    return firstLaneSwitch + lane;
}
}  // namespace Slider

namespace PlayMode {
constexpr double sync = 0;  ///< The host's tempo and transport; "NLE" on the panel.
constexpr double live = 1;  ///< The panel's tempo, always running.
}  // namespace PlayMode

/// One-shot: the next block applies the command and sets it back to 0.
namespace AllNotes {
constexpr double on = 1;
constexpr double off = 2;
}  // namespace AllNotes

/// The groups are applied again in every block while they are set; the key colours are one-shot.
namespace LaneSelect {
constexpr double bottomGroup = 1;
constexpr double middleGroup = 2;
constexpr double topGroup = 3;
constexpr double blackKeys = 4;
constexpr double whiteKeys = 5;
}  // namespace LaneSelect

/// 1 to 10 choose a preset, which is written over the lane notes in every block.
namespace Pattern {
constexpr double none = 0;     ///< The lane notes are left alone.
constexpr double custom = 11;  ///< One-shot: ends every note, then becomes `none`.
}  // namespace Pattern

/// The lane that keeps the base rate.
namespace Governor {
constexpr double bottom = 0;
constexpr double top = 1;
}  // namespace Governor

/// How the rates go on from the governing lane.
namespace Tail {
constexpr double slower = 0;
constexpr double faster = 1;
}  // namespace Tail

constexpr double kDefaultTempo = 120;
constexpr double kHighestTempo = 480;
constexpr double kHighestSpeed = 2;
constexpr int kNoteLengthCount = 7;

}  // namespace tessimorand
