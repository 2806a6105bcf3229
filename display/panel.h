// What the panel's regions share. The panel is drawn in immediate mode: every paint draws every
// region, and each control tests the mouse at its place in that order. All on the UI thread.
#pragma once

#include "engine/sequencer_effect.h"
#include "runtime/editor.h"

namespace tessimorand {

/// Panel pixels, from the top-left corner.
struct Point {
    double x;
    double y;

    constexpr Point operator+(Point offset) const { return {x + offset.x, y + offset.y}; }
};

struct Rect {
    double x;
    double y;
    double width;
    double height;

    [[nodiscard]] constexpr Point Corner() const { return {x, y}; }
    [[nodiscard]] constexpr Rect MovedDown(double by) const { return {x, y + by, width, height}; }
};

/// Components from 0 to 1.
struct Colour {
    double red;
    double green;
    double blue;
    double alpha;
};

constexpr Colour kLabelColour{0.5, 0.5, 0, 0.5};
constexpr Colour kHighlightColour{0.6, 0.6, 0.3, 0.8};

/// The distance between the lines of a label.
constexpr double kLineSpacing = 10;

/// One paint's access to the effect: the toolkit with colour and pen as arguments, the one hit
/// test, and the values that the controls show and steer.
class Panel {
public:
    explicit Panel(SequencerEffect& drawn)
        : sliders(drawn.sliders), engine(drawn.engine), values(drawn.panel), effect(drawn) {}

    void Fill(Rect rect, Colour colour);
    void Line(Point from, Point to, Colour colour);
    void Image(Point corner, int slot);
    void Text(Point pen, Colour colour, int key);

    /// The texts of `count` consecutive keys, one below the other.
    void TextLines(Point pen, Colour colour, int firstKey, int count);

    /// A number without decimals: at a place of its own, or right after the text before it.
    void Number(Point pen, Colour colour, double value);
    void AppendNumber(double value);

    /// Whether `button` alone, with no modifier key, is down inside the half-open `area`. It holds
    /// in every paint of a press, wherever that press began.
    [[nodiscard]] bool Pressed(Rect area, int button = MouseBit::left) const;

    [[nodiscard]] bool SliderIs(int slider, double value) const;

    SliderArray& sliders;  ///< The host is not told of what the panel writes here.
    EngineValues& engine;
    PanelValues& values;

private:
    void SetColour(Colour colour);
    void SetPen(Point pen);

    SequencerEffect& effect;
};

// The regions, in the order in which they are drawn.
void DrawLogoBlock(Panel& panel);
void DrawLaneDisplay(Panel& panel);
void DrawCommandButtons(Panel& panel);
void DrawOptionGroups(Panel& panel);
void DrawLaneNoteList(Panel& panel);
void DrawBpmBar(Panel& panel);
void DrawScaleLcd(Panel& panel);
void DrawModeButtons(Panel& panel);
void DrawModeLamps(Panel& panel);

}  // namespace tessimorand
