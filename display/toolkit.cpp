// The five drawing operations that every mark on the panel goes through.
#include <cmath>
#include <string>

#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

/// A text's box is this much higher than its line, which leaves room for descenders.
constexpr double kTextBoxMargin = 2;

// Reads what Panel::SetColour stored last, so the colour must be set before the operation that
// uses it.
Pixel CurrentColour(const PanelValues& panel) {
    return Pixel::Rgba(ColourByte(panel.drawRed), ColourByte(panel.drawGreen),
                       ColourByte(panel.drawBlue), ColourByte(panel.drawAlpha));
}

/// Tries the module's resource, then the file beside the plug-in. The record has a holder either
/// way, so a failure is logged once and never tried again.
ImageRecord LoadSlot(PluginModule& pluginModule, int slot, const std::string& fileName) {
    ImageHolder holder = pluginModule.LoadImageResource(slot);
    if (!holder) {
        const std::string path = pluginModule.ResolvePluginPath(fileName);
        holder = pluginModule.LoadImageFile(path);
        if (!holder) {
            pluginModule.WriteDebugLog("Unable to load: " + path);
        }
    }
    // Both sizes are read before the holder is moved into the record. Without an image they are 0.
    const double width = holder ? holder->Width() : 0;
    const double height = holder ? holder->Height() : 0;
    // Two levels: the optional says that loading was tried, the holder inside it whether an image
    // came of it.
    return {std::make_optional(std::move(holder)), width, height};
}

// The fill goes first, because the text is drawn on top of it.
void DrawFailureMark(DrawContext& context, Box box) {
    constexpr Pixel kRed = Pixel::Rgba(255, 0, 0);
    constexpr Pixel kYellow = Pixel::Rgba(255, 255, 0);
    context.SetFillColor(kRed);
    context.DrawRect(box);
    context.SetFontColor(kYellow);
    context.DrawTextInRect("ERROR", box, Align::centre);
}

}  // namespace

void SequencerEffect::ShowText(double key) {
    DrawLinesOfText(stringTable[BiasedTruncate(key)]);
}

void SequencerEffect::ShowNumber(double value, double decimals) {
    DrawLinesOfText(FormatFixed(value, BiasedTruncate(decimals)));
}

// Draws line by line and leaves the pen at the right end of the last one, where AppendNumber goes
// on. With "A\nB" at {10, 20} and a height of 13, A is drawn at y = 20 and B at {10, 33}; the pen
// then stands right of B, still at y = 33.
void SequencerEffect::DrawLinesOfText(std::string_view text) {
    DrawContext& context = adapter->GetDrawContext();
    context.SetFontColor(CurrentColour(panel));
    context.SetAntialias(true);
    while (true) {
        // Without a line feed `find` returns npos, and `substr` then takes all that is left.
        const std::string_view line = text.substr(0, text.find('\n'));
        const double right = penX + context.GetStringWidth(line);
        context.DrawTextInRect(line, {penX, penY, right, penY + textHeight + kTextBoxMargin},
                               Align::left);
        // True only when no line feed is left. Leaving here also keeps `remove_prefix` below from
        // cutting more than the text holds.
        if (line.size() == text.size()) {
            penX = Sanitise(right);
            return;
        }
        penY = Sanitise(penY + textHeight);
        text.remove_prefix(line.size() + 1);
    }
}

void SequencerEffect::BlitImage(double slot, double /*scale*/, double /*rotation*/, double sourceX,
                                double sourceY) {
    const int number = BiasedTruncate(slot);
    ImageRecord& image = imageTable[number];
    // Images are loaded when they are first drawn; later paints find the holder. A slot without a
    // file name is not loaded at all.
    if (!image.holder && imageFileNames.contains(number)) {
        image = LoadSlot(adapter->GetModule(), number, imageFileNames[number]);
    }

    DrawContext& context = adapter->GetDrawContext();
    const Box box{penX, penY, penX + image.width, penY + image.height};
    // The mark appears for a slot that has no holder, and also when the context reports that it
    // could not draw the image.
    if (!image.holder || !context.DrawImage(*image.holder, box, sourceX, sourceY)) {
        DrawFailureMark(context, box);
    }
}

void SequencerEffect::DrawLine(double x1, double y1, double x2, double y2, double antialias) {
    DrawContext& context = adapter->GetDrawContext();
    context.SetFrameColor(CurrentColour(panel));
    // The switch arrives as a number, and 0.5 or more means on.
    context.SetAntialias(antialias >= 0.5);
    context.MoveTo(x1, y1);
    penX = x2;
    penY = y2;
    context.LineTo(x2, y2);
}

void SequencerEffect::FillRect(double x, double y, double width, double height) {
    // The pen moves to the far corner, and the edges are then rounded down one by one instead of
    // the size. Rectangles that adjoin therefore still meet: one from 10.4 with a width of 5.3
    // covers 10 to 15, and its neighbour from 15.7 starts at 15.
    penX = Sanitise(x + width);
    penY = Sanitise(y + height);
    DrawContext& context = adapter->GetDrawContext();
    context.SetFillColor(CurrentColour(panel));
    context.SetAntialias(false);
    context.DrawRect({std::floor(x), std::floor(y), std::floor(penX), std::floor(penY)});
}

}  // namespace tessimorand
