/*
 * Draws a labelled box around a square and lets a press on that square write the button's setting
 * into its slider. DrawButton lays out box, label and square from one corner, then leaves the
 * highlight and the press to DrawSquare, so a press on the label does nothing.
 */
#include "display/button.h"

namespace tessimorand {

void DrawSquare(Panel& panel, Point corner, Colour colour, bool lit, Setting setting) {
    constexpr double kSide = 40;
    const Rect square{corner.x, corner.y, kSide, kSide};
    panel.Fill(square, colour);
    if (lit) {
        panel.Fill(square, kHighlightColour);
    }
    if (panel.Pressed(square)) {
        panel.sliders[setting.slider] = setting.value;
    }
}

void DrawButton(Panel& panel, const Button& button, bool lit) {
    constexpr double kLeft = 25;
    constexpr double kWidth = 50;
    constexpr double kHeightWithoutLabel = 60;
    constexpr Point kSquareOffset{5, 5};
    constexpr Point kLabelOffset{5, 51};

    const ButtonLook& look = button.look;
    // Three label lines, for example, give 60 + 3 * 10 = 90 pixels.
    const Rect box{kLeft, button.top, kWidth, kHeightWithoutLabel + look.labelLines * kLineSpacing};
    panel.Fill(box, look.boxColour);
    panel.TextLines(box.Corner() + kLabelOffset, kLabelColour, button.firstLabel, look.labelLines);
    DrawSquare(panel, box.Corner() + kSquareOffset, look.squareColour, lit, button.setting);
}

}  // namespace tessimorand
