/*
 * Turns drawing calls in floating-point coordinates into whole-pixel work on the back buffer. The
 * font, colours, smoothing and line start persist between calls, so each has to be set before the
 * drawing that relies on it. Text is assembled from cached glyph stencils, whose advances also
 * give the widths used for alignment.
 */
#include "windows/gdiplus_draw_context.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"
#include "windows/unicode.h"

namespace tessimorand {
namespace {

/// Truncates a coordinate, and keeps it where neither a sum nor GDI+ can overflow.
int ToPixel(double coordinate) {
    constexpr double kFarOutside = 32767;
    return Truncate(Limit(coordinate, -kFarOutside, kFarOutside));
}

/// The corners may come in any order.
PixelBox ToPixels(Box box) {
    const auto [left, right] = std::minmax({ToPixel(box.left), ToPixel(box.right)});
    const auto [top, bottom] = std::minmax({ToPixel(box.top), ToPixel(box.bottom)});
    return {left, top, right, bottom};
}

}  // namespace

bool GdiPlusDrawContext::SetFontByName(std::string_view name, int size, int style) {
    // The pointer stays good while other fonts are added, because the cache keeps them in a list
    // and removes none.
    font = &fonts.Find(name, size, style);
    return true;
}

double GdiPlusDrawContext::GetStringWidth(std::string_view text) {
    double width = 0;
    if (font != nullptr) {
        for (const wchar_t character : Widen(text)) {
            width += font->GlyphOf(character).advance;
        }
    }
    return width;
}

void GdiPlusDrawContext::DrawTextInRect(std::string_view text, Box box, Align align) {
    if (font == nullptr) {
        return;
    }
    double left = box.left;
    if (align != Align::left) {
        // In a box from 10 to 110, a text 60 wide leaves 40 spare: centred it starts at 30,
        // right-aligned at 50. A text too wide makes this negative and is cut at the clip.
        const double spare = box.right - box.left - GetStringWidth(text);
        left += align == Align::right ? spare : spare / 2;
    }
    const PixelBox clip = ToPixels(box);
    int x = ToPixel(left);
    const int y = (clip.top + clip.bottom - font->LineHeight()) / 2;
    for (const wchar_t character : Widen(text)) {
        const Glyph& glyph = font->GlyphOf(character);
        // Stepping back by the overhang puts the glyph's cell, not its padding, at the pen
        // position.
        target.DrawStencil(glyph.stencil, x - RasterFont::kOverhang, y - RasterFont::kOverhang,
                           clip, fontColour);
        x += glyph.advance;
    }
}

void GdiPlusDrawContext::MoveTo(double x, double y) {
    lineStart = {ToPixel(x), ToPixel(y)};
}

/// A level or upright line covers whole pixels, both its ends included, antialiased or not.
void GdiPlusDrawContext::LineTo(double x, double y) {
    const Gdiplus::Point from = lineStart;
    // This overwrites the start copied above, so successive calls draw a connected line.
    MoveTo(x, y);
    const Gdiplus::Point to = lineStart;
    if (from.X == to.X || from.Y == to.Y) {
        // The far edges are exclusive: from (2, 5) to (6, 5) fills columns 2 to 6 of row 5.
        target.Fill({std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X) + 1,
                     std::max(from.Y, to.Y) + 1},
                    frameColour);
    } else {
        DrawSlantedLine(from, to);
    }
}

void GdiPlusDrawContext::DrawSlantedLine(const Gdiplus::Point& from, const Gdiplus::Point& to) {
    Gdiplus::Bitmap surface = SharePixels(target);
    Gdiplus::Graphics graphics(&surface);
    graphics.SetSmoothingMode(antialias ? Gdiplus::SmoothingModeAntiAlias
                                        : Gdiplus::SmoothingModeNone);
    const Gdiplus::Pen pen(
        Gdiplus::Color(frameColour.alpha, frameColour.red, frameColour.green, frameColour.blue));
    graphics.DrawLine(&pen, from, to);
}

void GdiPlusDrawContext::DrawRect(Box box) {
    target.Fill(ToPixels(box), fillColour);
}

bool GdiPlusDrawContext::DrawImage(const ImageHolder& image, Box box, double sourceX,
                                   double sourceY) {
    if (!image) {
        return false;
    }
    const PixelBox clip = ToPixels(box);
    // With the box at 20 and a source offset of 5, the image is placed at 15, so its column 5
    // shows first.
    target.Draw(*image, clip.left - ToPixel(sourceX), clip.top - ToPixel(sourceY), clip);
    return true;
}

}  // namespace tessimorand
