// The numbers under which the panel finds its texts and images.
#pragma once

#include "engine/lanes.h"

namespace tessimorand {

/// Keys of the `StringTable`. A control with several texts has them under consecutive keys, in the
/// order in which it draws them.
namespace TextKey {
constexpr int fontName = 10000;
constexpr int versionPrefix = 10001;
constexpr int resetDiscSyncButton = 10002;
constexpr int allNotesOnButton = 10005;
constexpr int allNotesOffButton = 10008;
constexpr int allWhiteButton = 10011;
constexpr int allBlackButton = 10014;
constexpr int bpmGovernorGroup = 10017;
constexpr int tailSpeedGroup = 10022;
constexpr int speedDividerGroup = 10025;
constexpr int patternGroup = 10030;
constexpr int noteLengthGroup = 10041;
constexpr int laneNoteList = 10049;
constexpr int bpmBarLive = 10553;
constexpr int bpmBarSync = 10554;
constexpr int majorScales = 10555;
constexpr int minorScales = 10561;
constexpr int liveModeButton = 10568;
constexpr int nleSyncButton = 10570;

/// Each row of the note list has a block of its own: a label, the twelve note names, a label.
constexpr int kTextsPerRow = 1 + kSemitonesPerOctave + 1;
constexpr int noteRow(Lane lane) {
    return laneNoteList + kTextsPerRow * lane;
}
}  // namespace TextKey

/// Slots of the `ImageTable`, and the numbers of the module's "DATA" resources.
namespace ImageSlot {
constexpr int logoImage = 0;
constexpr int linkCaptionImage = 1;
constexpr int productCaptionImage = 2;
constexpr int liveLampOnImage = 3;
constexpr int liveLampOffImage = 4;
constexpr int nleLampOnImage = 5;
constexpr int nleLampOffImage = 6;
constexpr int lcdBackdropImage = 7;
}  // namespace ImageSlot

}  // namespace tessimorand
