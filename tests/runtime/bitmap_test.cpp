/*
 * Draws on tiny bitmaps and compares single pixels or a text picture of the rows. The first test
 * checks the arithmetic of blending, the second which pixels are touched when image, bitmap and
 * clip box overlap only partly or not at all.
 */
#include "runtime/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace tessimorand {
namespace {

constexpr Pixel kWhite = Pixel::Rgba(255, 255, 255);
// The box spans more than an int can hold, so computing its width would overflow.
constexpr PixelBox kEverywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

/// The rows, with '#' for each pixel that is not black.
std::string Picture(const Bitmap& bitmap) {
    std::string picture;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            picture += bitmap.At(x, y).red != 0 ? '#' : '.';
        }
        picture += ' ';
    }
    return picture;
}

TEST(Bitmap, BlendsByAlphaAndByAStencilsCoverage) {
    Bitmap bitmap(1, 1);
    bitmap.Fill(kEverywhere, Pixel::Rgba(200, 100, 0));
    bitmap.Fill(kEverywhere, Pixel::Rgba(0, 100, 255, 51));
    // An alpha of 51 is a fifth of 255: red is 200 * 4/5 = 160, and blue is 255 / 5 = 51.
    EXPECT_EQ(bitmap.At(0, 0), Pixel::Rgba(160, 100, 51));

    Bitmap stencil(1, 1);
    // Just the coverage is set, as the colour comes from the call. A fifth of alpha 125 is 25,
    // which over black gives red 25.
    stencil.Pixels()[0].alpha = 51;
    bitmap.Clear();
    bitmap.DrawStencil(stencil, 0, 0, kEverywhere, Pixel::Rgba(255, 0, 0, 125));
    EXPECT_EQ(bitmap.At(0, 0), Pixel::Rgba(25, 0, 0));
}

TEST(Bitmap, ClipsToItselfToTheImageAndToTheBox) {
    Bitmap image(2, 2);
    std::ranges::fill(image.Pixels(), kWhite);
    // The transparent corner shows that the image's own alpha counts, and makes a shifted picture
    // easy to tell.
    image.Pixels()[0].alpha = 0;
    struct Case {
        int x;
        int y;
        PixelBox clip;
        const char* expected;
    };
    // The box {0, 1, 2, 3} leaves out column 2, so its right edge is exclusive. A box whose edges
    // are swapped draws nothing, and in the last case adding the image's width to x would
    // overflow.
    for (const Case& each :
         {Case{1, 0, kEverywhere, "..#. .##. .... "}, Case{-1, -1, kEverywhere, "#... .... .... "},
          Case{3, 1, kEverywhere, ".... .... ...# "}, Case{1, 0, {0, 1, 2, 3}, ".... .#.. .... "},
          Case{1, 0, {3, 3, 0, 0}, ".... .... .... "},
          Case{INT_MAX, INT_MIN, kEverywhere, ".... .... .... "}}) {
        Bitmap bitmap(4, 3);
        bitmap.Draw(image, each.x, each.y, each.clip);
        EXPECT_EQ(Picture(bitmap), each.expected);
    }
}

}  // namespace
}  // namespace tessimorand
