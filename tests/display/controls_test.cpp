// What the mouse does to the panel.
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct Controls : testing::Test, PlayingRig {
    // A lit square is a second fill over its 40x40 area, so the search needs both the corner and
    // the colour 99994ccc; the square's plain background fill does not count.
    static bool IsLit(const Texts& marks, int x, int y) {
        const std::string corner = std::to_string(x) + "," + std::to_string(y);
        return !Containing(marks, "fill " + corner + " 40x40 99994ccc").empty();
    }
};

TEST_F(Controls, EverySquareWritesItsValueWithinItsEdgesAndThenLights) {
    struct Square {
        int x;
        int y;
        int slider;
        double value;
    };
    const std::vector<Square> squares = {
        {30, 105, 63, 1},     {30, 305, 48, 2},   {30, 210, 48, 1},  {30, 400, 49, 5},
        {30, 495, 49, 4},     {105, 390, 61, 1},  {105, 440, 61, 0}, {235, 390, 62, 1},
        {235, 440, 62, 0},    {370, 15, 60, 2},   {370, 83, 60, 1},  {370, 150, 60, 0.5},
        {370, 200, 60, 0.25}, {370, 275, 50, 1},  {370, 317, 50, 2}, {370, 443, 50, 5},
        {412, 275, 50, 6},    {412, 443, 50, 10}, {106, 515, 64, 0}, {162, 515, 64, 1},
        {442, 515, 64, 6},    {30, 645, 1, 1},    {30, 735, 1, 0}};
    // No row of the table writes -7, so a slider that still reads it was not touched.
    constexpr double kUntouched = -7;
    for (const auto& [x, y, slider, value] : squares) {
        SCOPED_TRACE(testing::Message() << "square at " << x << "," << y);
        sliders[slider] = kUntouched;
        // One pixel beyond each edge. A square covers x to x + 39, so in the first row 29 and 70
        // miss while 30 and 69 hit.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, -1}, {40, 39}, {39, 40}}) {
            Press(x + dx, y + dy);
        }
        EXPECT_EQ(sliders[slider], kUntouched);
        EXPECT_FALSE(IsLit(Press(x, y), x, y)) << "not before the next paint";
        EXPECT_EQ(sliders[slider], value);

        sliders[slider] = kUntouched;
        Press(x + 39, y + 39);
        EXPECT_EQ(sliders[slider], value) << "again, while the press lasts";
        // An empty block lets the engine react before the next paint. It clears the disc reset
        // request, so that square alone is dark again, while the others keep their value and light
        // up.
        host.Process(0);
        EXPECT_EQ(IsLit(Press(0, 0, 0), x, y), slider != Slider::resetDiscSync);
    }
}

TEST_F(Controls, AModifierOrAnotherButtonActsNowhere) {
    const std::vector<float> before = host.GetChunk();
    for (const int bits : {2, 1 + 2, 1 + 4, 1 + 8, 1 + 16, 64}) {
        for (const auto& [x, y] :
             {std::pair{200, 20}, {40, 310}, {380, 20}, {600, 20}, {40, 650}}) {
            Click(x, y, bits);
        }
    }
    // The tempo bar is tested apart from the loop, because a plain right click does act there: it
    // resets the tempo.
    Click(400, 610, 1 + 4);
    EXPECT_EQ(host.GetChunk(), before);
    EXPECT_EQ(engine.tempoBpm, 120);
}

TEST_F(Controls, OnePressTogglesOneLane) {
    const auto isOn = [this](Lane lane) { return sliders[Slider::laneSwitch(lane)] == 1; };
    // Lane n starts at y = 15 + 10n and spans x 110 to 350, so these three presses miss by one
    // pixel: right of lane 3, left of it, and just below lane 35, which starts at 365.
    Press(351, 45);
    Press(109, 45);
    Press(200, 375);
    EXPECT_TRUE(isOn(3) && isOn(35));

    // No release lies between the misses and this press, so a press that began off the lanes still
    // toggles the first lane it reaches.
    EXPECT_EQ(Containing(Press(350, 45), "241x11"), Texts{}) << "the overlay comes a paint later";
    EXPECT_EQ(Containing(Press(350, 54), "241x11"), Texts{"fill 110,45 241x11 0000ff7f"});
    Press(110, 55);
    Press(110, 55, MouseBit::right);
    Press(110, 55);
    EXPECT_TRUE(!isOn(3) && isOn(4)) << "only a paint with no button down ends the press";

    Press(110, 55, 0);
    // A switch that is neither 0 nor 1 counts as off, so the click turns it to 1.
    sliders[Slider::laneSwitch(4)] = 0.5;
    Click(110, 55);
    Click(110, 45);
    EXPECT_TRUE(isOn(3) && isOn(4));
}

TEST_F(Controls, ADragAlongARowPicksItsNote) {
    const std::vector<std::pair<int, int>> notes = {{500, 0},  {506, 1},   {505, 0},   {642, 60},
                                                    {700, 85}, {795, 126}, {796, 127}, {799, 127}};
    // Row n of the note list starts at y = 15 + 22n, so 81 is the top line of lane 3. The button
    // stays down throughout, and the step from 506 back to 505 shows that the note follows the
    // mouse both ways.
    for (const auto& [x, note] : notes) {
        const Texts marks = Press(x, 81);
        EXPECT_EQ(engine.laneNote[3], note) << x;
        EXPECT_EQ(
            Containing(Containing(marks, "text 760,82 "), "'" + std::to_string(note) + "'").size(),
            1U)
            << "shown in the same paint, and never as -0, at " << x;
    }
}

TEST_F(Controls, OnlyAChangedNoteEndsThePatternAndTellsTheHost) {
    // The first four points lie just outside the row of lane 0, which covers x 500 to 799 and y 15
    // to 34.
    for (const auto& [x, y] : {std::pair{499, 20}, {800, 20}, {700, 35}, {700, 14}, {750, 20}}) {
        Click(x, y);  // The last is on the lane's own note, 107.
    }
    EXPECT_EQ(sliders[Slider::patternSelect], 1);
    EXPECT_EQ(engine.refreshHostDisplay, 0);

    Solo(0);
    Click(700, 34);
    EXPECT_EQ(sliders[Slider::patternSelect], 11);
    // The display is refreshed only when more than a quarter of a second has passed since the last
    // check, so without this step the request would still be waiting after the block.
    clock.seconds += 1;
    EXPECT_EQ(Play(host, 1000), Offs(1, 0, 127) + Messages{On(799, 85)});
    EXPECT_EQ(host.displayUpdates, 1);
}

TEST_F(Controls, APatternThatArrivesWhileARowIsDrawnIsNoEdit) {
    RecordingDrawContext context;
    // The hook fires in the middle of lane 0's row and loads pattern 2, which changes the lane's
    // note from 107 to 24 under the drawing code. Were that taken for a drag, the selection would
    // jump to 11.
    context.onMark = [this](const std::string& mark) {
        if (mark.starts_with("text 505,16 ")) {
            sliders[Slider::patternSelect] = 2;
            host.Process(0);
        }
    };
    View().DrawEffect(context);
    EXPECT_EQ(sliders[Slider::patternSelect], 2);
    EXPECT_EQ(engine.laneNote[0], 24);
}

TEST_F(Controls, TheBarSetsTheLiveTempoAndARightClickResetsIt) {
    host.SetParameter(Parameter::liveMode, 1);
    // The order matters: 477 moves the tempo off 480 first, so that the last two points, one pixel
    // beyond either end of the bar, can be seen to leave 479 alone.
    const std::vector<std::pair<int, double>> inTurn = {
        {20, 2}, {23, 3}, {134, 119}, {135, 120}, {479, 480}, {477, 479}, {480, 479}, {19, 479}};
    for (const auto& [x, tempo] : inTurn) {
        Press(x, 619);
        host.Process(0);
        EXPECT_EQ(engine.tempoBpm, tempo) << x;
    }
    EXPECT_EQ(sliders[Slider::manualBpm], 120);
    // A left click this far along the bar would set a tempo well above 120, so the 120 can only
    // come from the reset.
    Click(300, 600, MouseBit::right);
    EXPECT_EQ(engine.tempoBpm, 120);
}

}  // namespace
}  // namespace tessimorand
