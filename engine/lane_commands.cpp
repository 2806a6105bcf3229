// The end of every block: commands that switch lanes in sets, the indicators, and the patterns.
#include <algorithm>
#include <array>

#include "engine/parameters.h"
#include "engine/patterns.h"
#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"

namespace tessimorand {
namespace {

// Turns the panel's and the host's wishes, left in sliders, into lane switches and lane notes.
// Commands run from a table, and each match overwrites the full set of 36 switches. The indicators
// are then worked out from the switches alone, so they show a command's result only if they are
// updated after it. The pattern selector shares no state with the switches: it writes notes, or
// asks for a sweep that the frame handler carries out.
constexpr std::string_view kAll = "111111111111";
constexpr std::string_view kNone = "............";
constexpr LaneSet kAllLanes(kAll);
constexpr LaneSet kNoLanes(kNone);

// A `whileSet` command leaves its slider alone, so a switch changed by hand is overwritten in the
// next block.
enum class Lifetime { oneShot, whileSet };

/// While `slider` equals `value`, exactly `lanes` are switched on.
struct LaneCommand {
    int slider;
    double value;
    LaneSet lanes;
    Lifetime lifetime;
};

/// Of two commands in one block, the later row wins.
constexpr auto kLaneCommands = std::to_array<LaneCommand>({
    {Slider::allNotesCommand, AllNotes::on, kAllLanes, Lifetime::oneShot},
    {Slider::allNotesCommand, AllNotes::off, kNoLanes, Lifetime::oneShot},
    {Slider::laneSelectCommand, LaneSelect::bottomGroup, {kNone, kNone, kAll}, Lifetime::whileSet},
    {Slider::laneSelectCommand, LaneSelect::middleGroup, {kNone, kAll, kNone}, Lifetime::whileSet},
    {Slider::laneSelectCommand, LaneSelect::topGroup, {kAll, kNone, kNone}, Lifetime::whileSet},
    {Slider::laneSelectCommand, LaneSelect::blackKeys, BlackKeyLanes, Lifetime::oneShot},
    {Slider::laneSelectCommand, LaneSelect::whiteKeys, WhiteKeyLanes, Lifetime::oneShot},
});

double SwitchValue(const LaneSet& lanes, Lane lane) {
    return lanes.Has(lane) ? 1 : 0;
}

/// 1 if the switches form exactly this set, else 0.
double Indicator(const SliderArray& sliders, const LaneSet& lanes) {
    // Every lane must match, so a lone group of twelve lights none of the four indicators.
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        if (!Equal(sliders[Slider::laneSwitch(lane)], SwitchValue(lanes, lane))) {
            return 0;
        }
    }
    return 1;
}

}  // namespace

void SequencerEffect::ApplyLaneCommands() {
    // With all notes off (2) and white keys (5) set together, the first clears every lane, the
    // second switches the white ones on, and both sliders return to 0.
    for (const LaneCommand& command : kLaneCommands) {
        if (!Equal(sliders[command.slider], command.value)) {
            continue;
        }
        for (Lane lane = 0; lane < kLaneCount; ++lane) {
            sliders[Slider::laneSwitch(lane)] = SwitchValue(command.lanes, lane);
        }
        // No row has the value 0, so a cleared slider matches nothing further down the table.
        if (command.lifetime == Lifetime::oneShot) {
            sliders[command.slider] = 0;
        }
    }
}

void SequencerEffect::UpdateIndicators() {
    engine.allLanesOff = Indicator(sliders, kNoLanes);
    engine.allLanesOn = Indicator(sliders, kAllLanes);
    engine.allWhiteKeys = Indicator(sliders, WhiteKeyLanes);
    engine.allBlackKeys = Indicator(sliders, BlackKeyLanes);
}

void SequencerEffect::ApplyPatternSelector() {
    const double selected = sliders[Slider::patternSelect];
    for (int number = 1; number <= kPatternCount; ++number) {
        if (Equal(selected, number)) {
            // Preset 3 copies row 2 of the table. The copy recurs while the preset stays selected,
            // so edits to the lane notes last only until the next block.
            std::ranges::copy(PatternTable[number - 1], engine.laneNote.begin());
        }
    }
    if (Equal(selected, Pattern::custom)) {
        // The sweep is requested here because the frame handler may see no change: if the selector
        // was 0 before, it is 0 again by the next frame. The lane notes keep their values.
        engine.sweepPending = true;
        sliders[Slider::patternSelect] = Pattern::none;
    }
}

}  // namespace tessimorand
