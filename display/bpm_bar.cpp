// The tempo bar: a drag sets the live tempo, a right click sets it back to 120.
#include <cmath>

#include "display/panel.h"
#include "engine/panel_assets.h"
#include "engine/parameters.h"
#include "runtime/numbers.h"

namespace tessimorand {
namespace {

constexpr Rect kBar{20, 600, 460, 20};
constexpr Point kValuePen{25, 601};
constexpr double kLowestTempo = 2;

constexpr Colour kLiveBarColour{1, 0, 0, 0.5};
constexpr Colour kLiveValueColour{0.95, 0.95, 0.95, 1};
constexpr Colour kMarkerColour{1, 1, 0, 0.3};
constexpr Colour kSyncBarColour{0, 0, 0.3, 0.5};
constexpr Colour kSyncValueColour{0.25, 0.5, 0.25, 0.5};

double TempoAt(double mouseX) {
    constexpr double kBpmPerPixel = 1.05;
    return Limit(std::trunc((mouseX - kBar.x) * kBpmPerPixel), kLowestTempo, kHighestTempo);
}

/// Nearly the inverse of `TempoAt`: after a drag the handle mostly stands one pixel left of the
/// pointer, which puts its two pixels under it. A host's tempo beyond the bar stops at the end.
Rect HandleAt(double tempo) {
    constexpr double kPixelsPerBpm = 0.952;
    constexpr double kBpmLeftOfBar = 21;
    constexpr double kWidth = 2;
    constexpr double kOverhang = 5;
    const double x =
        Limit(std::trunc((kBpmLeftOfBar + tempo) * kPixelsPerBpm), kWidth, kBar.x + kBar.width);
    return {x, kBar.y - kOverhang, kWidth, kBar.height + 2 * kOverhang};
}

}  // namespace

void DrawBpmBar(Panel& panel) {
    // The bar takes presses in sync mode too, but there the next block brings the host's tempo.
    SharedValue& tempoBpm = panel.engine.tempoBpm;
    if (panel.Pressed(kBar)) {
        tempoBpm = TempoAt(panel.values.mouseX);
    } else if (panel.Pressed(kBar, MouseBit::right)) {
        tempoBpm = kDefaultTempo;
    }

    const double tempo = tempoBpm;
    if (panel.SliderIs(Slider::livePlayMode, PlayMode::live)) {
        panel.Fill(kBar, kLiveBarColour);
        panel.Text(kValuePen, kLiveValueColour, TextKey::bpmBarLive);
        panel.AppendNumber(tempo);
        panel.Fill(HandleAt(kDefaultTempo), kMarkerColour);
        panel.Fill(HandleAt(tempo), kLiveValueColour);
    } else if (panel.SliderIs(Slider::livePlayMode, PlayMode::sync)) {
        panel.Fill(kBar, kSyncBarColour);
        panel.Text(kValuePen, kSyncValueColour, TextKey::bpmBarSync);
        panel.AppendNumber(tempo);
    }
}

}  // namespace tessimorand
