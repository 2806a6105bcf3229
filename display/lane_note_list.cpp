// One row for each lane's note. Dragging along a row picks a new one.
#include <cmath>

#include "display/panel.h"
#include "engine/panel_assets.h"
#include "engine/parameters.h"
#include "runtime/numbers.h"

namespace tessimorand {
namespace {

constexpr Rect kListBox{495, 10, 310, 800};
constexpr Rect kTopRow{500, 15, 300, 20};
constexpr double kRowPitch = 22;

// From the corner of a row.
constexpr Point kPlacePen{5, 1};
constexpr Point kNamePen{100, 1};
constexpr Point kOctavePen{120, 1};
constexpr Point kNumberPen{190, 1};

constexpr Colour kListColour{0, 0.25, 0.5, 0.25};
constexpr Colour kRowColour{0.5, 0.5, 0, 0.25};
constexpr Colour kSwitchedOffColour{0, 0, 0.3, 0.5};
constexpr Colour kTextColour{0.5, 0.5, 0.25, 0.75};

/// The 128 notes span a row with a few pixels to spare at either end. Going through an integer
/// keeps the left end from reading "-0".
double NoteAt(double mouseX) {
    constexpr double kPixelsPerNote = 2.3;
    constexpr double kNotesLeftOfRow = 219;
    return Limit(Truncate(mouseX / kPixelsPerNote - kNotesLeftOfRow), 0, kHighestNote);
}

/// Note 60 reads "NOTE 1", "C", "3", "MIDI NOTE 60". A note with a fraction has no name.
void DrawRowTexts(Panel& panel, Lane lane, Point corner, double note) {
    constexpr double kOctavesBelowZero = 2;
    const int firstText = TextKey::noteRow(lane);
    const double place = std::fmod(note, kSemitonesPerOctave) + 1;

    panel.Text(corner + kPlacePen, kTextColour, firstText);
    panel.AppendNumber(place);
    for (int name = 1; name <= kSemitonesPerOctave; ++name) {
        if (Equal(place, name)) {
            panel.Text(corner + kNamePen, kTextColour, firstText + name);
        }
    }
    panel.Number(corner + kOctavePen, kTextColour,
                 std::floor(note / kSemitonesPerOctave - kOctavesBelowZero));
    panel.Text(corner + kNumberPen, kTextColour, firstText + TextKey::kTextsPerRow - 1);
    panel.AppendNumber(note);
}

void DrawRow(Panel& panel, Lane lane) {
    const Rect row = kTopRow.MovedDown(lane * kRowPitch);
    // Read once: the audio thread may apply a pattern while the row is drawn, and that is no edit.
    const double laneNote = panel.engine.laneNote[lane];
    const double editNote = panel.Pressed(row) ? NoteAt(panel.values.mouseX) : Sanitise(laneNote);

    panel.Fill(row, kRowColour);
    if (panel.SliderIs(Slider::laneSwitch(lane), 0)) {
        panel.Fill(row, kSwitchedOffColour);
    }
    DrawRowTexts(panel, lane, row.Corner(), editNote);

    if (!Equal(laneNote, editNote)) {
        panel.engine.laneNote[lane] = editNote;
        panel.sliders[Slider::patternSelect] = Pattern::custom;
        panel.engine.refreshHostDisplay = 1;
    }
}

}  // namespace

void DrawLaneNoteList(Panel& panel) {
    panel.Fill(kListBox, kListColour);
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        DrawRow(panel, lane);
    }
}

}  // namespace tessimorand
