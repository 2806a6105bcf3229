/*
 * Turns calls that carry colour and pen as arguments into toolkit calls that read both from shared
 * state. The drawing methods first store the colour in the panel values, the pen in the effect, or
 * both, and then draw. The toolkit moves the pen as it goes, and texts with a number behind them
 * build on that.
 */
#include "display/panel.h"

#include "runtime/numbers.h"

namespace tessimorand {

void Panel::Fill(Rect rect, Colour colour) {
    SetColour(colour);
    effect.FillRect(rect.x, rect.y, rect.width, rect.height);
}

void Panel::Line(Point from, Point to, Colour colour) {
    SetColour(colour);
    effect.DrawLine(from.x, from.y, to.x, to.y, /*antialias=*/1);
}

void Panel::Image(Point corner, int slot) {
    SetPen(corner);
    effect.BlitImage(slot, /*scale=*/1, /*rotation=*/0, /*sourceX=*/0, /*sourceY=*/0);
}

void Panel::Text(Point pen, Colour colour, int key) {
    SetColour(colour);
    SetPen(pen);
    effect.ShowText(key);
}

void Panel::TextLines(Point pen, Colour colour, int firstKey, int count) {
    for (int line = 0; line < count; ++line) {
        Text(pen + Point{0, line * kLineSpacing}, colour, firstKey + line);
    }
}

void Panel::Number(Point pen, Colour colour, double value) {
    SetColour(colour);
    SetPen(pen);
    AppendNumber(value);
}

// Takes colour and pen as the call before left them, so it has to follow its text directly: a Fill
// or Line in between would move the pen and change the colour.
void Panel::AppendNumber(double value) {
    effect.ShowNumber(value, /*decimals=*/0);
}

// The far edges are excluded, so two areas that share an edge cannot both take one press.
bool Panel::Pressed(Rect area, int button) const {
    return Equal(values.mouseCap, button) && values.mouseX >= area.x &&
           values.mouseX < area.x + area.width && values.mouseY >= area.y &&
           values.mouseY < area.y + area.height;
}

bool Panel::SliderIs(int slider, double value) const {
    return Equal(sliders[slider], value);
}

void Panel::SetColour(Colour colour) {
    values.drawRed = colour.red;
    values.drawGreen = colour.green;
    values.drawBlue = colour.blue;
    values.drawAlpha = colour.alpha;
}

void Panel::SetPen(Point pen) {
    effect.penX = pen.x;
    effect.penY = pen.y;
}

}  // namespace tessimorand
