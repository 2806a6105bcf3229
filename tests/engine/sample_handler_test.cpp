/*
 * Plays lanes frame by frame and compares the exact messages and their frame numbers. A lane waits
 * through a lead-in of 800 frames, so a start at frame 0 puts its first hit at frame 799, and at
 * 120 bpm the top lane then repeats once a second. Most tests keep just that lane on to make the
 * arithmetic plain. The last two compare whole performances across block sizes, since the way a
 * host cuts up time must not be heard.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/support/performance.h"
#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct Lanes : testing::Test, Rig {
    /// Starts with only the top lane on, and plays frame 0.
    void StartSolo(float sampleRate = 48000) {
        Solo(0);
        host.Start(sampleRate);
        host.Process(1);
    }
};

TEST_F(Lanes, StartTogetherAfterSilencingEverythingThenDriftApart) {
    host.Start();
    Messages expected = Offs(0, 107, 72) + Offs(0, 0, 127);
    for (int note = 107; note >= 72; --note) {
        expected.push_back(On(799, note));
    }
    // The periods of lanes 35 and 34 are 41890.9 and 42043.8 frames.
    expected = expected + Offs(6799, 107, 72) + Messages{On(42690, 72), On(42843, 73)};
    EXPECT_EQ(Play(host, 42900), expected);
}

TEST_F(Lanes, ANoteLengthIsRoundedUpToWholeFrames) {
    host.SetParameter(Parameter::noteLength, 0);
    StartSolo(4000);  // Where the length comes out a hair above 125.
    // The period is 4000 frames and the shortest note 1/32 of it. A hair above 125 counts as 126,
    // so the end is at 799 + 126 = 925.
    EXPECT_EQ(Play(host, 1000), (Messages{On(799, 107), Off(925, 107)}));
}

TEST_F(Lanes, AHitIsLostWhileTheNoteSoundsAndInTheFrameInWhichItEnds) {
    host.SetParameter(Parameter::noteLength, 1);  // Two periods.
    StartSolo();
    // The note lasts 96000 frames. The hit at 48799 finds it sounding, the one at 96799 meets its
    // end, and the one at 144799 is the first to be heard again.
    EXPECT_EQ(Play(host, 150000), (Messages{On(799, 107), Off(96799, 107), On(144799, 107)}));
}

TEST_F(Lanes, SwitchingALaneOffLetsItsNoteRunOut) {
    StartSolo();
    Play(host, 1000);
    host.SetParameter(Parameter::firstLane, 0);
    EXPECT_EQ(Play(host, 60000), Messages{Off(6799, 107)});
}

TEST_F(Lanes, TheNoteThatEndsIsTheNoteThatBegan) {
    // Pattern 0 writes no preset, so the notes restored below stay in place.
    host.SetParameter(Parameter::pattern, 0);
    StartSolo();
    std::vector<float> chunk = host.GetChunk();
    const auto restoreNote = [&](float note) {
        chunk[65] = note;
        host.SetChunk(chunk);
    };
    // The first chunk restarts the lane at frame 1, which moves the hit from 799 to 800.
    restoreNote(60);
    EXPECT_EQ(Play(host, 999), Messages{On(800, 60)});
    restoreNote(61);
    EXPECT_EQ(Play(host, 49000), (Messages{Off(6800, 60), On(48800, 61)}));

    // Note 61 has been sounding since 48800. The stop must end that one, not the 62 just restored;
    // the 35 lanes that never played report note 0.
    restoreNote(62);
    host.SetTime(120, 0);
    EXPECT_EQ(Play(host, 1),
              Offs(50000, 107, 72) + Messages{Off(50000, 61)} + Messages(35, Off(50000, 0)));
}

TEST(Lane, WithoutARateOrASpeedOnlyTheLeadInEndsAndSendsNoNoteOn) {
    struct Row {
        float sampleRate;
        double tempo;
        double divider;
    };
    for (const Row& row : {Row{0, 120, 1}, Row{kNan, 120, 1}, Row{-48000, 120, 1}, Row{48000, 0, 1},
                           Row{48000, kNan, 1}, Row{48000, 0, -1}, Row{48000, -0.0, 1}}) {
        Rig rig;
        rig.Solo(0);
        rig.sliders[Slider::speedDivider] = row.divider;
        rig.host.SetTime(row.tempo, abi::kVstTransportPlaying);
        rig.host.Start(row.sampleRate);
        rig.host.Process(1);
        EXPECT_EQ(Play(rig.host, 2000), Messages{Off(799, 107)})
            << row.sampleRate << " Hz, " << row.tempo << " bpm";
    }
}

TEST_F(Lanes, ANegativePeriodFiresInEveryFrameThatFindsTheLaneIdle) {
    StartSolo();
    host.SetTime(-120, abi::kVstTransportPlaying);
    // The note still lasts 6000 frames. The frame of its end, 6001, loses its hit as usual, so the
    // next note begins at 6002.
    EXPECT_EQ(Play(host, 7000), (Messages{On(1, 107), Off(6001, 107), On(6002, 107)}));
}

TEST_F(Lanes, APatternChangeInMidBlockSweepsInTheNextFrame) {
    StartSolo();
    Messages sweep;
    // The callback runs inside the process call, so the slider changes while the block is under
    // way: the note-on at 799 sets it and the sweep follows at 800.
    host.onEvent = [&](const ReceivedEvent& received) {
        if (received.IsNoteOn()) {
            sliders[Slider::patternSelect] = 2;
        } else {
            sweep.push_back(Off(received.frame, received.Note()));
        }
    };
    host.Process(2000);
    EXPECT_EQ(sweep, Offs(800, 0, 127));
}

// A block of one frame skips nothing, so it is the check on all larger ones.
TEST(QuietFrames, SkippingThemChangesNoMessageAndNoFrame) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        const auto play = [seed](int blockSize) {
            // Seeding afresh in each call gives both block sizes the same choices. Changes are
            // made between scenes of 500 frames, so they land on the same frame either way.
            std::mt19937 random(seed);
            Rig rig;
            rig.host.Start(static_cast<float>(1 + random() % 600));
            Messages messages;
            for (int scene = 0; scene < 8; ++scene) {
                // The tempo runs from -60 to 390 bpm in steps of 30, so standstill and negative
                // periods are covered too.
                rig.host.SetTime(static_cast<double>(random() % 16) * 30 - 60,
                                 random() % 5 == 0 ? 0 : abi::kVstTransportPlaying);
                const int parameter = Parameter::pattern + static_cast<int>(random() % 7);
                rig.host.SetParameter(parameter, static_cast<float>(random() % 7) / 6);
                messages = messages + Play(rig.host, 500, blockSize);
            }
            return messages;
        };
        ASSERT_EQ(play(97), play(1)) << "seed " << seed;
    }
}

TEST(Performance, IsTheSameInBlocksOfAnySize) {
    for (const int blockSize : {1, 512, 100000}) {
        Rig rig;
        EXPECT_EQ(PlayPerformance(rig.host, blockSize), kPerformanceDigest) << blockSize;
    }
}

}  // namespace
}  // namespace tessimorand
