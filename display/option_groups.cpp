// Five groups of squares. Each group sets one slider, and lights the square that matches it.
#include <array>
#include <span>

#include "display/button.h"
#include "engine/panel_assets.h"
#include "engine/parameters.h"
#include "engine/patterns.h"

namespace tessimorand {
namespace {

constexpr Colour kOptionSquareColour{0.5, 0.5, 0, 0.25};

// The corner of a square, in panel pixels, and the slider value that it both writes and stands
// for.
struct Option {
    Point square;
    double value;
};

struct OptionGroup {
    Rect box;
    Colour boxColour;
    // The texts must be consecutive keys in the order of the options, with `labelLines` keys for
    // each of them.
    int firstText;  ///< The title; the labels of the options follow it.
    Point titlePen;
    int slider;
    // A view, not a copy: the arrays have to outlive the table, which they do as constants of this
    // namespace.
    std::span<const Option> options;
    Point labelOffset;  ///< From the corner of a square.
    int labelLines = 1;
};

// A square is 40 pixels wide, so the label starts five pixels to its right.
constexpr Point kBesideSquare{45, 5};

constexpr std::array kGovernorOptions = {Option{{105, 390}, Governor::top},
                                         Option{{105, 440}, Governor::bottom}};

constexpr std::array kTailOptions = {Option{{235, 390}, Tail::faster},
                                     Option{{235, 440}, Tail::slower}};

// The value multiplies the speed in ComputeLaneRates, whatever the slider is called: 0.5 runs the
// lanes at half speed.
constexpr std::array kSpeedOptions = {Option{{370, 15}, 2}, Option{{370, 83}, 1},
                                      Option{{370, 150}, 0.5}, Option{{370, 200}, 0.25}};

/// Two columns of five.
constexpr auto kPatternOptions = [] {
    constexpr Point kFirst{370, 275};
    // Two pixels more than the side of a square, which keeps neighbours from touching.
    constexpr double kPitch = 42;
    constexpr int kRows = 5;
    std::array<Option, kPatternCount> options{};
    for (int index = 0; index < kPatternCount; ++index) {
        const int column = index / kRows;
        const int row = index % kRows;
        // The columns fill from top to bottom and the values count from 1: index 7 is column 1,
        // row 2, so its square stands at {412, 359} and selects 8.
        options[index] = {kFirst + Point{column * kPitch, row * kPitch}, index + 1.0};
    }
    return options;
}();

/// One row.
constexpr auto kNoteLengthOptions = [] {
    constexpr double noteLengthOffset = 50;
    constexpr double noteLengthStep = 56;
    constexpr double kTop = 515;
    std::array<Option, kNoteLengthCount> options{};
    for (int index = 0; index < kNoteLengthCount; ++index) {
        // The first square stands at 50 + 56 = 106, in line with the title. The value is the bare
        // index because ComputeNoteLength compares the slider with the positions in its table of
        // lengths, where 0 is the shortest.
        options[index] = {{noteLengthOffset + (index + 1) * noteLengthStep, kTop},
                          static_cast<double>(index)};
    }
    return options;
}();

// A label offset of about five pixels in both directions puts the label inside its square, as for
// the patterns and the note lengths. The other groups have it beside the square.
constexpr auto kOptionGroups = std::to_array<OptionGroup>({
    {.box = {100, 385, 125, 120},
     .boxColour = {0, 0.5, 0.5, 0.25},
     .firstText = TextKey::bpmGovernorGroup,
     .titlePen = {105, 485},
     .slider = Slider::governorLane,
     .options = kGovernorOptions,
     .labelOffset = kBesideSquare,
     .labelLines = 2},
    {.box = {230, 385, 130, 120},
     .boxColour = {0.5, 0.5, 0, 0.25},
     .firstText = TextKey::tailSpeedGroup,
     .titlePen = {235, 485},
     .slider = Slider::tailSpeed,
     .options = kTailOptions,
     .labelOffset = kBesideSquare},
    {.box = {365, 10, 125, 255},
     .boxColour = {0.5, 0, 0.5, 0.25},
     .firstText = TextKey::speedDividerGroup,
     .titlePen = {370, 245},
     .slider = Slider::speedDivider,
     .options = kSpeedOptions,
     .labelOffset = kBesideSquare},
    {.box = {365, 270, 125, 235},
     .boxColour = {0.25, 0.5, 0.25, 0.25},
     .firstText = TextKey::patternGroup,
     .titlePen = {370, 485},
     .slider = Slider::patternSelect,
     .options = kPatternOptions,
     .labelOffset = {5, 5}},
    {.box = {100, 510, 390, 70},
     .boxColour = {0.5, 0.5, 0.5, 0.25},
     .firstText = TextKey::noteLengthGroup,
     .titlePen = {106, 560},
     .slider = Slider::noteLength,
     .options = kNoteLengthOptions,
     .labelOffset = {4, 5}},
});

void DrawOptionGroup(Panel& panel, const OptionGroup& group) {
    panel.Fill(group.box, group.boxColour);
    panel.Text(group.titlePen, kLabelColour, group.firstText);
    // Runs on across the options. With two lines to a label, the first option takes the keys
    // `firstText` + 1 and + 2, the second + 3 and + 4.
    int label = group.firstText + 1;
    for (const auto& [square, value] : group.options) {
        // The comparison is made before the square tests the mouse. A slider value that no option
        // has leaves the whole group dark.
        DrawSquare(panel, square, kOptionSquareColour, panel.SliderIs(group.slider, value),
                   {group.slider, value});
        // After the square, so that neither its fill nor the highlight covers a label that lies
        // inside it.
        panel.TextLines(square + group.labelOffset, kLabelColour, label, group.labelLines);
        label += group.labelLines;
    }
}

}  // namespace

// The note list is drawn later, so when a note drag changes the pattern slider, the pattern
// squares follow in the next paint.
void DrawOptionGroups(Panel& panel) {
    for (const OptionGroup& group : kOptionGroups) {
        DrawOptionGroup(panel, group);
    }
}

}  // namespace tessimorand
