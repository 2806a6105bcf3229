#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_context.h"
#include "runtime/editor.h"
#include "runtime/shared_value.h"
#include "runtime/sliders.h"
#include "runtime/state_buffer.h"

namespace tessimorand {

class PluginAdapter;

/// What the host is told about the effect.
struct Description {
    std::string effectName;
    std::string productString;
    std::string vendorString;
    std::string programName;
    std::int32_t vendorVersion = 0;
    std::int32_t uniqueIdentifier = 0;
    std::int32_t channelCount = 0;  ///< Of inputs, and of outputs.
    std::int16_t editorWidth = 0;
    std::int16_t editorHeight = 0;
};

struct FontRecord {
    std::string name;
    double size = 0;
    std::int32_t style = 0;
};

struct ImageRecord {
    std::optional<ImageHolder> holder;  ///< Nothing before the one attempt to load the image.
    double width = 0;
    double height = 0;
};

using StringTable = std::map<std::int32_t, std::string>;
using ImageTable = std::map<std::int32_t, ImageRecord>;

/// The base of an effect: the handlers that `PluginAdapter` runs on the host's behalf, and the
/// state that those handlers work on.
///
/// No handler takes a lock. A value that two threads touch is a `SharedValue`; everything else
/// belongs to one thread.
class EffectRuntime {
public:
    EffectRuntime() = default;
    EffectRuntime(const EffectRuntime&) = delete;
    EffectRuntime& operator=(const EffectRuntime&) = delete;
    virtual ~EffectRuntime() = default;

    // The host opens and closes the plug-in, and switches processing on and off.
    virtual void ResetEffect();
    virtual void OnClose() {}
    virtual void OnResume();
    virtual void OnSuspend() {}

    /// [any thread] At every switch-on, and before the first restore.
    virtual void OnInit() = 0;

    /// [any thread] After a parameter has changed, after a switch-on, and after a restore.
    virtual void OnSliderChange() = 0;

    /// [audio thread] Once per process call, before its frames.
    virtual void OnBlock() = 0;

    /// [audio thread] One frame: `sampleValues` holds the inputs before, and the outputs after.
    virtual void OnSample() = 0;

    /// [audio thread] Offered after each `OnSample`: the effect passes over as many of the next
    /// `available` frames as would do nothing but output silence, and answers how many.
    virtual int SkipQuietFrames(int available) = 0;

    /// [UI thread] One paint of the editor.
    virtual void OnDraw() = 0;

    /// [UI thread] Asks for a repaint, `frameRate` times a second at most.
    virtual void OnEditorIdle();

    /// Transfers the effect's values through `stateBuffer`, in either direction.
    virtual void OnSerialize() = 0;

    /// The bytes last until the next chunk request.
    virtual std::span<std::byte> GetStateChunk();

    /// Ignores a chunk that does not begin with the marker.
    virtual void SetStateChunk(std::span<const std::byte> chunk);

    /// Runs `OnInit` before the first restore in the effect's life, and before no other.
    virtual void InitOnce();

    /// [any thread] The host's view of the parameters. An index that does not exist reads as 0 or
    /// the empty text and ignores writes.
    [[nodiscard]] int ParameterCount() const { return static_cast<int>(sliderRecords.size()); }
    [[nodiscard]] bool HasParameter(int index) const;
    [[nodiscard]] float GetParameter(int index) const;
    void SetParameter(int index, float normalised);
    [[nodiscard]] std::string_view GetParameterName(int index) const;
    [[nodiscard]] static std::string_view GetParameterLabel() { return ""; }
    [[nodiscard]] std::string GetParameterDisplay(int index) const;

    PluginAdapter* adapter = nullptr;  ///< Set before any handler runs.
    Description description;

    // [any thread]
    SliderArray sliders;
    SharedValue frameRate;  ///< Paced repaints per second; none at 0.

    // [audio thread]
    std::array<double, 64> sampleValues{};

    // [UI thread]
    StringTable stringTable;
    std::map<std::int32_t, std::string> imageFileNames;
    std::map<std::int32_t, FontRecord> fontTable;
    ImageTable imageTable;
    MouseState mouseState;
    double penX = 0;  ///< The top-left corner of the next text or image.
    double penY = 0;
    double textHeight = 0;

protected:
    /// Makes a slider the host's next parameter, and gives it its default.
    void AddSlider(const SliderRecord& record);

    void SetStringLiteral(std::int32_t key, std::string_view text) { stringTable[key] = text; }

    StateBuffer stateBuffer;

private:
    std::vector<SliderRecord> sliderRecords;
    std::int32_t initCount = 0;
    double lastRepaintRequest = 0;  ///< Milliseconds.
};

}  // namespace tessimorand
