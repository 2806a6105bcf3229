/*
 * Writes commands and pattern numbers straight into the sliders, has the host process a block, and
 * compares switches, indicators, lane notes or messages with what is expected. A block of zero
 * frames is enough to carry out commands and presets, so the first two tests play no audio. The
 * sweep test plays real frames, because its note-offs are tied to frame numbers.
 */
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct LaneCommands : testing::Test, PlayingRig {
    std::string Switches() {
        std::string switches;
        for (Lane lane = 0; lane < kLaneCount; ++lane) {
            switches += std::to_string(static_cast<int>(sliders[Slider::laneSwitch(lane)]));
        }
        return switches;
    }

    // Lit names are joined without a gap, so two indicators lit at once would give a text such as
    // "onwhite" and match no row.
    std::string Lit() {
        const auto name = [](double lit, const char* text) -> std::string {
            return lit == 1 ? text : "";
        };
        return name(engine.allLanesOn, "on") + name(engine.allLanesOff, "off") +
               name(engine.allWhiteKeys, "white") + name(engine.allBlackKeys, "black");
    }
};

TEST_F(LaneCommands, SetTheSwitchesAndTheIndicators) {
    struct Row {
        double allNotes;
        double laneSelect;
        const char* switches;
        const char* lit;
        double laneSelectAfter;
    };
    for (const Row& row : {
             // The last row gives both commands, and the lane selection wins over "all on".
             // Selections 4 and 5 fall back to 0 once carried out, while 1, 2, 3 and 6 stay.
             Row{2, 0, "000000000000000000000000000000000000", "off", 0},
             Row{1, 0, "111111111111111111111111111111111111", "on", 0},
             Row{0, 1, "000000000000000000000000111111111111", "", 1},
             Row{0, 2, "000000000000111111111111000000000000", "", 2},
             Row{0, 3, "111111111111000000000000000000000000", "", 3},
             Row{0, 6, "111111111111000000000000000000000000", "", 6},
             Row{0, 5, "101010110101101010110101101010110101", "white", 0},
             Row{1, 4, "010101001010010101001010010101001010", "black", 0},
         }) {
        sliders[Slider::allNotesCommand] = row.allNotes;
        sliders[Slider::laneSelectCommand] = row.laneSelect;
        host.Process(0);
        EXPECT_EQ(Switches(), row.switches);
        EXPECT_EQ(Lit(), row.lit);
        EXPECT_EQ(sliders[Slider::allNotesCommand], 0);
        EXPECT_EQ(sliders[Slider::laneSelectCommand], row.laneSelectAfter);
    }
    // "black" is still lit from the last row; one switch that is neither 0 nor 1 puts it out.
    sliders[Slider::laneSwitch(0)] = 0.5;
    host.Process(0);
    EXPECT_EQ(Lit(), "");
}

TEST_F(LaneCommands, APresetIsWrittenInEveryBlockAndOtherValuesLeaveTheNotes) {
    const std::vector<std::pair<double, double>> topNotes = {
        {2, 24}, {7.000001, 103}, {10, 124}, {0, 1}, {6.5, 1}, {11, 1}, {12, 1}};
    for (const auto& [selector, note] : topNotes) {
        sliders[Slider::patternSelect] = selector;
        host.Process(0);
        // Spoiling the note shows whether the next block writes it again: selector 10 brings back
        // 124, while 6.5 leaves the 1.
        engine.laneNote[0] = 1;
        host.Process(0);
        EXPECT_EQ(engine.laneNote[0], note) << selector;
    }
}

TEST_F(LaneCommands, EachChangeOfPatternSweepsOnce) {
    sliders[Slider::patternSelect] = 2;
    EXPECT_EQ(Play(host, 200, 100), Offs(1, 0, 127));
    sliders[Slider::patternSelect] = 11;
    EXPECT_EQ(Play(host, 200, 100), Offs(201, 0, 127));
    EXPECT_EQ(sliders[Slider::patternSelect], 0);
    // The slider fell back to 0 by itself, so the pattern is 0 before and after, and still a
    // second 11 sweeps.
    sliders[Slider::patternSelect] = 11;
    EXPECT_EQ(Play(host, 200, 100), Offs(401, 0, 127)) << "though no frame saw the 11";
}

}  // namespace
}  // namespace tessimorand
