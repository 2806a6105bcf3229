// Five buttons that leave a one-shot command for the next block, again in every paint while held.
#include "display/button.h"
#include "engine/panel_assets.h"
#include "engine/parameters.h"
#include "runtime/numbers.h"

namespace tessimorand {
namespace {

constexpr ButtonLook kResetLook{
    .boxColour = {0.5, 0, 0, 0.5}, .squareColour = {0.5, 0, 0, 0.75}, .labelLines = 3};
constexpr ButtonLook kAllNotesLook{
    .boxColour = {0.75, 0.5, 0, 0.25}, .squareColour = {0.5, 0, 0, 0.5}, .labelLines = 3};

struct CommandButton {
    Button button;
    // A pointer to member, because the constant table knows no engine: DrawCommandButtons applies
    // it to the engine of the panel being drawn.
    SharedValue EngineValues::*indicator;  ///< What lights it, if anything does.
};

// Each top leaves room for the 90 pixels of a three-line box: the one at 205 ends at 295, five
// pixels above the next.
constexpr auto kCommandButtons = std::to_array<CommandButton>({
    {{100, kResetLook, TextKey::resetDiscSyncButton, {Slider::resetDiscSync, 1}}, nullptr},
    {{205, kAllNotesLook, TextKey::allNotesOnButton, {Slider::allNotesCommand, AllNotes::on}},
     &EngineValues::allLanesOn},
    {{300, kAllNotesLook, TextKey::allNotesOffButton, {Slider::allNotesCommand, AllNotes::off}},
     &EngineValues::allLanesOff},
    {{395,
      kAllNotesLook,
      TextKey::allWhiteButton,
      {Slider::laneSelectCommand, LaneSelect::whiteKeys}},
     &EngineValues::allWhiteKeys},
    {{490,
      kAllNotesLook,
      TextKey::allBlackButton,
      {Slider::laneSelectCommand, LaneSelect::blackKeys}},
     &EngineValues::allBlackKeys},
});

}  // namespace

void DrawCommandButtons(Panel& panel) {
    for (const auto& [button, indicator] : kCommandButtons) {
        // The null test has to come first, since a null member pointer must not be applied. It
        // also keeps the reset button dark. The others light up by what the engine reports, not by
        // the press.
        DrawButton(panel, button, indicator != nullptr && Equal(panel.engine.*indicator, 1));
    }
}

}  // namespace tessimorand
