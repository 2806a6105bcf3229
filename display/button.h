// The square that every button and option is made of, and the buttons of the left-hand column.
#pragma once

#include "display/panel.h"

namespace tessimorand {

/// The value that a control writes into a slider while it is pressed.
struct Setting {
    int slider;
    double value;
};

/// Draws a square, lit or dark, and then tests it: a press shows from the next paint on.
void DrawSquare(Panel& panel, Point corner, Colour colour, bool lit, Setting setting);

struct ButtonLook {
    Colour boxColour;
    Colour squareColour;
    int labelLines;
};

/// A box that holds a square with its label below it.
struct Button {
    double top;
    ButtonLook look;
    int firstLabel;
    Setting setting;
};

void DrawButton(Panel& panel, const Button& button, bool lit);

}  // namespace tessimorand
