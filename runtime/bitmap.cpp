/*
 * Holds a grid of pixels and blends boxes, images and stencils onto it. The three drawing
 * operations differ only in the box and the source pixel that they hand to `BlendOver`, whose loop
 * does the clipping, the blending and the writing.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <cstddef>

#include "runtime/numbers.h"

namespace tessimorand {
namespace {

constexpr Pixel kBlack = Pixel::Rgba(0, 0, 0);

/// `from` at a weight of 0, `to` at 255, rounded to the nearest. The sum stays within 16 bits, and
/// saying so lets the compiler blend eight bytes in one instruction.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, std::uint8_t weight) {
    // A `from` of 0, a `to` of 255 and a weight of 128 sum to 32640 + 127 = 32767, which divides
    // to 128. The largest sum is 255 * 255 + 127 = 65152.
    constexpr int kFull = Pixel::kOpaque;
    const auto sum = static_cast<std::uint16_t>(from * (kFull - weight) + to * weight + kFull / 2);
    return static_cast<std::uint8_t>(sum / kFull);
}

// An opaque pixel underneath stays opaque at any weight, and the colour formula relies on it being
// so.
Pixel Blend(Pixel under, Pixel over) {
    return {Mix(under.blue, over.blue, over.alpha), Mix(under.green, over.green, over.alpha),
            Mix(under.red, over.red, over.alpha), Mix(under.alpha, Pixel::kOpaque, over.alpha)};
}

// Boxes that do not meet give a right or bottom edge that is not beyond the left or top one, and
// the loops in `BlendOver` then run over nothing.
PixelBox Intersect(PixelBox a, PixelBox b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The far corner is summed in doubles, so that no position can overflow.
PixelBox BoxOf(const Bitmap& image, int x, int y) {
    return {x, y, Truncate(static_cast<double>(x) + image.Width()),
            Truncate(static_cast<double>(y) + image.Height())};
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, kBlack) {}

template <typename PixelAt>
void Bitmap::BlendOver(PixelBox box, PixelAt pixelAt) {
    const auto [left, top, right, bottom] = Intersect(box, {0, 0, width, height});
    for (int y = top; y < bottom; ++y) {
        Pixel* const row = &pixels[static_cast<std::size_t>(y) * width];
        for (int x = left; x < right; ++x) {
            row[x] = Blend(row[x], pixelAt(x, y));
        }
    }
}

void Bitmap::Clear() {
    std::ranges::fill(pixels, kBlack);
}

void Bitmap::Fill(PixelBox box, Pixel colour) {
    BlendOver(box, [colour](int, int) { return colour; });
}

void Bitmap::Draw(const Bitmap& image, int x, int y, PixelBox clip) {
    // `At` checks no range, so the image's own box has to be part of the clip. An image 10 wide at
    // x = -3 covers -3 to 7; on the bitmap 0 to 7 is left, which reads image columns 3 to 9.
    BlendOver(Intersect(BoxOf(image, x, y), clip),
              [&](int column, int row) { return image.At(column - x, row - y); });
}

void Bitmap::DrawStencil(const Bitmap& stencil, int x, int y, PixelBox clip, Pixel colour) {
    BlendOver(Intersect(BoxOf(stencil, x, y), clip), [&](int column, int row) {
        const std::uint8_t coverage = stencil.At(column - x, row - y).alpha;
        // The two alphas multiply: a colour alpha of 128 under a coverage of 128 gives 64.
        return Pixel{colour.blue, colour.green, colour.red, Mix(0, colour.alpha, coverage)};
    });
}

}  // namespace tessimorand
