// One paint of the panel, from the mouse and the font to the border.
#include "display/panel.h"
#include "engine/panel_assets.h"
#include "runtime/numbers.h"
#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

// Every hit test of a paint reads this copy, so all controls see the same pointer position and
// buttons.
void CopyMouse(const MouseState& mouse, PanelValues& values) {
    values.mouseCap = Sanitise(mouse.mouseButtons);
    values.mouseX = Sanitise(mouse.mousePosX);
    values.mouseY = Sanitise(mouse.mousePosY);
}

/// Lines of 13 pixels, of which the font takes 11. No draw context remembers the paint before it.
void SelectFont(SequencerEffect& effect) {
    constexpr double kFontShareOfLine = 0.85;
    constexpr double kFontSize = 13 * kFontShareOfLine;
    // This gives 13 again, the step by which DrawLinesOfText moves down from line to line.
    effect.textHeight = kFontSize / kFontShareOfLine;

    FontRecord& font = effect.fontTable[0];
    font.name = effect.stringTable[TextKey::fontName];
    font.size = kFontSize;
    font.style = 0;

    DrawContext& context = effect.adapter->GetDrawContext();
    const int size = BiasedTruncate(font.size);
    // The fallback keeps size and style. The font record still holds the first name, so the next
    // paint tries that one again.
    if (!context.SetFontByName(font.name, size, font.style)) {
        context.SetFontByName("verdana", size, font.style);
    }
}

void DrawPanelBorder(Panel& panel) {
    constexpr Colour kBorderColour{1, 0, 0, 1};
    constexpr double kRight = panelWidth - 1;
    constexpr double kBottom = panelHeight - 1;
    Point from{0, 0};
    // Clockwise from the top left corner. The last point repeats the first, which closes the
    // outline.
    for (const Point to : {Point{kRight, 0}, {kRight, kBottom}, {0, kBottom}, {0, 0}}) {
        panel.Line(from, to, kBorderColour);
        from = to;
    }
}

}  // namespace

// Mouse and font come first because the regions depend on them, and the border comes last so that
// nothing covers it. A slider written by one region is seen by those after it: a press on a mode
// button changes the lamps in the same paint, but the tempo bar only in the next.
void SequencerEffect::OnDraw() {
    CopyMouse(mouseState, panel);
    SelectFont(*this);

    Panel frame(*this);
    DrawLogoBlock(frame);
    DrawLaneDisplay(frame);
    DrawCommandButtons(frame);
    DrawOptionGroups(frame);
    DrawLaneNoteList(frame);
    DrawBpmBar(frame);
    DrawScaleLcd(frame);
    DrawModeButtons(frame);
    DrawModeLamps(frame);
    DrawPanelBorder(frame);
}

}  // namespace tessimorand
