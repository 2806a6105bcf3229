/*
 * Draws white shapes and text through the real GDI+ context into a small bitmap in memory, and
 * judges them by the pixels they leave. TakeInk reports the bounds of what was drawn and wipes the
 * bitmap, so each drawing is measured alone. Text is checked with tolerances, since its exact
 * pixels depend on the font, while rectangles, straight lines and images have to match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "windows/gdiplus_draw_context.h"

namespace tessimorand {
namespace {

constexpr Pixel kWhite = Pixel::Rgba(255, 255, 255);

struct RealDrawContext : testing::Test {
    using Edges = std::array<int, 4>;

    RealDrawContext() {
        context.SetFontByName("Courier New", 11, 0);
        context.SetFontColor(kWhite);
        context.SetFillColor(kWhite);
        context.SetFrameColor(kWhite);
    }

    /// The first and last column and row that have been drawn on. Wipes the buffer.
    Edges TakeInk() {
        // Starts inside out, so the first inked pixel replaces all four values. An untouched
        // buffer answers 100, 40, -1, -1.
        Edges ink{buffer.Width(), buffer.Height(), -1, -1};
        for (int y = 0; y < buffer.Height(); ++y) {
            for (int x = 0; x < buffer.Width(); ++x) {
                if (buffer.At(x, y).green != 0) {
                    ink = {std::min(ink[0], x), std::min(ink[1], y), std::max(ink[2], x), y};
                }
            }
        }
        buffer.Clear();
        return ink;
    }

    Bitmap buffer{100, 40};
    FontCache fonts;
    // Comes after the buffer and the fonts because it is built from both.
    GdiPlusDrawContext context{buffer, fonts};
};

TEST_F(RealDrawContext, TextIsMonospacedAndItsTrailingBlankCounts) {
    for (const char* family : {"Courier New", "No Such Family"}) {
        context.SetFontByName(family, 11, 0);
        EXPECT_EQ(context.GetStringWidth(""), 0);
        // Four characters against two: this holds if wide and narrow letters advance equally and
        // the blank at the end counts.
        EXPECT_EQ(context.GetStringWidth("BPM "), 2 * context.GetStringWidth("il"));
        EXPECT_NEAR(context.GetStringWidth(" "), 6.5, 0.5);
    }
}

TEST_F(RealDrawContext, TextIsSolidCentredOnItsBoxAndClippedToIt) {
    context.DrawTextInRect("HH", {10, 10, 90, 25}, Align::left);
    EXPECT_GE(std::ranges::count(buffer.Pixels(), kWhite), 4 * 6) << "four stems at full strength";
    const Edges left = TakeInk();
    EXPECT_NEAR(left[0], 10, 1);
    // The box covers rows 10 to 24, whose middle is 17.
    EXPECT_NEAR((left[1] + left[3]) / 2.0, 17, 1.5);

    context.DrawTextInRect("HH", {10, 10, 90, 25}, Align::centre);
    // Two characters are about 14 pixels wide, and the box has its middle at 50, so the text
    // begins near 43.
    EXPECT_NEAR(TakeInk()[0], 43, 2);
    context.DrawTextInRect("HH", {10, 10, 90, 25}, Align::right);
    EXPECT_NEAR(TakeInk()[2], 89, 2);
    context.DrawTextInRect("HH", {10, 15, 13, 18}, Align::left);
    const Edges clipped = TakeInk();
    // Right and bottom edges are exclusive, so ink may reach column 12 and row 17. The last column
    // may fall short of 12, depending on the stem's width.
    EXPECT_EQ((Edges{left[0], 15, std::min(clipped[2], 12), 17}), clipped);
}

TEST_F(RealDrawContext, ShapesCoverTheirPixels) {
    // The corners are given the wrong way round, and the rectangle still covers columns 10 to 29
    // and rows 5 to 19.
    context.DrawRect({30, 20, 10, 5});
    EXPECT_EQ(TakeInk(), (Edges{10, 5, 29, 19}));

    // Fractions are dropped, not rounded: 7.9 and 7.2 both mean column 7, and 20.9 means row 20.
    // Both end points are drawn.
    context.MoveTo(7.9, 30);
    context.LineTo(7.2, 20.9);
    EXPECT_EQ(TakeInk(), (Edges{7, 20, 7, 30}));
    context.LineTo(17, 30);
    EXPECT_NE(buffer.At(12, 25).green, 0) << "a slanted line, from where the last one ended";
    EXPECT_EQ(buffer.At(16, 21).green, 0);
    buffer.Clear();

    Bitmap image(8, 8);
    image.Fill({3, 2, 8, 8}, kWhite);
    // The image's ink starts at 3,2, and reading from 2,1 moves it to 1,1 within the box, hence
    // 51,11. The box cuts it after column 53. Downwards the image runs out first, after row 16,
    // and is neither stretched nor repeated.
    EXPECT_TRUE(context.DrawImage(image, {50, 10, 54, 30}, 2, 1));
    EXPECT_EQ(TakeInk(), (Edges{51, 11, 53, 16}));
    EXPECT_FALSE(context.DrawImage(std::nullopt, {0, 0, 9, 9}, 0, 0));

    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    context.MoveTo(kNan, 0);
    context.LineTo(kNan, 10);
    // Coordinates that are not numbers, or lie far outside, leave no ink.
    context.DrawRect({1e300, 0, 1e301, 10});
    EXPECT_EQ(TakeInk()[2], -1);
}

}  // namespace
}  // namespace tessimorand
