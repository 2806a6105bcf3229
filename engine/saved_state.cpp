// The `SavedState`: after the runtime's marker come sliders 1 to 64, then the 36 lane notes.
#include "engine/sequencer_effect.h"
#include "runtime/numbers.h"

namespace tessimorand {

/// A short chunk restores what it holds. Sliders come back as they are read, in range or not, as
/// long as they are numbers: a NaN equals nothing, and would look like a change in every frame.
void SequencerEffect::OnSerialize() {
    constexpr int kLastSavedSlider = 64;
    for (int serialIndex = 1; serialIndex <= kLastSavedSlider; ++serialIndex) {
        if (const std::optional<double> restored = stateBuffer.Transfer(sliders[serialIndex])) {
            sliders[serialIndex] = Sanitise(*restored);
        }
    }
    for (SharedValue& note : engine.laneNote) {
        if (const std::optional<double> restored = stateBuffer.Transfer(note)) {
            note = Limit(*restored, 0, kHighestNote);
        }
    }
}

}  // namespace tessimorand
