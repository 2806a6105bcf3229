// The two buttons that choose between live mode and sync mode, and the lamps that show it.
#include "display/button.h"
#include "engine/panel_assets.h"
#include "engine/parameters.h"

namespace tessimorand {
namespace {

// Two label lines make a box of 60 + 2 * 10 = 80 pixels, so the one at 640 ends ten pixels above
// the one at 730.
constexpr ButtonLook kModeLook{
    .boxColour = {0.5, 0, 0, 0.5}, .squareColour = {0.5, 0, 0, 0.75}, .labelLines = 2};

constexpr auto kModeButtons = std::to_array<Button>({
    {640, kModeLook, TextKey::liveModeButton, {Slider::livePlayMode, PlayMode::live}},
    {730, kModeLook, TextKey::nleSyncButton, {Slider::livePlayMode, PlayMode::sync}},
});

// Each lamp shares its top with the button it belongs to.
constexpr Point kLiveLampCorner{320, 640};
constexpr Point kNleLampCorner{320, 730};

}  // namespace

void DrawModeButtons(Panel& panel) {
    for (const Button& button : kModeButtons) {
        DrawButton(panel, button, panel.SliderIs(button.setting.slider, button.setting.value));
    }
}

void DrawModeLamps(Panel& panel) {
    // Whatever is not live counts as sync here, so one lamp is on and the other off for any slider
    // value. The buttons compare exactly and can both be dark.
    const bool live = panel.SliderIs(Slider::livePlayMode, PlayMode::live);
    panel.Image(kLiveLampCorner, live ? ImageSlot::liveLampOnImage : ImageSlot::liveLampOffImage);
    panel.Image(kNleLampCorner, live ? ImageSlot::nleLampOffImage : ImageSlot::nleLampOnImage);
}

}  // namespace tessimorand
