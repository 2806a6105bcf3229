// What opening the plug-in does: a blank state, and the panel's image files and texts.
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "engine/panel_assets.h"
#include "engine/sequencer_effect.h"

namespace tessimorand {

// Brings the effect back to a blank state, then fills the two tables from which the panel draws.
// The one thing carried across the reset is whether notes may still be sounding, and it must be
// read before `engine` is cleared, since that wipes `noteOnSent` and `sentNote`. Without those the
// single notes can't be ended, so a pending sweep over all note numbers takes their place. The
// tables are keyed by the numbers in `panel_assets.h`, which the texts here must match in count
// and order.
void SequencerEffect::ResetEffect() {
    // A second open forgets which notes are sounding, so it has to end them all.
    const bool owesNoteOffs =
        engine.sweepPending || std::ranges::any_of(engine.noteOnSent, std::identity{});

    EffectRuntime::ResetEffect();
    engine = {};
    panel = {};
    engine.sweepPending = owesNoteOffs;
    RegisterImageFiles();
    RegisterPanelTexts();
}

// Only names are stored here; an image is loaded when `BlitImage` first needs it. The assignment
// replaces the whole table, so opening again leaves no stale entries.
void SequencerEffect::RegisterImageFiles() {
    imageFileNames = {
        {ImageSlot::logoImage, "QUARNSETH_LogoTealGlow.PNG"},
        {ImageSlot::linkCaptionImage, "QUARNSETH_WebLinkText.png"},
        {ImageSlot::productCaptionImage, "QUARNSETH_LogoTealGlow_SequencerZandertoft.png"},
        {ImageSlot::liveLampOnImage, "QUARNSETH_Zandertoft_LIVEonRED.png"},
        {ImageSlot::liveLampOffImage, "QUARNSETH_Zandertoft_LIVEoffRED.png"},
        {ImageSlot::nleLampOnImage, "QUARNSETH_Zandertoft_NLEonGREEN.png"},
        {ImageSlot::nleLampOffImage, "QUARNSETH_Zandertoft_NLEoffGREEN.png"},
        {ImageSlot::lcdBackdropImage, "QUARNSETH_Zandertoft_LCDback_207x170_color2.png"},
    };
}

void SequencerEffect::RegisterPanelTexts() {
    // Numbers the texts upwards from `firstKey`. Nothing checks that a group fits: the five
    // governor texts take 10017 to 10021, and a sixth would land on 10022, the first key of the
    // tail speed group. A longer list therefore needs the later keys moved.
    const auto store = [this](int firstKey, std::initializer_list<std::string_view> texts) {
        int key = firstKey;
        for (const std::string_view text : texts) {
            SetStringLiteral(key++, text);
        }
    };

    store(TextKey::fontName, {"Courier New"});
    store(TextKey::versionPrefix, {"v"});
    store(TextKey::resetDiscSyncButton, {"RESET", "DISC", "SYNC"});
    store(TextKey::allNotesOnButton, {"ALL", "NOTES", "ON"});
    store(TextKey::allNotesOffButton, {"ALL", "NOTES", "OFF"});
    store(TextKey::allWhiteButton, {"ALL", "NOTES", "WHITE"});
    store(TextKey::allBlackButton, {"ALL", "NOTES", "BLACK"});
    store(TextKey::bpmGovernorGroup, {"BPM Governor", "TOP", "LANE", "BOTTOM", "LANE"});
    store(TextKey::tailSpeedGroup, {"Tail speed", "FASTER", "SLOWER"});
    store(TextKey::speedDividerGroup, {"Speed divider", "DOUBLE", "NORMAL", "HALF", "QUARTER"});
    // The heading takes the first key, so preset n has its label at `patternGroup` + n.
    store(TextKey::patternGroup,
          {"Patterns", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"});
    // Slider value v has its label at `noteLengthGroup` + 1 + v: the value 2 leads to 10044,
    // "1/16".
    store(TextKey::noteLengthGroup,
          {"Note length", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1/1"});
    // Each row takes 14 keys, so lane 35 starts at 10539 and ends at 10552, just before
    // `bpmBarLive`. The names climb from C, although the lanes run downwards from B.
    for (Lane lane = 0; lane < kLaneCount; ++lane) {
        store(TextKey::noteRow(lane), {"NOTE ", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#",
                                       "A", "A#", "B", "MIDI NOTE "});
    }
    store(TextKey::bpmBarLive, {"BPM "});
    store(TextKey::bpmBarSync, {"BPM "});
    store(TextKey::majorScales,
          {"C:C,D,E,F,G,A,B,C", "D:D,E,F#,G,A,B,C#,D", "E:E,F#,G#,A,B,C#,D#,E",
           "F:F,G,A,Bb,C,D,E,F", "G:G,A,B,C,D,E,F#,G", "A:A,B,C#,D,E,F#,G#,A"});
    store(TextKey::minorScales,
          {"Am: A,B,C,D,E,F,G,A", "Bm:B,C#,D,E,F#,G,A,B", "Cm:C,D,Eb,F,G,Ab,Bb,C",
           "Dm:D,E,F,G,A,Bb,C,D", "Em:E,F#,G,A,B,C,D,E", "Fm:F,G,Ab,Bb,C,Db,Eb,F",
           "Gm:G,A,Bb,C,D,Eb,F,G"});
    store(TextKey::liveModeButton, {"LIVE", "MODE"});
    store(TextKey::nleSyncButton, {"NLE", "SYNC"});
}

}  // namespace tessimorand
