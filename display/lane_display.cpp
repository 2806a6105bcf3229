// The 36 lanes with their moving playheads. A click on a lane switches it on or off.
#include "display/panel.h"
#include "engine/parameters.h"
#include "runtime/numbers.h"

namespace tessimorand {
namespace {

// The region's origin: where the lanes start, one row above the first.
constexpr double layoutX = 110;
constexpr double layoutY = 5;

constexpr double kLaneLength = 240;  ///< What a playhead travels in one period.
constexpr double kLaneHeight = 10;
constexpr double kLaneTop = layoutY + kLaneHeight;

// Of the top lane. The overlay covers a playhead with both its ends, and so one row more.
constexpr Rect kHitArea{layoutX, kLaneTop, kLaneLength + 1, kLaneHeight};
constexpr Rect kOverlay{layoutX, kLaneTop, kLaneLength + 1, kLaneHeight + 1};

constexpr Colour kOuterBandColour{0.5, 0.5, 0, 0.3};
constexpr Colour kMiddleBandColour{0, 0.5, 0.5, 0.4};
constexpr Colour kWhiteKeyColour{1, 0, 0, 0.5};
constexpr Colour kBlackKeyColour{1, 0, 0, 0.25};
constexpr Colour kPlayheadColour{1, 0.5, 0, 1};
constexpr Colour kOverlayColour{0, 0, 1, 0.5};

/// One band behind each group of twelve lanes.
void DrawBands(Panel& panel) {
    panel.Fill({100, 10, 260, 126}, kOuterBandColour);
    panel.Fill({100, 136, 260, 120}, kMiddleBandColour);
    panel.Fill({100, 256, 260, 124}, kOuterBandColour);
}

void DrawKeyLines(Panel& panel) {
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        const double y = kLaneTop + lane * kLaneHeight + kLaneHeight / 2;
        panel.Line({layoutX, y}, {layoutX + kLaneLength, y},
                   WhiteKeyLanes.Has(lane) ? kWhiteKeyColour : kBlackKeyColour);
    }
}

void DrawPlayheads(Panel& panel) {
    // A lane that fires once a second moves one pixel in 400 frames at 96000 Hz.
    constexpr double kReferenceRate = 96000;
    constexpr double kReferenceFramesPerPixel = kReferenceRate / kLaneLength;

    const EngineValues& engine = panel.engine;
    const double sampleRateRatio = Sanitise(engine.sampleRate / kReferenceRate);
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        const double framesPerPixel =
            sampleRateRatio * kReferenceFramesPerPixel / engine.speedFactor / engine.laneRate[lane];
        const double x = engine.lanePosition[lane] / framesPerPixel + layoutX;
        const double top = kLaneTop + lane * kLaneHeight;
        // Also false for the NaN that comes out while there is no sample rate.
        if (x >= 0 && x < panelWidth) {
            panel.Line({x, top}, {x, top + kLaneHeight}, kPlayheadColour);
        }
    }
}

/// Unlike every other control, a lane acts once per press.
void DrawLaneSwitches(Panel& panel) {
    bool& clickLatch = panel.values.clickLatch;
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        const int laneSwitch = Slider::laneSwitch(lane);
        if (panel.SliderIs(laneSwitch, 0)) {
            panel.Fill(kOverlay.MovedDown(lane * kLaneHeight), kOverlayColour);
        }
        if (!clickLatch && panel.Pressed(kHitArea.MovedDown(lane * kLaneHeight))) {
            panel.sliders[laneSwitch] = panel.SliderIs(laneSwitch, 1) ? 0 : 1;
            clickLatch = true;
        }
    }
    if (Equal(panel.values.mouseCap, 0)) {
        clickLatch = false;
    }
}

}  // namespace

void DrawLaneDisplay(Panel& panel) {
    DrawBands(panel);
    DrawKeyLines(panel);
    DrawPlayheads(panel);
    DrawLaneSwitches(panel);
}

}  // namespace tessimorand
