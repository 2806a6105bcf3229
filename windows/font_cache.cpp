#include "windows/font_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/numbers.h"
#include "windows/unicode.h"

namespace tessimorand {
namespace {

/// The family itself if the system has it, else a monospaced one, else one that every system has.
std::wstring InstalledFamily(std::string_view name) {
    const std::wstring wanted = Widen(name);
    for (const wchar_t* candidate : {wanted.c_str(), L"Consolas", L"Lucida Console",
                                     L"Liberation Mono", L"DejaVu Sans Mono", L"Noto Sans Mono"}) {
        if (Gdiplus::FontFamily(candidate).GetLastStatus() == Gdiplus::Ok) {
            return candidate;
        }
    }
    return L"Tahoma";
}

int DesignUnitsToPixels(UINT units, const Gdiplus::FontFamily& family, int size, int style) {
    const double unitsPerEm = family.GetEmHeight(style);
    return Truncate(std::round(Sanitise(units * size / unitsPerEm)));
}

/// The strokes of a small font are thinner than a pixel, and plain antialiasing leaves them grey.
/// The panel's text colours are dim already, so partial coverage is raised until stems are solid.
std::uint8_t Embolden(std::uint8_t coverage) {
    constexpr int kGainPercent = 150;
    return static_cast<std::uint8_t>(std::min<int>(coverage * kGainPercent / 100, Pixel::kOpaque));
}

}  // namespace

RasterFont::RasterFont(std::string_view name, int size, int style)
    : requestedName(name),
      pixelSize(size),
      fontStyle(style),
      family(InstalledFamily(name).c_str()),
      font(&family, static_cast<Gdiplus::REAL>(size), style, Gdiplus::UnitPixel),
      ascent(DesignUnitsToPixels(family.GetCellAscent(style), family, size, style)),
      descent(DesignUnitsToPixels(family.GetCellDescent(style), family, size, style)) {}

bool RasterFont::Matches(std::string_view name, int size, int style) const {
    return size == pixelSize && style == fontStyle && name.size() == requestedName.size() &&
           _strnicmp(requestedName.c_str(), name.data(), name.size()) == 0;
}

const Glyph& RasterFont::GlyphOf(wchar_t character) {
    const auto known = glyphs.find(character);
    return known != glyphs.end() ? known->second
                                 : glyphs.emplace(character, Render(character)).first->second;
}

/// GDI+ pads what it measures and drops trailing blanks. Measuring what the character adds between
/// two others is free of both.
int RasterFont::MeasureAdvance(wchar_t character) const {
    Bitmap scratch(1, 1);
    Gdiplus::Bitmap surface = SharePixels(scratch);
    Gdiplus::Graphics graphics(&surface);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const auto widthOf = [&](const std::wstring& text) {
        Gdiplus::RectF bounds;
        graphics.MeasureString(text.c_str(), -1, &font, Gdiplus::PointF(), &bounds);
        return bounds.Width;
    };
    return std::max(0, Truncate(std::round(widthOf({L'|', character, L'|'}) - widthOf(L"||"))));
}

/// Draws the glyph white on black, and takes its brightness for the stencil's alpha.
Glyph RasterFont::Render(wchar_t character) const {
    const int advance = MeasureAdvance(character);
    Bitmap stencil(advance + 2 * kOverhang, LineHeight() + 2 * kOverhang);
    {
        Gdiplus::Bitmap surface = SharePixels(stencil);
        Gdiplus::Graphics graphics(&surface);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
        const Gdiplus::SolidBrush white{Gdiplus::Color(Gdiplus::Color::White)};
        const Gdiplus::PointF baseline(kOverhang, static_cast<Gdiplus::REAL>(kOverhang + ascent));
        const UINT16 code = character;
        graphics.DrawDriverString(&code, 1, &font, &white, &baseline,
                                  Gdiplus::DriverStringOptionsCmapLookup, nullptr);
    }
    for (Pixel& pixel : stencil.Pixels()) {
        pixel.alpha = Embolden(pixel.green);
    }
    return {std::move(stencil), advance};
}

RasterFont& FontCache::Find(std::string_view name, int size, int style) {
    const auto known = std::ranges::find_if(
        fonts, [&](const RasterFont& font) { return font.Matches(name, size, style); });
    return known != fonts.end() ? *known : fonts.emplace_front(name, size, style);
}

}  // namespace tessimorand
