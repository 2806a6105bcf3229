#pragma once

#include <optional>
#include <string_view>

#include "runtime/bitmap.h"

namespace tessimorand {

/// A cell that holds one bitmap or none.
using ImageHolder = std::optional<Bitmap>;

/// Two opposite corners in panel pixels, unchecked: a draw context copes with any doubles.
struct Box {
    double left;
    double top;
    double right;
    double bottom;

    bool operator==(const Box&) const = default;
};

enum class Align { left, centre, right };

/// [UI thread] What one paint draws on. Every paint gets a new one, in its default state.
///
/// The base class is the context that stands in between two paints: it draws nothing.
class DrawContext {
public:
    virtual ~DrawContext() = default;

    /// `size` is in pixels; `style` 0 is the regular face. Answers whether there is anything to
    /// draw on; a font that the system lacks is substituted, not refused.
    virtual bool SetFontByName(std::string_view /*name*/, int /*size*/, int /*style*/) {
        return false;
    }

    virtual void SetFontColor(Pixel /*colour*/) {}
    virtual void SetFillColor(Pixel /*colour*/) {}
    virtual void SetFrameColor(Pixel /*colour*/) {}

    /// For lines and shapes. Text is always antialiased.
    virtual void SetAntialias(bool /*on*/) {}

    /// The width in pixels of one line of UTF-8, trailing blanks included.
    virtual double GetStringWidth(std::string_view /*text*/) { return 0; }

    /// One line of UTF-8 in the font colour, centred vertically on the box and clipped to it.
    virtual void DrawTextInRect(std::string_view /*text*/, Box /*box*/, Align /*align*/) {}

    /// A line one pixel wide in the frame colour, between points truncated to whole pixels.
    virtual void MoveTo(double /*x*/, double /*y*/) {}
    virtual void LineTo(double /*x*/, double /*y*/) {}

    /// Fills from the smaller corner up to, not including, the larger one.
    virtual void DrawRect(Box /*box*/) {}

    /// Blends the part of the image that starts at (sourceX, sourceY) over the box, unscaled.
    /// Answers whether there was a bitmap to draw.
    virtual bool DrawImage(const ImageHolder& /*image*/, Box /*box*/, double /*sourceX*/,
                           double /*sourceY*/) {
        return false;
    }
};

}  // namespace tessimorand
