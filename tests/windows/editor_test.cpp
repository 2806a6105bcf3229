// The DLL's real window: its pixels, its mouse messages, and what they do to the music.
#include <gtest/gtest.h>

#include <array>

#include "tests/support/messages.h"
#include "tests/windows/plugin_files.h"
#include "tools/windows_host.h"

namespace tessimorand {
namespace {

using enum abi::Request;

// Loads the DLL, starts it, plays frame 0 and only then opens the editor. The members' order
// matters: they are destroyed in reverse, so the host goes before the window and the library that
// it uses.
struct RealEditor : testing::Test {
    RealEditor() {
        host.Start();
        host.Process(1);
        window.OpenEditor(host);
    }

    /// Sends a mouse message and lets one paint see it.
    void Mouse(UINT message, WPARAM keys, int x, int y) const {
        // Each coordinate travels as 16 bits, which a negative one outside the window survives.
        SendMessageW(window.View(), message, keys, MAKELPARAM(x, y));
        window.Repaint();
    }

    void Click(int x, int y, UINT press = WM_LBUTTONDOWN, WPARAM keys = MK_LBUTTON) const {
        Mouse(press, keys, x, y);
        Mouse(WM_LBUTTONUP, 0, x, y);
    }

    /// Whether a move onto the LIVE MODE button, which acts while the left button is down, acts.
    bool LeftButtonCountsAsDown() {
        host.SetParameter(Parameter::liveMode, 0);
        // The message claims a held left button each time, so a false answer shows that the window
        // goes by the press it has tracked and not by this flag.
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, 50, 660);
        return host.GetParameter(Parameter::liveMode) == 1;
    }

    PluginLibrary library{ShippedDll()};
    HostWindow window;
    PluginHost host{library.Entry()};
};

TEST_F(RealEditor, ShowsThePanelAfreshInEveryPaint) {
    // Several paints, so that anything blended over the previous picture instead of a fresh one
    // would shift the colours.
    for (int paint = 0; paint < 3; ++paint) {
        window.Repaint();
    }
    const Bitmap panel = window.Capture();
    ASSERT_EQ(panel.Width(), 816);
    ASSERT_EQ(panel.Height(), 821);
    struct Sample {
        int x;
        int y;
        Pixel colour;
        const char* what;
    };
    for (const Sample& sample : {
             // The border is checked at opposite corners, and one pixel further in the background
             // begins, so it is one pixel thick.
             Sample{0, 0, Pixel::Rgba(255, 0, 0), "border"},
             Sample{815, 820, Pixel::Rgba(255, 0, 0), "border"},
             Sample{814, 819, Pixel::Rgba(0, 0, 0), "background"},
             Sample{355, 200, Pixel::Rgba(0, 51, 51), "middle band"},
             Sample{200, 20, Pixel::Rgba(146, 19, 0), "key line"},
             Sample{106, 17, Pixel::Rgba(255, 127, 0), "playhead"},
             Sample{50, 125, Pixel::Rgba(111, 0, 0), "reset square"},
             Sample{50, 755, Pixel::Rgba(145, 122, 61), "lit NLE square"},
             Sample{670, 25, Pixel::Rgba(31, 43, 23), "note row"},
         }) {
        EXPECT_EQ(panel.At(sample.x, sample.y), sample.colour) << sample.what;
    }
}

TEST_F(RealEditor, AClickOnLiveModeSwapsTheLamps) {
    const auto lamps = [this] {
        const Bitmap panel = window.Capture();
        // One strong channel is enough to tell lit from unlit, without depending on the image's
        // exact colours.
        return std::pair{panel.At(400, 658).red > 150, panel.At(400, 748).green > 150};
    };
    window.Repaint();
    EXPECT_EQ(lamps(), std::pair(false, true));
    Click(50, 660);
    EXPECT_EQ(lamps(), std::pair(true, false));
}

TEST_F(RealEditor, ClicksChangeWhatIsPlayed) {
    Click(50, 325);  // ALL NOTES OFF
    // An empty block runs the block handler without using up a frame, so the button takes effect
    // before lane 2 is switched on.
    host.Process(0);
    Click(200, 40, WM_LBUTTONDBLCLK);  // Lane 2
    Click(642, 65);                    // Its note
    // Frames count from the start: the fixture played frame 0, so this covers frames 1 to 1000.
    EXPECT_EQ(NoteOns(Play(host, 1000)), Messages{On(799, 60)});

    Click(50, 660);   // LIVE MODE
    Click(249, 610);  // 240 bpm, for a period of 23801.7 frames
    // 24601 is 23802 frames after 799, one period rounded to whole frames.
    EXPECT_EQ(NoteOns(Play(host, 24000)), Messages{On(24601, 60)});
    Mouse(WM_RBUTTONDOWN, MK_RBUTTON, 249, 610);  // 120 bpm
    // Half the tempo doubles the period: 72205 - 24601 = 47604, or twice 23801.7 in whole frames.
    EXPECT_EQ(NoteOns(Play(host, 48000)), Messages{On(72205, 60)});
}

TEST_F(RealEditor, AModifierOrASecondButtonSpoilsAPress) {
    for (const WPARAM other : {MK_CONTROL, MK_SHIFT, MK_RBUTTON, MK_MBUTTON}) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON | other, 5, 400);
        EXPECT_FALSE(LeftButtonCountsAsDown()) << other;
    }
    // A mouse message has no flag for Alt, so the key is set in the thread's keyboard state, where
    // the high bit means down. The second round lifts it again, which shows that a plain press
    // counts and leaves no key down for later tests.
    std::array<BYTE, 256> keys{};
    for (const bool alt : {true, false}) {
        keys[VK_MENU] = alt ? 0x80 : 0;
        SetKeyboardState(keys.data());
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 5, 400);
        EXPECT_EQ(LeftButtonCountsAsDown(), !alt);
    }
}

TEST_F(RealEditor, APressCapturesTheMouseUntilItEndsOneWayOrAnother) {
    // A release far outside the window, a capture taken away, and an editor closed in mid-press.
    // The first arrives in practice because the window holds the capture.
    const std::array<std::function<void()>, 3> endings = {
        [this] { Mouse(WM_LBUTTONUP, 0, -40, 2000); }, [] { ReleaseCapture(); },
        [this] {
            host.Dispatch(effEditClose);
            window.OpenEditor(host);
        }};
    for (const auto& end : endings) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 5, 400);
        // The window is asked for on each round, since the last ending opens the editor anew.
        EXPECT_EQ(GetCapture(), window.View());
        EXPECT_TRUE(LeftButtonCountsAsDown());
        end();
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(LeftButtonCountsAsDown());
    }
}

TEST_F(RealEditor, AnIdleCallAsksForAPaint) {
    // Painting empties the update region. Without that, the check after the idle call could pass
    // on an area that was already waiting.
    window.Repaint();
    ASSERT_FALSE(GetUpdateRect(window.View(), nullptr, FALSE));
    host.Dispatch(effEditIdle);
    EXPECT_TRUE(GetUpdateRect(window.View(), nullptr, FALSE));
}

}  // namespace
}  // namespace tessimorand
