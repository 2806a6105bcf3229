/*
 * Checks the drawing calls that the panel is built from: texts, numbers, lines, rectangles and
 * images. Draw runs such calls in the middle of a real paint, since only then does the effect have
 * a context that draws, and keeps their marks apart from those of the panel. Each test then
 * compares the marks, and often the pen position and the antialias setting that the calls leave
 * behind. The last test paints the whole panel instead, to follow images from loading to fallback.
 */
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct Toolkit : testing::Test, PlayingRig {
    using Pen = std::pair<double, double>;

    /// Runs `calls` inside a paint, with the pen at (10, 20), and answers their marks alone.
    Texts Draw(const std::function<void()>& calls, bool contextRefuses = false) {
        Texts marks;
        RecordingDrawContext context;
        context.refuses = contextRefuses;
        context.onMark = [&, started = false](const std::string&) mutable {
            // The calls make marks of their own, which come back into this hook; without the flag
            // they would start the calls again without end.
            if (std::exchange(started, true)) {
                return;
            }
            context.marks.clear();
            effect.penX = 10;
            effect.penY = 20;
            // Two channels are out of range on purpose: 1.2 is held at ff and -0.1 at 00, while
            // 0.5 and 0.25 are cut to 7f and 3f.
            effect.panel.drawRed = 1.2;
            effect.panel.drawGreen = 0.5;
            effect.panel.drawBlue = -0.1;
            effect.panel.drawAlpha = 0.25;
            calls();
            // Copied at once, because the paint goes on afterwards, adding marks and moving the
            // pen.
            marks = context.marks;
            pen = {effect.penX, effect.penY};
            antialias = context.antialias;
        };
        View().DrawEffect(context);
        return marks;
    }

    Pen pen;
    bool antialias = false;
};

TEST_F(Toolkit, ATextIsDrawnLineByLineAndANumberFollowsOn) {
    effect.stringTable[1] = "A\nBC";
    // A key just short of 1 still finds text 1. The line feed returns to x = 10 and goes down 13;
    // 'BC' then ends at 24, where the number starts, and its 21 pixels end at 45.
    EXPECT_EQ(Draw([this] {
                  effect.ShowText(0.99995);
                  effect.ShowNumber(3.14159, 0.9999);
              }),
              (Texts{"text 10,20 7x15 'A' ff7f003f", "text 10,33 14x15 'BC' ff7f003f",
                     "text 24,33 21x15 '3.1' ff7f003f"}));
    EXPECT_EQ(pen, Pen(45, 33));
    EXPECT_TRUE(antialias);

    effect.stringTable[1] = "A\n";
    Draw([this] { effect.ShowText(1); });
    EXPECT_EQ(pen, Pen(10, 33));
    Draw([this] { effect.ShowText(2); });
    EXPECT_EQ(pen, Pen(10, 20)) << "a key without a text";
}

TEST_F(Toolkit, LinesAndRectanglesLeaveThePenAtTheirFarEnd) {
    EXPECT_EQ(Draw([this] { effect.DrawLine(1, 2, 3.5, 4, 0.5); }),
              Texts{"line 1,2 3.5,4 ff7f003f"});
    EXPECT_EQ(pen, Pen(3.5, 4));
    EXPECT_TRUE(antialias);

    // Only the drawn corner is cut to whole pixels. The pen keeps its fractions, 10.75 + 30 and
    // 20.25 - 40, so that errors do not add up over several calls.
    EXPECT_EQ(Draw([this] { effect.FillRect(10.75, 20.25, 30, -40); }),
              Texts{"fill 10,20 30x-40 ff7f003f"});
    EXPECT_EQ(pen, Pen(40.75, -19.75));
    EXPECT_FALSE(antialias);
}

TEST_F(Toolkit, AnImageThatCannotBeDrawnIsMarked) {
    EXPECT_EQ(Draw([this] { effect.BlitImage(3, 2, 1, 4, 5); }),
              Texts{"image 10,20 103x10 from 4,5"});
    EXPECT_EQ(pen, Pen(10, 20));
    EXPECT_EQ(Draw([this] { effect.BlitImage(3, 1, 0, 0, 0); }, true),
              (Texts{"fill 10,20 103x10 ff0000ff", "text 10,20 103x10 'ERROR' ffff00ff centred"}));
}

TEST_F(Toolkit, AnImageFallsBackToItsFileAndAFailureIsLoggedOnce) {
    pluginModule.hasResources = false;
    pluginModule.files = {"C:\\Plug-ins\\QUARNSETH_LogoTealGlow.PNG"};
    // An image from a file is 200 wide here. Sync mode draws six images and just one has a file,
    // which leaves five failures to log.
    EXPECT_EQ(Containing(Paint(), "image"), Texts{"image 0,0 200x10 from 0,0"});
    ASSERT_EQ(pluginModule.log.size(), 5U);
    EXPECT_EQ(pluginModule.log[0], "Unable to load: C:\\Plug-ins\\QUARNSETH_WebLinkText.png");

    pluginModule.attempts = 0;
    EXPECT_EQ(Containing(Paint(), "0x0 'ERROR'").size(), 5U) << "in empty boxes";
    EXPECT_EQ(pluginModule.attempts, 0);
    EXPECT_EQ(pluginModule.log.size(), 5U);
}

}  // namespace
}  // namespace tessimorand
