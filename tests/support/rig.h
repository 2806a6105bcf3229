// The plug-in on a platform of fakes, inside a host: what the native tests work on.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/parameters.h"
#include "engine/sequencer_effect.h"
#include "runtime/platform.h"
#include "tests/support/messages.h"
#include "tools/plugin_host.h"

namespace tessimorand {

using Texts = std::vector<std::string>;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct FakeClock final : Clock {
    double WallClockSeconds() override { return seconds; }
    double Milliseconds() override { return milliseconds; }

    double seconds = 1'700'000'000;
    double milliseconds = 5000;
};

/// Its images tell where they came from: resource n is 100 + n pixels wide, a file 200.
struct FakeModule final : PluginModule {
    ImageHolder LoadImageResource(int number) override;
    ImageHolder LoadImageFile(const std::string& path) override;
    std::string Folder() override { return "C:\\Plug-ins\\"; }
    void WriteDebugLog(const std::string& line) override { log.push_back(line); }

    bool hasResources = true;
    std::set<std::string> files;
    int attempts = 0;
    Texts log;
};

struct FakeEditor final : Editor {
    bool Open(void* parent, int width, int height, EditorClient& editorClient) override;
    void Close() override;
    void RequestRepaint() override { ++repaintRequests; }

    EditorClient* client = nullptr;
    int repaintRequests = 0;
};

/// Writes down each mark as a line of text, with its colour as RRGGBBAA:
///
///   font 'Courier New' 11 0        fill 25,100 50x90 7f00007f      line 0,0 815,0 ff0000ff
///   image 0,0 100x10 from 0,0      text 30,151 35x15 'RESET' 7f7f007f
class RecordingDrawContext final : public DrawContext {
public:
    static constexpr double kCharacterWidth = 7;

    bool SetFontByName(std::string_view name, int size, int style) override;
    void SetFontColor(Pixel colour) override { fontColour = colour; }
    void SetFillColor(Pixel colour) override { fillColour = colour; }
    void SetFrameColor(Pixel colour) override { frameColour = colour; }
    void SetAntialias(bool on) override { antialias = on; }
    double GetStringWidth(std::string_view text) override;
    void DrawTextInRect(std::string_view text, Box box, Align align) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void DrawRect(Box box) override;
    bool DrawImage(const ImageHolder& image, Box box, double sourceX, double sourceY) override;

    Texts marks;
    std::function<void(const std::string&)> onMark;
    bool refuses = false;  ///< Fonts and images.
    bool antialias = false;

private:
    void Add(const std::string& mark);

    Pixel fontColour;
    Pixel fillColour;
    Pixel frameColour;
    std::string lineStart;
};

/// The marks that contain `part`.
Texts Containing(const Texts& marks, const std::string& part);

/// A new instance, not yet opened. Its host's transport plays at 120 bpm.
class Rig {
private:
    // Handed over to the plug-in, which keeps them until `host` closes it.
    std::unique_ptr<SequencerEffect> newEffect = std::make_unique<SequencerEffect>();
    Platform newPlatform{std::make_unique<FakeClock>(), std::make_unique<FakeModule>(),
                         std::make_unique<FakeEditor>()};

public:
    Rig();

    /// Leaves one lane switched on.
    void Solo(Lane lane);

    /// The editor is opened when it is first needed.
    EditorClient& View();
    Texts Paint();

    /// Paints with the buttons down at (x, y), and leaves them down.
    Texts Press(int x, int y, int bits = MouseBit::left);

    /// A press and a release, each seen by one paint.
    void Click(int x, int y, int bits = MouseBit::left);

    SequencerEffect& effect = *newEffect;
    EngineValues& engine = effect.engine;
    SliderArray& sliders = effect.sliders;
    FakeClock& clock = static_cast<FakeClock&>(*newPlatform.clock);
    FakeModule& pluginModule = static_cast<FakeModule&>(*newPlatform.pluginModule);
    FakeEditor& editor = static_cast<FakeEditor&>(*newPlatform.editor);
    PluginHost host;
};

/// An instance that is switched on at 48000 Hz and has played frame 0, with its note-offs.
struct PlayingRig : Rig {
    PlayingRig() {
        host.Start();
        host.Process(1);
    }
};

}  // namespace tessimorand
