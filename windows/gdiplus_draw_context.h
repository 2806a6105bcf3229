#pragma once

#include "runtime/bitmap.h"
#include "runtime/draw_context.h"
#include "windows/font_cache.h"

namespace tessimorand {

/// [UI thread] One paint into a back buffer. GDI+ does what takes a rasteriser, that is glyphs and
/// slanted lines; whatever lies on the pixel grid is blended straight into the buffer.
class GdiPlusDrawContext final : public DrawContext {
public:
    GdiPlusDrawContext(Bitmap& backBuffer, FontCache& fontCache)
        : target(backBuffer), fonts(fontCache) {}

    bool SetFontByName(std::string_view name, int size, int style) override;
    void SetFontColor(Pixel colour) override { fontColour = colour; }
    void SetFillColor(Pixel colour) override { fillColour = colour; }
    void SetFrameColor(Pixel colour) override { frameColour = colour; }
    void SetAntialias(bool on) override { antialias = on; }
    double GetStringWidth(std::string_view text) override;
    void DrawTextInRect(std::string_view text, Box box, Align align) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void DrawRect(Box box) override;
    bool DrawImage(const ImageHolder& image, Box box, double sourceX, double sourceY) override;

private:
    void DrawSlantedLine(const Gdiplus::Point& from, const Gdiplus::Point& to);

    Bitmap& target;
    FontCache& fonts;
    RasterFont* font = nullptr;  ///< No text is drawn before a font is chosen.
    Pixel fontColour;
    Pixel fillColour;
    Pixel frameColour;
    bool antialias = false;
    Gdiplus::Point lineStart;
};

}  // namespace tessimorand
