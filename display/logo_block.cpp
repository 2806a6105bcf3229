// The logo under a veil that breathes, its two captions, and the version.
#include <cmath>
#include <numbers>

#include "display/panel.h"
#include "engine/panel_assets.h"

namespace tessimorand {
namespace {

constexpr double logoX = 0;
constexpr double logoY = 0;
constexpr Point kLogoCorner{logoX, logoY};
constexpr Rect kVeil{logoX, logoY, 120, 110};
constexpr Point kVersionPen = kLogoCorner + Point{15, 85};
constexpr Colour kVersionColour{0, 0.5, 0.95, 0.5};

constexpr double kGlowMean = 0.25;
constexpr double kGlowSwing = 0.2;
constexpr double kGlowStep = 0.07;  ///< Radians per paint: one breath in about three seconds.
constexpr double kFullTurn = 2 * std::numbers::pi;

/// Answers the veil's alpha for this paint.
double StepGlow(double& glowPhase) {
    const double glowAlpha = kGlowSwing * std::cos(glowPhase) + kGlowMean;
    glowPhase += kGlowStep;
    if (glowPhase >= kFullTurn) {
        glowPhase -= kFullTurn;
    }
    return glowAlpha;
}

}  // namespace

void DrawLogoBlock(Panel& panel) {
    const double glowAlpha = StepGlow(panel.values.glowPhase);
    panel.Image(kLogoCorner, ImageSlot::logoImage);
    panel.Fill(kVeil, {0, 0, 0, glowAlpha});
    panel.Image(kLogoCorner, ImageSlot::linkCaptionImage);
    panel.Image(kLogoCorner, ImageSlot::productCaptionImage);
    panel.Text(kVersionPen, kVersionColour, TextKey::versionPrefix);
    panel.AppendNumber(panel.values.versionNumber);
}

}  // namespace tessimorand
