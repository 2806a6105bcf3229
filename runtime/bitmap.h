#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessimorand {

/// One pixel, in the byte order of a Windows bitmap. The colour is not multiplied by the alpha.
struct Pixel {
    static constexpr std::uint8_t kOpaque = 255;

    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    static constexpr Pixel Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a = kOpaque) {
        return {b, g, r, a};
    }

    bool operator==(const Pixel&) const = default;
};

/// The pixels from (left, top) up to, not including, (right, bottom).
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

/// Rows of pixels, the top row first: a decoded image, a glyph, or the editor's back buffer.
///
/// The drawing operations take this bitmap to be opaque and clip to it, whatever box they get.
class Bitmap {
public:
    /// Starts out as opaque black.
    Bitmap(int columns, int rows);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] std::span<Pixel> Pixels() { return pixels; }
    [[nodiscard]] std::span<const Pixel> Pixels() const { return pixels; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Back to opaque black.
    void Clear();

    /// Blends `colour` over a box.
    void Fill(PixelBox box, Pixel colour);

    /// Blends `image`, with its top-left corner at (x, y), over the pixels within `clip`.
    void Draw(const Bitmap& image, int x, int y, PixelBox clip);

    /// Like `Draw`, but paints `colour` through the alpha of `stencil`.
    void DrawStencil(const Bitmap& stencil, int x, int y, PixelBox clip, Pixel colour);

private:
    template <typename PixelAt>
    void BlendOver(PixelBox box, PixelAt pixelAt);

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace tessimorand
