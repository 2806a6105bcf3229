#pragma once

#include <string_view>

#include "engine/effect_values.h"
#include "engine/lanes.h"
#include "runtime/effect_runtime.h"

namespace tessimorand {

constexpr int panelWidth = 816;
constexpr int panelHeight = 821;

/// The note generator: 36 lanes, each repeating its note at a rate of its own, and their panel.
///
/// The handlers never call each other. The panel and the host leave their wishes in the sliders,
/// and the engine polls those at the start of every block.
class SequencerEffect final : public EffectRuntime {
public:
    SequencerEffect();

    void ResetEffect() override;
    void OnInit() override;
    void OnSliderChange() override;
    void OnBlock() override;
    void OnSample() override;
    int SkipQuietFrames(int available) override;
    void OnSerialize() override;
    void OnDraw() override;

    // [UI thread] The drawing toolkit, defined in `display/` like `OnDraw`. It draws in the current
    // colour, and only during a paint.

    /// Draws a text of the `StringTable` at the pen, and leaves the pen where its last line ends.
    void ShowText(double key);
    void ShowNumber(double value, double decimals);

    /// Draws a slot's image at the pen, loading it on first use. The pen stays where it is.
    void BlitImage(double slot, double scale, double rotation, double sourceX, double sourceY);

    /// Both leave the pen at the far end. An `antialias` of 0.5 or more means yes.
    void DrawLine(double x1, double y1, double x2, double y2, double antialias);
    void FillRect(double x, double y, double width, double height);

    EngineValues engine;
    PanelValues panel;

private:
    // reset.cpp
    void RegisterImageFiles();
    void RegisterPanelTexts();

    // start_up.cpp
    void CopyHostValues();

    // block_handler.cpp
    void PassOnDisplayRefresh();
    void ReadHostTime();
    void FollowMode();
    void ComputeNoteLength();
    void ComputeLaneRates();
    void StopFlush();
    void ResetDiscs();

    // lane_commands.cpp
    void ApplyLaneCommands();
    void UpdateIndicators();
    void ApplyPatternSelector();

    // sample_handler.cpp
    [[nodiscard]] bool PatternChanged() const;
    void AdvanceLanes();
    void AdvanceNoteTimers();
    void SendLaneMessages();
    void NoteOffSweep();
    void SendNoteOn(double status, double note);
    void SendNoteOff(double note);

    // display/toolkit.cpp
    void DrawLinesOfText(std::string_view text);
};

}  // namespace tessimorand
