/*
 * Drives the plug-in as a host would, through the function pointers and numbers of its record, and
 * checks answers, texts and sent MIDI. Each fixture test gets a new instance on fake clock, module
 * and editor, and reaches behind the record through the references that Rig offers. An instance
 * begins neither opened nor started, so tests that need a running sequencer call Start first.
 * Where a request must have no effect, the saved state from before and after is compared as a
 * chunk of floats.
 */
#include "runtime/plugin_adapter.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

using enum abi::Request;

struct Adapter : testing::Test, Rig {
    /// The buffer is on the heap and of the very size, so the sanitizer sees any overrun.
    std::string Text(abi::Request request, std::size_t size, int index = 0) {
        // Filled with '?' and not with zeros, so the conversion to a string ends at a terminator
        // that the plug-in wrote. A request that wrote none would send the read past the heap
        // block.
        std::vector<char> buffer(size, '?');
        host.Dispatch(request, index, 0, buffer.data());
        return buffer.data();
    }

    // Taken by value, so that data() yields the writable pointer that a request carries.
    std::intptr_t CanDo(std::string question) {
        return host.Dispatch(effCanDo, 0, 0, question.data());
    }
};

TEST_F(Adapter, DescribesAnInstrumentWithAnEditor) {
    const abi::PluginRecord& record = host.Record();
    EXPECT_EQ(record.magic, 0x56737450);
    EXPECT_EQ(record.flags, 0x1131);
    EXPECT_EQ((std::array{record.programCount, record.parameterCount, record.inputCount,
                          record.outputCount, record.uniqueIdentifier, record.recordVersion}),
              (std::array{1, 46, 2, 2, 6248, 1}));
    EXPECT_NE(record.processAccumulating, nullptr);
    EXPECT_NE(record.processAccumulating, record.processFloats);
    EXPECT_EQ(host.Dispatch(effGetPlugCategory), 2);
    EXPECT_EQ(host.Dispatch(effGetVendorVersion), 1000);
    EXPECT_EQ(host.Dispatch(effGetVstVersion), 2400);

    abi::EditorRect* rect = nullptr;
    // An assertion, because the next lines read through `rect`, which stays null if the request
    // fails.
    ASSERT_EQ(host.Dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ((std::array<int, 4>{rect->top, rect->left, rect->bottom, rect->right}),
              (std::array{0, 0, 821, 816}));
}

TEST_F(Adapter, CutsEachTextToTheHostsBuffer) {
    // One byte of each buffer goes to the terminator: 32 bytes leave 31 characters, 24 leave 23,
    // and 8 leave 7.
    EXPECT_EQ(Text(effGetEffectName, 32), "QUARNSETH - Zandertoft Tessimor");
    EXPECT_EQ(Text(effGetProductString, 64), "QUARNSETH - Zandertoft Tessimorand - 20240219");
    EXPECT_EQ(Text(effGetVendorString, 64), "QUARNSETH");
    EXPECT_EQ(Text(effGetProgramName, 24), "QUARNSETH - Zandertoft ");
    EXPECT_EQ(Text(effGetParamName, 8, Parameter::liveMode), "LIVE pl");
    EXPECT_EQ(Text(effGetParamName, 8, Parameter::firstLane + 35), "46");
    EXPECT_EQ(Text(effGetParamLabel, 8, Parameter::speed), "");
    EXPECT_EQ(Text(effGetParamDisplay, 8, Parameter::manualBpm), "120.00");
    // Written straight into the slider array. In full the text would be "-123456.50", ten
    // characters, of which seven fit.
    sliders[Slider::manualBpm] = -123456.5;
    EXPECT_EQ(Text(effGetParamDisplay, 8, Parameter::manualBpm), "-123456");

    // No terminator lies within these 24 bytes, so a copy that waits for one would overrun the
    // block. What is kept is 23 characters and a terminator.
    std::vector<char> unterminated(24, 'x');
    host.Dispatch(effSetProgramName, 0, 0, unterminated.data());
    EXPECT_EQ(Text(effGetProgramNameIndexed, 24), std::string(23, 'x'));
}

TEST_F(Adapter, SaysThatItSendsMidi) {
    for (const char* question : {"sendVstEvents", "sendVstMidiEvent", "receiveVstMidiEvent"}) {
        EXPECT_EQ(CanDo(question), 1) << question;
    }
    // The whole question has to match: "sendVstEventsNow" begins with a known one and is still
    // denied. An empty question gets -1, whereas a null pointer gets 0.
    for (const char* question : {"receiveVstEvents", "sendVstEventsNow", "bypass", ""}) {
        EXPECT_EQ(CanDo(question), -1) << question;
    }
}

TEST(Entry, GivesNoRecordToAHostWithoutAVersion) {
    // Answers 0 to every call, the question for the version included. The second callback in the
    // loop is null.
    const abi::HostCallback mute = [](abi::PluginRecord*, abi::HostCall, std::int32_t,
                                      std::intptr_t, void*, float) -> std::intptr_t { return 0; };
    for (const abi::HostCallback callback : {mute, abi::HostCallback{}}) {
        EXPECT_EQ(PluginAdapter::CreateAdapter(callback, std::make_unique<SequencerEffect>(), {}),
                  nullptr);
    }
}

TEST_F(Adapter, AParameterThatDoesNotExistIsEmptyAndIgnoresWrites) {
    const std::vector<float> before = host.GetChunk();
    // The neighbours of the valid range 0 to 45, and the extremes, where adding to or subtracting
    // from the index could overflow.
    for (const int index : {-1, 46, INT32_MAX, INT32_MIN}) {
        host.SetParameter(index, 1);
        EXPECT_EQ(host.GetParameter(index), 0);
        EXPECT_EQ(Text(effGetParamName, 8, index) + Text(effGetParamDisplay, 8, index), "");
        EXPECT_EQ(host.Dispatch(effCanBeAutomated, index), 0);
    }
    EXPECT_EQ(host.GetChunk(), before);
    EXPECT_EQ(host.Dispatch(effCanBeAutomated, 45), 1);
}

TEST_F(Adapter, NullPointersNegativeLengthsAndUnknownRequestsChangeNothing) {
    // Without a start the comparison at the end would prove little, since a block that slipped
    // through might leave the state alone anyway.
    host.Start();
    const std::vector<float> before = host.GetChunk();
    for (const abi::Request request :
         {effSetProgramName, effGetProgramName, effGetParamLabel, effGetParamDisplay,
          effGetParamName, effEditGetRect, effEditOpen, effGetChunk, effSetChunk, effProcessEvents,
          effGetProgramNameIndexed, effGetEffectName, effGetVendorString, effGetProductString,
          effCanDo, abi::Request{9}, abi::Request{-1}, abi::Request{1000}}) {
        // The value 404 serves as a plausible length for requests that take one, so the null
        // pointer alone has to stop them.
        EXPECT_EQ(host.Dispatch(request, 0, 404, nullptr), 0) << static_cast<int>(request);
    }
    // These are 8 bytes of valid floats, announced as -8. Read as unsigned, that length would be
    // enormous.
    std::array otherState = {-1000.0F, 1.0F};
    host.Dispatch(effSetChunk, 0, -8, otherState.data());

    abi::PluginRecord& record = host.Record();
    float sample = 1;
    std::array<float*, 2> both = {&sample, &sample};
    std::array<float*, 2> one = {&sample, nullptr};
    // Each of the next four calls spoils one argument: the frame count, the input array, the
    // second output channel, and the record.
    record.processFloats(&record, both.data(), both.data(), -1);
    record.processFloats(&record, nullptr, both.data(), 1);
    record.processFloats(&record, both.data(), one.data(), 1);
    record.processFloats(nullptr, both.data(), both.data(), 1);
    // Nothing is wrong with these arguments. The accumulating entry exists, but it leaves the
    // sequencer's state as it was.
    record.processAccumulating(&record, both.data(), both.data(), 1);
    record.setParameter(nullptr, 0, 1);
    EXPECT_EQ(record.getParameter(nullptr, 1), 0);
    EXPECT_EQ(record.dispatch(nullptr, effGetVstVersion, 0, 0, nullptr, 0), 0);

    EXPECT_EQ(host.GetChunk(), before);  // A block would have written the pattern's notes.
}

TEST_F(Adapter, AnEmptyBlockRunsOnlyTheBlockHandler) {
    host.Start();
    // Play calls Process once even for 0 frames. The empty list shows that no frame ran, and the
    // lane's note and position show that the block handler did.
    EXPECT_EQ(Play(host, 0), Messages{});
    EXPECT_EQ(engine.laneNote[0], 107);
    EXPECT_EQ(engine.lanePosition[0], -800);
}

TEST_F(Adapter, ProcessingBeforeOpenPlaysNoNote) {
    // First 36 note-offs from 107 down to 72, then 128 from 0 up to 127, all in frame 0. The
    // comparison covers their order, too.
    EXPECT_EQ(Play(host, 2000), Offs(0, 107, 72) + Offs(0, 0, 127));
}

TEST_F(Adapter, PacesRepaintsFromIdleCalls) {
    // Moves the fake clock, makes one idle call, and answers the repaints requested since the last
    // look, setting the counter back to 0.
    const auto repaintsAfter = [this](double milliseconds) {
        clock.milliseconds += milliseconds;
        host.Dispatch(effEditIdle);
        return std::exchange(editor.repaintRequests, 0);
    };
    EXPECT_EQ(repaintsAfter(1000), 0) << "the frame rate starts at 0";
    View().SetMousePosition(1, 1);
    EXPECT_EQ(repaintsAfter(0), 1);
    // Time counts from the last repaint: 33 ms is too soon, 34 ms is enough, and 1 ms after that
    // is too soon again.
    EXPECT_EQ(repaintsAfter(33), 0);
    EXPECT_EQ(repaintsAfter(1), 1);
    EXPECT_EQ(repaintsAfter(1), 0);
    host.Dispatch(effOpen);
    EXPECT_EQ(repaintsAfter(0), 1) << "an open forgets the last repaint";
}

TEST_F(Adapter, NoExceptionLeavesAPaint) {
    host.Start();
    RecordingDrawContext failing;
    // The context stores a mark before it calls this hook, so the first mark stays in the list
    // although the paint ends there.
    failing.onMark = [](const std::string&) { throw std::bad_alloc(); };
    View().DrawEffect(failing);
    // If the effect still held the context, this fill would add a second mark.
    effect.FillRect(0, 0, 1, 1);
    EXPECT_EQ(failing.marks.size(), 1U) << "the context is let go all the same";
}

}  // namespace
}  // namespace tessimorand
