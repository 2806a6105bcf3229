// The effect's description and its 46 host parameters.
#include "engine/sequencer_effect.h"

#include <string>

#include "engine/parameters.h"

namespace tessimorand {

// Describes the plug-in to the host and registers its sliders, once per instance. The order of the
// `AddSlider` calls sets the parameter positions, which differ from the slider numbers that the
// handlers and saved states use. The values given here are defaults and ranges only; acting on
// them is left to the handlers.
SequencerEffect::SequencerEffect() {
    const std::string title = "QUARNSETH - Zandertoft Tessimorand - 20240219";
    // Hosts tell plug-ins apart by the unique identifier, so changing it would cut existing
    // projects off from this effect.
    description = {.effectName = title,
                   .productString = title,
                   .vendorString = "QUARNSETH",
                   .programName = title,
                   .vendorVersion = 1000,
                   .uniqueIdentifier = 6248,
                   .channelCount = 2,
                   .editorWidth = panelWidth,
                   .editorHeight = panelHeight};

    // Hosts keep their automation by position, so this order never changes.
    // Slider, name, default, min, max, step:
    AddSlider({Slider::livePlayMode, "LIVE play mode", PlayMode::sync, 0, 1, 1});
    // Lane 0 is slider 11 but the second parameter, and lane 35 is slider 46 and the 37th. The
    // number also serves as the name.
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        AddSlider({Slider::laneSwitch(lane), std::to_string(Slider::laneSwitch(lane)), 1, 0, 1, 1});
    }
    AddSlider({Slider::allNotesCommand, "all notes ON or OFF", 0, 0, 2, 1});
    AddSlider({Slider::laneSelectCommand, "all notes white or black", 0, 0, 10, 1});
    AddSlider({Slider::patternSelect, "pattern selector", 1, 0, Pattern::custom, 1});
    AddSlider(
        {Slider::manualBpm, "manual BPM speed for LIVE use", kDefaultTempo, 0, kHighestTempo, 1});
    // The minimum is above 0, so this range offers no speed at which the lanes would stand still.
    AddSlider({Slider::speedDivider, "speed divider", 1, 0.25, kHighestSpeed, 0.25});
    AddSlider({Slider::governorLane, "BPM governor top or bottom", Governor::top, 0, 1, 1});
    AddSlider({Slider::tailSpeed, "tail faster or slower", Tail::faster, 0, 1, 1});
    AddSlider({Slider::resetDiscSync, "reset disc-offsets", 0, 0, 1, 1});
    // The default 2 is a 1/16 note; the maximum is 6, the whole note.
    AddSlider({Slider::noteLength, "note length", 2, 0, kNoteLengthCount - 1, 1});
}

}  // namespace tessimorand
