/*
 * Checks what the engine works out at the start of a block from the sliders, the host's tempo and
 * its transport, and how that moves the notes. Many tests call Process(0), which runs this work
 * without any audio, and read the engine's values directly. The others play frames and compare the
 * messages, whose frame numbers run on from one Play to the next. At 120 bpm and the rig's sample
 * rate, a lane with rate 1 has a period of 48000 frames.
 */
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

constexpr int kStopped = 0;
constexpr int kPlaying = abi::kVstTransportPlaying;
constexpr int kRecording = abi::kVstTransportRecording;

struct Block : testing::Test, PlayingRig {};

TEST_F(Block, LaneRatesFollowGovernorAndTail) {
    struct Row {
        double tail;
        double governor;
        std::array<double, 3> rates;  ///< Of lanes 0, 1 and 35.
    };
    // The governor lane has rate 1, and each lane away from it adds 0.5 / 120 with tail 1, or
    // takes off 0.7 / 120 with tail 0. Lane 35 thus gets 1 + 35 / 240 = 1.1458333. Governor 0
    // counts from lane 35 instead, and the last row shows that values other than 1 act like 0.
    for (const Row& row :
         {Row{1, 1, {1, 1.0041667, 1.1458333}}, Row{1, 0, {1.1458333, 1.1416667, 1}},
          Row{0, 1, {1, 0.9941667, 0.7958333}}, Row{0, 0, {0.7958333, 0.8016667, 1}},
          Row{0.5, 7, {0.7958333, 0.8016667, 1}}}) {
        sliders[Slider::tailSpeed] = row.tail;
        sliders[Slider::governorLane] = row.governor;
        host.Process(0);
        EXPECT_NEAR(engine.laneRate[0], row.rates[0], 1e-7);
        EXPECT_NEAR(engine.laneRate[1], row.rates[1], 1e-7);
        EXPECT_NEAR(engine.laneRate[35], row.rates[2], 1e-7);
    }
}

TEST_F(Block, NoteLengthsIgnoreTheTempoAndValuesOffTheGrid) {
    host.SetTime(77, kPlaying);
    // Choice n gives 1500 * 2^n frames. A value between choices or beyond them keeps the last
    // length, which is why 2.5 follows 3. 5.999991 is close enough to count as 6.
    const std::vector<std::pair<double, double>> inTurn = {
        {0, 1500},  {1, 3000},  {2, 6000},         {3, 12000}, {2.5, 12000},
        {4, 24000}, {5, 48000}, {5.999991, 96000}, {7, 96000}};
    for (const auto& [choice, frames] : inTurn) {
        sliders[Slider::noteLength] = choice;
        host.Process(0);
        EXPECT_NEAR(engine.noteLengthSamples, frames, 1e-6) << choice;
    }
}

TEST_F(Block, SyncModeFollowsTheHostsTempoTimesTheDivider) {
    Solo(0);
    host.SetTime(150, kPlaying | kRecording);
    host.SetParameter(Parameter::speed, 1);
    // The top of the speed range doubles the host's 150 bpm to 300, so the period is 48000 * 120 /
    // 300 = 19200 frames.
    EXPECT_EQ(NoteOns(Play(host, 40000)), (Messages{On(799, 107), On(19999, 107), On(39199, 107)}));
}

TEST(LiveMode, CountsAgainstTheHostsSampleRateAndIgnoresItsTransport) {
    Rig rig;
    rig.Solo(0);
    rig.host.SetParameter(Parameter::liveMode, 1);
    rig.host.SetTime(60, kStopped);
    rig.host.Start();
    // Had the host's 60 bpm been used, the second note would come a further 48000 frames later.
    EXPECT_EQ(NoteOns(Play(rig.host, 50000)), (Messages{On(799, 107), On(48799, 107)}));
}

TEST(LiveMode, PlaysInAHostThatGivesNoTempoOnceTheBarIsSet) {
    for (const bool givesTime : {false, true}) {
        SCOPED_TRACE(givesTime ? "a tempo of 0" : "no time information");
        Rig rig;
        rig.Solo(35);  // Its period depends most on the rate step: 41890.9 frames at 1/240.
        rig.host.SetTime(0, kStopped);
        if (!givesTime) {
            rig.host.time.reset();
        }
        rig.host.Start();
        rig.host.Process(100);
        EXPECT_EQ(rig.engine.laneRate[35], 0) << "sync mode has no tempo to follow";

        rig.host.SetParameter(Parameter::liveMode, 1);
        EXPECT_EQ(Play(rig.host, 100), Messages{});
        EXPECT_EQ(rig.engine.tempoBpm, 0);

        rig.Click(249, 610, MouseBit::right);  // 120 bpm
        // The 100 frames played at tempo 0 moved nothing, so the first period starts there: 100 +
        // 41890.9 falls in frame 41990, and one more period in 83881.
        EXPECT_EQ(NoteOns(Play(rig.host, 90000)), (Messages{On(41990, 72), On(83881, 72)}));
    }
}

TEST_F(Block, LiveModeKeepsTheRateStepOfTheLastSyncBlock) {
    host.SetTime(100, kPlaying);
    host.Process(0);
    host.SetParameter(Parameter::liveMode, 1);
    host.SetTime(60, kPlaying);
    host.Process(0);
    EXPECT_EQ(engine.tempoBpm, 100);

    engine.tempoBpm = 240;
    host.Process(0);
    EXPECT_EQ(engine.speedFactor, 2);
    // The step is still 0.5 / 100 from the sync block at 100 bpm; only the speed factor follows
    // the new tempo, as 240 / 120.
    EXPECT_DOUBLE_EQ(engine.laneRate[1], 1.005);
}

TEST_F(Block, AStopFlushesOnceAndRecordingAloneInEveryBlock) {
    // A flush sends the note-offs of all 36 lanes, 107 down to 72, twice over.
    const auto flush = [](int frame) { return Offs(frame, 107, 72) + Offs(frame, 107, 72); };
    host.SetTime(120, kStopped);
    EXPECT_EQ(Play(host, 300, 100), flush(1));
    host.SetTime(120, kRecording);
    // Recording without the playing flag is not playing, yet it is not treated as a plain stop
    // either: both blocks flush, where the three stopped blocks above flushed once.
    EXPECT_EQ(Play(host, 200, 100), flush(301) + flush(401));
    host.SetTime(120, kPlaying);
    EXPECT_EQ(Play(host, 100), Messages{});
    host.time.reset();
    EXPECT_EQ(Play(host, 200, 100), flush(601)) << "no time information counts as stopped";
}

TEST_F(Block, AfterAStopTheFirstNoteComesAfterAWholePeriodAndHasItsWholeLength) {
    Solo(0);
    Play(host, 4999);  // Stops in mid-note.
    host.SetTime(120, kStopped);
    Play(host, 5000);
    host.SetTime(120, kPlaying);
    // The stop came at frame 4999 and play resumes at 9999, so the note is due at 9999 + 48000 =
    // 57999 and ends 6000 frames later. Nothing of the interrupted note or period is carried over.
    EXPECT_EQ(Play(host, 60000), (Messages{On(57999, 107), Off(63999, 107)}));
}

TEST_F(Block, TheDiscResetRestartsTheLanesAndLetsNotesRunOut) {
    Solo(0);
    Play(host, 999);
    host.SetParameter(Parameter::resetDiscs, 1);
    // The note begun at 799 keeps its 6000 frames and ends at 6799, while the lane counts a new
    // period from the reset at 999.
    EXPECT_EQ(Play(host, 49000), (Messages{Off(6799, 107), On(48999, 107)}));
    EXPECT_EQ(host.GetParameter(Parameter::resetDiscs), 0);
}

TEST_F(Block, TheHostsDisplayIsRefreshedOnRequestFourTimesASecondAtMost) {
    const auto updatesAfter = [this](double seconds) {
        clock.seconds += seconds;
        host.Process(0);
        return std::exchange(host.displayUpdates, 0);
    };
    engine.refreshHostDisplay = 1;
    // The wait has to be longer than 0.25 seconds, not equal to it. Until then the request stays
    // set, so the next block can still pass it on.
    EXPECT_EQ(updatesAfter(0.25), 0);
    EXPECT_EQ(updatesAfter(0.000001), 1);
    EXPECT_EQ(updatesAfter(1), 0) << "the request has been passed on";
    engine.refreshHostDisplay = 1;
    EXPECT_EQ(updatesAfter(0.2), 0) << "a check without a request also restarts the wait";
    EXPECT_EQ(updatesAfter(0.1), 1);
}

}  // namespace
}  // namespace tessimorand
