// Measuring and drawing text is by far the dearest thing that GDI+ does: it does each glyph once.
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "runtime/bitmap.h"
#include "windows/gdiplus_scope.h"

namespace tessimorand {

struct Glyph {
    Bitmap stencil;  ///< One line high, with `RasterFont::kOverhang` to spare on every side.
    int advance;     ///< Whole pixels, so that every glyph of a text lands on the pixel grid.
};

/// [UI thread] A font at one size and style, with the glyphs that have been asked for so far.
class RasterFont {
public:
    /// How far a glyph's ink may reach beyond its cell.
    static constexpr int kOverhang = 2;

    /// The size is in pixels, whatever the display's DPI.
    RasterFont(std::string_view name, int size, int style);

    /// Names match whatever their case.
    [[nodiscard]] bool Matches(std::string_view name, int size, int style) const;

    [[nodiscard]] int LineHeight() const { return ascent + descent; }
    const Glyph& GlyphOf(wchar_t character);

private:
    [[nodiscard]] int MeasureAdvance(wchar_t character) const;
    [[nodiscard]] Glyph Render(wchar_t character) const;

    std::string requestedName;
    int pixelSize;
    int fontStyle;
    Gdiplus::FontFamily family;
    Gdiplus::Font font;
    int ascent;
    int descent;
    std::map<wchar_t, Glyph> glyphs;
};

/// [UI thread] It grows with the characters that are drawn, not with the texts: the panel's are all
/// printable ASCII, in one font.
class FontCache {
public:
    RasterFont& Find(std::string_view name, int size, int style);

private:
    GdiPlusScope gdiPlus;
    std::list<RasterFont> fonts;  ///< The newest first.
};

}  // namespace tessimorand
