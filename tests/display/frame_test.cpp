// What a paint shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct Frame : testing::Test, PlayingRig {};

/// Each expected mark is there, in this order, with any others between.
void ExpectInOrder(const Texts& marks, const Texts& expected) {
    auto position = marks.begin();
    for (const std::string& mark : expected) {
        position = std::find(position, marks.end(), mark);
        // The comparison sees the match itself, while the next search starts behind it. Two equal
        // entries in the expected list therefore need two marks, and a mark that comes before the
        // last match no longer counts.
        ASSERT_NE(position++, marks.end()) << "missing or out of order: " << mark;
    }
}

TEST_F(Frame, DrawsEveryRegionInOrder) {
    sliders[Slider::laneSwitch(35)] = 0;
    const Texts marks = Paint();
    // The numbers can be derived. A character is 7 wide, so 'v' at 15 puts the next text at 22.
    // Image n is 100 + n wide, so 107x10 is image 7. The playhead of lane 0 moves 240 pixels in
    // 48000 frames, and its first note is 799 frames away, so it stands 3.995 left of the lane's
    // edge at 110, which is 106.005.
    ExpectInOrder(
        marks,
        {"font 'Courier New' 11 0",
         // Logo
         "image 0,0 100x10 from 0,0", "fill 0,0 120x110 00000072", "image 0,0 101x10 from 0,0",
         "image 0,0 102x10 from 0,0", "text 15,85 7x15 'v' 007ff27f",
         "text 22,85 56x15 '20240219' 007ff27f",
         // Lanes
         "fill 100,10 260x126 7f7f004c", "fill 100,136 260x120 007f7f66",
         "fill 100,256 260x124 7f7f004c", "line 110,20 350,20 ff00007f",
         "line 110,30 350,30 ff00003f", "line 110,370 350,370 ff00007f",
         "line 106.005,15 106.005,25 ff7f00ff", "fill 110,365 241x11 0000ff7f",
         // Command buttons
         "fill 25,100 50x90 7f00007f", "text 30,151 35x15 'RESET' 7f7f007f",
         "text 30,171 28x15 'SYNC' 7f7f007f", "fill 30,105 40x40 7f0000bf",
         "fill 25,205 50x90 bf7f003f", "fill 30,210 40x40 7f00007f", "fill 30,210 40x40 99994ccc",
         "text 30,371 21x15 'OFF' 7f7f007f", "text 30,466 35x15 'WHITE' 7f7f007f",
         "text 30,561 35x15 'BLACK' 7f7f007f",
         // Option groups
         "fill 100,385 125x120 007f7f3f", "text 105,485 84x15 'BPM Governor' 7f7f007f",
         "fill 105,390 40x40 7f7f003f", "fill 105,390 40x40 99994ccc",
         "text 150,445 42x15 'BOTTOM' 7f7f007f", "text 150,455 28x15 'LANE' 7f7f007f",
         "fill 230,385 130x120 7f7f003f", "text 280,445 42x15 'SLOWER' 7f7f007f",
         "fill 365,10 125x255 7f007f3f", "text 415,205 49x15 'QUARTER' 7f7f007f",
         "fill 365,270 125x235 3f7f3f3f", "fill 370,275 40x40 99994ccc",
         "text 375,280 14x15 '01' 7f7f007f", "text 417,448 14x15 '10' 7f7f007f",
         "fill 100,510 390x70 7f7f7f3f", "text 446,520 21x15 '1/1' 7f7f007f",
         // Note list
         "fill 495,10 310x800 003f7f3f", "fill 500,15 300x20 7f7f003f",
         "text 505,16 35x15 'NOTE ' 7f7f3fbf", "text 540,16 14x15 '12' 7f7f3fbf",
         "text 600,16 7x15 'B' 7f7f3fbf", "text 620,16 7x15 '6' 7f7f3fbf",
         "text 690,16 70x15 'MIDI NOTE ' 7f7f3fbf", "text 760,16 21x15 '107' 7f7f3fbf",
         "fill 500,785 300x20 7f7f003f", "fill 500,785 300x20 00004c7f",
         // Tempo bar and scales
         "fill 20,600 460x20 00004c7f", "text 25,601 28x15 'BPM ' 3f7f3f7f",
         "text 53,601 21x15 '120' 3f7f3f7f", "image 100,640 107x10 from 0,0",
         "text 114,702 140x15 'A:A,B,C#,D,E,F#,G#,A' ff7f007f",
         "text 114,782 140x15 'Gm:G,A,Bb,C,D,Eb,F,G' ff7f007f",
         // Modes
         "fill 25,640 50x80 7f00007f", "text 30,701 28x15 'MODE' 7f7f007f",
         "fill 30,645 40x40 7f0000bf", "fill 25,730 50x80 7f00007f", "fill 30,735 40x40 99994ccc",
         "image 320,640 104x10 from 0,0", "image 320,730 105x10 from 0,0"});
    // The border has to come last, so that no region is painted over it.
    EXPECT_EQ(Texts(marks.end() - 4, marks.end()),
              (Texts{"line 0,0 815,0 ff0000ff", "line 815,0 815,820 ff0000ff",
                     "line 815,820 0,820 ff0000ff", "line 0,820 0,0 ff0000ff"}));
    EXPECT_EQ(effect.stringTable.size(), 572U) << "no key was missing";
}

TEST_F(Frame, ShowsLiveMode) {
    host.SetParameter(Parameter::liveMode, 1);
    ExpectInOrder(Paint(), {"fill 20,600 460x20 ff00007f", "text 53,601 21x15 '120' f2f2f2ff",
                            "fill 134,595 2x30 ffff004c", "fill 134,595 2x30 f2f2f2ff",
                            "fill 30,645 40x40 99994ccc", "image 320,640 103x10 from 0,0",
                            "image 320,730 106x10 from 0,0"});
    // The marker stands at 20 + 0.95 * tempo, cut to a whole pixel: 128 gives 141.6 and is drawn
    // at 141. A tempo of 600 would give 590 and is held at 480, the right end of the bar.
    for (const auto& [tempo, x] : {std::pair{2, "21"}, {128, "141"}, {480, "476"}, {600, "480"}}) {
        engine.tempoBpm = tempo;
        ExpectInOrder(Paint(), {std::string("fill ") + x + ",595 2x30 f2f2f2ff"});
    }
}

TEST_F(Frame, AModeThatIsNeitherShowsNoBarAndLightsNoButton) {
    // Each button compares the mode with its own value, so at 0.5 neither lights up. The two
    // images still have to show something, and fall back to the pair that sync mode uses.
    sliders[Slider::livePlayMode] = 0.5;
    const Texts marks = Paint();
    for (const char* absent : {"460x20", "'BPM '", "645 40x40 99994ccc", "735 40x40 99994ccc"}) {
        EXPECT_EQ(Containing(marks, absent), Texts{});
    }
    ExpectInOrder(marks, {"image 320,640 104x10 from 0,0", "image 320,730 105x10 from 0,0"});
}

TEST_F(Frame, TheGlowBreathesInNinetyPaints) {
    Texts veils;
    for (int paint = 0; paint < 90; ++paint) {
        // Each paint moves the glow on by one step, so the index counts steps since the first
        // paint, and the veil is at its faintest halfway, at 45.
        veils.push_back(Containing(Paint(), "120x110").at(0));
    }
    EXPECT_EQ(veils[45], "fill 0,0 120x110 0000000c");
    // This is 90 * 0.07 - 2 * pi: the phase keeps what is left over after a full turn instead of
    // starting again at 0.
    EXPECT_NEAR(effect.panel.glowPhase, 0.0168147, 1e-7);
}

TEST_F(Frame, APlayheadCrossesItsLaneInOnePeriodOrIsNotDrawn) {
    const auto playheads = [this] { return Containing(Paint(), "ff7f00ff"); };
    // After 799 frames the playhead is at the lane's left edge, 110. Another 24000 are half a
    // period, or 120 pixels, which puts it at 230.
    host.Process(799 + 24000);
    EXPECT_EQ(playheads().at(0), "line 230,15 230,25 ff7f00ff");
    // A position far outside the lane hides that one playhead and leaves the other 35 alone.
    engine.lanePosition[0] = 1e15;
    EXPECT_EQ(playheads().size(), 35U);
    // Opening again takes the old positions away, and until a block has run there is no playhead
    // to draw.
    host.Dispatch(abi::Request::effOpen);
    EXPECT_EQ(playheads(), Texts{});
}

TEST_F(Frame, ARowSpellsItsNote) {
    // The fields are the place in the octave counted from 1, the name, the octave and the number.
    // For 61 the remainder by 12 is 1, hence 2 and C#, and 61 / 12 is 5, less 2 makes octave 3. At
    // 60.25 the remainder is no whole number, so no name matches and that field is left out, while
    // the other numbers are shown cut.
    const std::vector<std::pair<double, std::string>> rows = {
        {0, "NOTE |1|C|-2|MIDI NOTE |0|"},    {11, "NOTE |12|B|-2|MIDI NOTE |11|"},
        {24, "NOTE |1|C|0|MIDI NOTE |24|"},   {61, "NOTE |2|C#|3|MIDI NOTE |61|"},
        {127, "NOTE |8|G|8|MIDI NOTE |127|"}, {60.25, "NOTE |1|3|MIDI NOTE |60|"}};
    for (const auto& [note, expected] : rows) {
        engine.laneNote[35] = note;
        std::string spelled;
        // Texts stand one pixel below the top of their row, so 786 picks the row of lane 35, which
        // starts at 785.
        for (const std::string& mark : Containing(Paint(), ",786 ")) {
            const std::size_t start = mark.find('\'') + 1;
            spelled += mark.substr(start, mark.rfind('\'') - start) + '|';
        }
        EXPECT_EQ(spelled, expected);
    }
}

TEST(UnopenedFrame, HasNoTextsOrImagesAndTriesASecondFont) {
    Rig rig;
    RecordingDrawContext context;
    context.refuses = true;
    // The rig is painted without having been started. The paint has to run to its end all the
    // same, with no text to show and without trying to load an image.
    rig.View().DrawEffect(context);
    EXPECT_EQ(Containing(context.marks, "font"), (Texts{"font '' 11 0", "font 'verdana' 11 0"}));
    EXPECT_EQ(Containing(context.marks, "NOTE"), Texts{});
    EXPECT_EQ(rig.pluginModule.attempts, 0);
}

}  // namespace
}  // namespace tessimorand
