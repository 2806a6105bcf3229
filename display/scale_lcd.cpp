// A reference for the musician: six major and seven minor scales, spelled out.
#include "display/panel.h"
#include "engine/panel_assets.h"

namespace tessimorand {

void DrawScaleLcd(Panel& panel) {
    constexpr Point kBackdropCorner{100, 640};
    constexpr Point kMajorPen{114, 652};
    constexpr Point kMinorPen{114, 722};
    constexpr int kMajorScaleCount = 6;
    constexpr int kMinorScaleCount = 7;
    constexpr Colour kScaleColour{1, 0.5, 0, 0.5};

    panel.Image(kBackdropCorner, ImageSlot::lcdBackdropImage);
    panel.TextLines(kMajorPen, kScaleColour, TextKey::majorScales, kMajorScaleCount);
    panel.TextLines(kMinorPen, kScaleColour, TextKey::minorScales, kMinorScaleCount);
}

}  // namespace tessimorand
