/*
 * Follows the plugin through opening and switching on, the two requests that set up its state.
 * Opening fills the string table and blanks the engine's values, but leaves sliders and loaded
 * images alone. Switching on then takes sample rate and tempo from the host and puts the lanes
 * back at the start of their lead-in.
 */
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

using enum abi::Request;

struct StartUp : testing::Test, Rig {};

TEST_F(StartUp, OpeningRegistersExactlyThePanelsTexts) {
    effect.stringTable[7] = "left over";
    host.Dispatch(effOpen);
    // With 572 keys running from 10000 to 10571 there is no gap, and the stray key 7 must be gone.
    // It also means that the lookups below find existing entries instead of adding new ones.
    ASSERT_EQ(effect.stringTable.size(), 572U);
    EXPECT_EQ(effect.stringTable.begin()->first, 10000);
    EXPECT_EQ(effect.stringTable.rbegin()->first, 10571);
    const StringTable samples = {{10000, "Courier New"}, {10016, "BLACK"},
                                 {10021, "LANE"},        {10040, "10"},
                                 {10048, "1/1"},         {10049, "NOTE "},
                                 {10065, "C#"},          {10552, "MIDI NOTE "},
                                 {10554, "BPM "},        {10561, "Am: A,B,C,D,E,F,G,A"},
                                 {10571, "SYNC"}};
    for (const auto& [key, text] : samples) {
        EXPECT_EQ(effect.stringTable[key], text) << key;
    }
}

TEST_F(StartUp, OpeningBlanksTheValuesButKeepsSlidersAndImages) {
    host.Start();
    host.SetParameter(Parameter::noteLength, 1);
    Play(host, 10);
    Paint();
    host.Dispatch(effOpen);
    EXPECT_EQ(engine.laneNote[0], 0);
    EXPECT_EQ(engine.lanePosition[35], 0);
    EXPECT_EQ(engine.sampleRateSource, 0);
    EXPECT_EQ(engine.allLanesOn, 0);
    EXPECT_EQ(effect.panel.glowPhase, 0);
    EXPECT_EQ(sliders[Slider::noteLength], 6);
    EXPECT_EQ(effect.frameRate, 30);

    // The images were loaded by the first paint, so painting after the opening must not try to
    // load them again.
    pluginModule.attempts = 0;
    Paint();
    EXPECT_EQ(pluginModule.attempts, 0);
}

TEST_F(StartUp, OpeningAgainEndsTheNotesThatSound) {
    host.Start();
    Play(host, 1);
    // Without a preset, nothing refills the lane notes after the opening has blanked them.
    host.SetParameter(Parameter::pattern, 0);
    ASSERT_EQ(NoteOns(Play(host, 999)).size(), 36U);
    // Opening twice checks that the second call does not forget the notes the first still has to
    // end.
    host.Dispatch(effOpen);
    host.Dispatch(effOpen);
    // The lanes no longer know their notes and send 36 ends for note 0. It is the sweep over 0 to
    // 127 that silences what really sounds, long before the regular ends.
    EXPECT_EQ(Play(host, 10), Messages(36, Off(1000, 0)) + Offs(1000, 0, 127));
}

TEST_F(StartUp, SwitchingOnTakesTheHostsValuesAndStartsAfresh) {
    host.Dispatch(effOpen);
    host.SetTime(97, 0);
    host.Dispatch(effMainsChanged, 0, 1);
    EXPECT_EQ(host.midiRequests, 1);
    EXPECT_EQ(engine.sampleRate, 44100) << "while the host has given none";
    EXPECT_EQ(engine.hostTempo, 97);

    // Moves the slider to 480, so that the 120 at the end shows that switching on has reset it.
    host.SetParameter(Parameter::manualBpm, 1);
    host.Dispatch(effSetSampleRate, 0, 0, nullptr, 88200);
    Play(host, 10);
    EXPECT_EQ(engine.sampleRate, 44100) << "a new rate waits for the next switch-on";

    // From here on the host reports no time, so the 97 can only be the value remembered from
    // before.
    host.time.reset();
    host.Dispatch(effMainsChanged, 0, 0);
    host.Dispatch(effMainsChanged, 0, 1);
    EXPECT_EQ(engine.sampleRate, 88200);
    EXPECT_EQ(engine.hostTempo, 97) << "kept when the host gives no time";
    EXPECT_EQ(engine.tempoBpm, 120);
    EXPECT_EQ(engine.tempoBpmDouble, 240);
    EXPECT_EQ(engine.lanePosition[35], -800);
    EXPECT_EQ(sliders[Slider::manualBpm], 120);
}

}  // namespace
}  // namespace tessimorand
