/*
 * Saves and restores the plugin's state as a chunk of 101 floats, 404 bytes, and checks what
 * survives. Value 0 is a marker, a slider's value stands at the slider's own index, and values 65
 * to 100 are the notes of lanes 0 to 35. Restoring has a side effect on playback, so some tests
 * also look at lane positions and messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

using enum abi::Request;

struct SavedState : testing::Test, PlayingRig {
    /// A whole chunk in which no value is its default, and few are in range.
    static std::vector<float> OddChunk() {
        std::vector<float> chunk(101);
        std::iota(chunk.begin(), chunk.end(), 0.5F);
        chunk[0] = -1000;
        return chunk;
    }
};

TEST_F(SavedState, HoldsTheMarkerTheSlidersAndTheNotes) {
    std::vector<float> expected(101);
    expected[0] = -1000;
    // The end is exclusive: this fills 11 to 46, the 36 lane switches.
    std::fill(&expected[11], &expected[47], 1);
    expected[50] = expected[60] = expected[61] = expected[62] = 1;
    expected[51] = 120;
    expected[64] = 2;
    // Filled from the back, so lane 35 at index 100 gets 72 and lane 0 at index 65 gets 107.
    std::iota(expected.rbegin(), expected.rbegin() + 36, 72);
    EXPECT_EQ(host.GetChunk(), expected);
}

TEST_F(SavedState, ComesBackAsReadFromUnalignedBytesWithAnyTail) {
    std::vector<char> bytes(1 + 404 + 10, 'x');
    // Starting one byte in makes the address odd for floats, and the ten bytes behind the 404 must
    // be accepted but not read as values.
    std::memcpy(&bytes[1], OddChunk().data(), 404);
    EXPECT_EQ(host.Dispatch(effSetChunk, 0, 414, &bytes[1]), 414);
    EXPECT_EQ(host.GetChunk(), OddChunk());
}

TEST_F(SavedState, CanBeRestoredFromTheVeryBufferThatWasHandedOut) {
    void* data = nullptr;
    const std::intptr_t length = host.Dispatch(effGetChunk, 0, 0, &data);
    // Moves the slider to 6, so the 2 seen at the end can only come from the buffer.
    host.SetParameter(Parameter::noteLength, 1);
    host.Dispatch(effSetChunk, 0, length, data);
    EXPECT_EQ(sliders[Slider::noteLength], 2);
}

TEST_F(SavedState, AShortChunkRestoresItsWholeValues) {
    std::vector<float> expected = host.GetChunk();
    std::vector<float> chunk = OddChunk();
    std::copy_n(chunk.begin(), 66, expected.begin());
    // 66 values reach just as far as the note of lane 0. The three bytes left over make no whole
    // float and are dropped, and the other 35 notes stay.
    host.Dispatch(effSetChunk, 0, 66 * 4 + 3, chunk.data());
    EXPECT_EQ(host.GetChunk(), expected);
}

TEST_F(SavedState, OnlyTheFirstChunkWithTheMarkerRestartsTheLanes) {
    const std::vector<float> before = host.GetChunk();
    std::vector<float> chunk = OddChunk();
    // Three bytes do not even hold the marker, so nothing may change, though the length is still
    // returned.
    EXPECT_EQ(host.Dispatch(effSetChunk, 0, 3, chunk.data()), 3);
    for (const float marker : {-1000.001F, kNan}) {
        chunk[0] = marker;
        host.SetChunk(chunk);
    }
    EXPECT_EQ(host.GetChunk(), before);
    EXPECT_EQ(engine.lanePosition[0], -799);

    // The marker alone is enough to restart: the position goes from -799 back to -800. After ten
    // frames it is -790, and the second marker leaves it there.
    host.SetChunk({-1000});
    EXPECT_EQ(engine.lanePosition[0], -800);
    host.Process(10);
    host.SetChunk({-1000});
    EXPECT_EQ(engine.lanePosition[0], -790);
}

TEST_F(SavedState, DamagedValuesAreMendedAndFloodNobody) {
    std::vector<float> chunk = host.GetChunk();
    chunk[50] = kNan;
    chunk[60] = kInfinity;
    std::ranges::copy(std::array{200.0F, -3.0F, kNan, kInfinity}, &chunk[65]);
    host.SetChunk(chunk);

    // A pattern or divider that is no finite number becomes 0. Notes are held to 0 to 127: 200 and
    // infinity become 127, -3 and NaN become 0.
    chunk[50] = chunk[60] = 0;
    std::ranges::copy(std::array{127.0F, 0.0F, 0.0F, 127.0F}, &chunk[65]);
    EXPECT_EQ(host.GetChunk(), chunk);
    // The pattern went from 1 to 0, which calls for one sweep and no more.
    EXPECT_EQ(Play(host, 500), Offs(1, 0, 127));
}

TEST(RestoredDivider, PlaysBetweenStandstillAndDoubleSpeedAndIsSavedAsRead) {
    const Messages standstill = {On(799, 107)};
    const Messages doubleSpeed = {On(799, 107), On(24799, 107), On(48799, 107)};
    const std::vector<std::pair<float, Messages>> rows = {
        {-1, standstill}, {3, doubleSpeed}, {3e38F, doubleSpeed}};
    for (const auto& [divider, noteOns] : rows) {
        Rig rig;
        rig.Solo(0);
        rig.host.Start();
        std::vector<float> chunk = rig.host.GetChunk();
        chunk[60] = divider;
        rig.host.SetChunk(chunk);
        EXPECT_EQ(NoteOns(Play(rig.host, 50000)), noteOns) << divider;
        // The divider is limited to 0 to 2 where it is used, not where it is stored: 3 plays with
        // a period of 24000 frames, but the chunk still says 3.
        EXPECT_EQ(rig.engine.speedFactor, noteOns == standstill ? 0 : 2) << divider;
        EXPECT_EQ(rig.host.GetChunk()[60], divider);
    }
}

}  // namespace
}  // namespace tessimorand
