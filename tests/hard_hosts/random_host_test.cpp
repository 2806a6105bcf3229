// A host that does anything in any order. Each seed is one instance's life of 1000 steps.
//
// RANDOM_HOST_SEED sets the first seed, and RANDOM_HOST_STEPS the length of the whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/support/rig.h"

// AddressSanitizer's allocator calls these hooks, for `new` as for `malloc`.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));

namespace tessimorand {
namespace {

using enum abi::Request;

constexpr int kStepsPerSeed = 1000;
constexpr int kLargestBlock = 4096;

// Volatile, so that both reads around a process call really go to memory and see what the hooks
// counted in between.
volatile int heapCalls = 0;

void CountHeapCall() {
    heapCalls = heapCalls + 1;
}

// Aborts instead of using a test expectation, because this runs in a child process that is judged
// by its exit code: a mere failed expectation would still end in exit(0).
void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Does not hold: %s\n", what);
        std::abort();
    }
}

// One plugin instance with its host, and a random generator that makes all the choices, so that a
// seed repeats a life exactly. It keeps its own record of sounding notes, built from the events
// received, to check the plugin's promises against.
class RandomHost : Rig {
public:
    explicit RandomHost(int seed) : random(seed) {
        // Makes room for the largest block up front, so that the host's own buffers do not show up
        // in the heap count.
        host.Reserve(kLargestBlock);
        // Runs within the counted process call, so it must not use the heap itself.
        host.onEvent = [this](const ReceivedEvent& received) {
            Require(processing, "events are sent from process calls only");
            Require(IsWellFormed(received.event), "every event is well formed");
            sounding[received.Note()] = received.IsNoteOn();
        };
    }

    void Step() {
        // The more often a step is listed, the more often it is taken.
        using Self = RandomHost;
        (this->*OneOf({&Self::ProcessBlock, &Self::ProcessBlock, &Self::ProcessBlock,
                       &Self::ProcessBlock, &Self::ProcessBlock, &Self::SetParameter,
                       &Self::SetParameter, &Self::MoveTransport, &Self::SendRequest,
                       &Self::RestoreChunk, &Self::ReadText, &Self::UseEditor}))();
    }

private:
    // Gives 0 to limit - 1; the limit must be positive.
    int Below(int limit) { return static_cast<int>(random() % limit); }

    template <typename T>
    T OneOf(std::initializer_list<T> choices) {
        // The choices have all been worked out, from left to right, before one is picked. A call
        // therefore uses up the random numbers of the choices it discards as well.
        return choices.begin()[random() % choices.size()];
    }

    float AnyFloat() {
        // Any pattern of 32 bits can come up, including NaNs and numbers too small to be normal.
        const auto anyBits = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        return OneOf({0.0F, -1.0F, 11.0F, kNan, kInfinity, -kInfinity, 3e38F, 1e-40F, anyBits,
                      static_cast<float>(Below(128))});
    }

    void ProcessBlock() {
        // The upper limit is included, so blocks reach exactly the 4096 frames reserved. Empty
        // blocks are allowed too.
        const int frames = OneOf({0, 1, Below(64), Below(512), Below(kLargestBlock + 1)});
        const int heapCallsBefore = heapCalls;
        processing = true;
        const bool silent =
            Below(2) == 0 ? host.Process<float>(frames) : host.Process<double>(frames);
        processing = false;
        Require(silent, "the outputs are silent");
        Require(heapCalls == heapCallsBefore, "a process call leaves the heap alone");

        // A host that gives no time counts as stopped, and so does one that reports recording
        // alone. Empty blocks are left out, as they have no frame in which a note could end.
        const bool playing = host.time && (host.time->flags & abi::kVstTransportPlaying) != 0;
        if (frames > 0 && !playing && host.GetParameter(Parameter::liveMode) == 0) {
            Require(sounding.none(), "after a stop in sync mode no note sounds");
        }
    }

    void SetParameter() {
        // The last choice runs from -2 to count + 1, two beyond either end, and even there reading
        // the parameter back must give a finite number.
        const int index = OneOf({Parameter::liveMode, Parameter::pattern,
                                 Parameter::allNotes + Below(9), Below(Parameter::count + 4) - 2});
        host.SetParameter(index, OneOf({0.0F, static_cast<float>(Below(101)) / 100, AnyFloat()}));
        Require(std::isfinite(host.GetParameter(index)), "a parameter is a number");
    }

    void MoveTransport() {
        constexpr int kPlaying = abi::kVstTransportPlaying;
        constexpr int kRecording = abi::kVstTransportRecording;
        const auto odd = OneOf<double>({1e308, 1e-308, -120, AnyFloat()});
        host.SetTime(OneOf<double>({120, 20.0 + Below(980), 20.0 + Below(980), odd}),
                     OneOf({0, kPlaying, kPlaying, kPlaying, kRecording, kPlaying | kRecording}));
        // The time stays missing until the next transport step sets it again.
        if (Below(20) == 0) {
            host.time.reset();
        }
    }

    void SendRequest() {
        // Low rates make for many notes in few frames.
        const float rate = OneOf({48000.0F, 500.0F, 2000.0F, 8000.0F, AnyFloat()});
        // The last choice covers the numbers -5 to 84, known requests or not, with a null pointer
        // for data. Closing is held back because the instance has to last for the steps that
        // follow.
        const abi::Request request = OneOf({effOpen, effMainsChanged, effMainsChanged,
                                            effSetSampleRate, abi::Request{Below(90) - 5}});
        if (request != effClose) {
            host.Dispatch(request, Below(50), OneOf({0, 1, 1, 1, -1, 512}), nullptr, rate);
        }
    }

    void RestoreChunk() {
        std::vector<float> chunk = host.GetChunk();
        Require(chunk.size() == 101, "a chunk has 101 values");
        if (Below(2) == 0) {
            // Keeps the present state and restores an older one, which may itself have been
            // damaged in an earlier step.
            std::swap(chunk, savedChunk);
        }
        for (int damage = OneOf({0, 1, 5, 100}); damage > 0; --damage) {
            // Places can repeat, so even 100 rounds may leave some values whole.
            chunk[Below(101)] = AnyFloat();
        }
        const int length = OneOf({404, 404, Below(500)});
        // The copy is exactly as long as announced, so a read past the end leaves the allocation.
        // Up to 404 bytes come from the chunk, and a longer copy ends in zeros.
        std::vector<char> bytes(length);
        std::copy_n(reinterpret_cast<const char*>(chunk.data()), std::min(length, 404),
                    bytes.data());
        host.Dispatch(effSetChunk, 0, length, bytes.data());
    }

    void ReadText() {
        const auto [request, size] =
            OneOf<std::pair<abi::Request, int>>({{effGetParamName, 8},
                                                 {effGetParamLabel, 8},
                                                 {effGetParamDisplay, 8},
                                                 {effGetProgramName, 24},
                                                 {effGetEffectName, 32},
                                                 {effGetVendorString, 64},
                                                 {effGetProductString, 64}});
        std::vector<char> buffer(size, '?');  // The sanitizer watches what lies beyond.
        host.Dispatch(request, Below(Parameter::count + 4) - 2, 0, buffer.data());
        // The buffer was filled with question marks, so exactly one zero means that the text was
        // written, ends in time and is not padded with zeros.
        Require(std::ranges::count(buffer, '\0') == 1, "a text ends within its buffer");
    }

    void UseEditor() {
        // Both clocks advance by the same tenth of a second, so they never disagree.
        clock.seconds += 0.1;
        clock.milliseconds += 100;
        host.Dispatch(OneOf({effEditIdle, effEditIdle, effEditClose}));
        // Points reach about 50 pixels beyond the panel on each side.
        const int x = Below(panelWidth + 100) - 50;
        const int y = Below(panelHeight + 100) - 50;
        const Texts marks = Press(x, y, OneOf({0, 1, 1, 1, 2, Below(128)}));
        Require(Containing(marks, "nan").empty() && Containing(marks, "inf").empty(),
                "only numbers are drawn");
    }

    std::mt19937 random;
    std::vector<float> savedChunk = host.GetChunk();
    std::bitset<128> sounding;
    bool processing = false;
};

[[noreturn]] void LiveOneLife(int seed) {
    // Installed before the host is made, in the child process, so its first allocations are
    // counted.
    __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { CountHeapCall(); },
        [](const volatile void*) { CountHeapCall(); });
    {
        RandomHost host(seed);
        // Without this check, hooks that never fire would let the heap rule in ProcessBlock pass
        // unnoticed.
        Require(heapCalls > 0, "the hooks see the heap");
        for (int step = 0; step < kStepsPerSeed; ++step) {
            host.Step();
        }
    }
    // Exiting does not destroy local objects, so the block above ends first and the host's
    // destructor is part of the life.
    std::exit(0);
}

int FromEnvironment(const char* name, int otherwise) {
    const char* const text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : otherwise;
}

// Each life has a process of its own, so the seed is printed however it ends.
TEST(RandomHostDeathTest, BreaksNoRule) {
    const int firstSeed = FromEnvironment("RANDOM_HOST_SEED", 1);
    // Rounds up to whole lives: 30000 steps make 30, and 30001 make 31.
    const int lives = (FromEnvironment("RANDOM_HOST_STEPS", 30000) - 1) / kStepsPerSeed + 1;
    for (int seed = firstSeed; seed < firstSeed + lives; ++seed) {
        // The empty pattern accepts any error output, so the exit code alone decides. The first
        // life that fails ends the test.
        ASSERT_EXIT(LiveOneLife(seed), testing::ExitedWithCode(0), "")
            << "RANDOM_HOST_SEED=" << seed;
    }
}

}  // namespace
}  // namespace tessimorand
