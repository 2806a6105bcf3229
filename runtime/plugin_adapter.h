#pragma once

#include <cstdint>
#include <memory>

#include "runtime/abi.h"
#include "runtime/draw_context.h"
#include "runtime/editor.h"
#include "runtime/effect_runtime.h"
#include "runtime/host_connection.h"
#include "runtime/platform.h"

namespace tessimorand {

/// One instance of the plug-in as the host sees it: it owns the plug-in record, the effect and the
/// platform, and turns the host's requests into the effect's handlers.
///
/// This is the boundary. The host's pointers and lengths are checked here, so that the code behind
/// it can trust them, and no exception gets past it.
class PluginAdapter final : private EditorClient {
public:
    /// Answers the record of a new instance, which lives until the host sends effClose; or null,
    /// with the effect destroyed, when the host does not answer the version request.
    static abi::PluginRecord* CreateAdapter(abi::HostCallback callback,
                                            std::unique_ptr<EffectRuntime> effect,
                                            Platform platform);

    PluginAdapter(const PluginAdapter&) = delete;
    PluginAdapter& operator=(const PluginAdapter&) = delete;

    // What the effect's handlers reach the outside through.
    [[nodiscard]] const HostConnection& GetHost() const { return host; }
    [[nodiscard]] Clock& GetClock() const { return *platform.clock; }
    [[nodiscard]] PluginModule& GetModule() const { return *platform.pluginModule; }
    [[nodiscard]] Editor& GetEditor() const { return *platform.editor; }

    /// [UI thread] The context of the paint under way; outside a paint, one that draws nothing.
    [[nodiscard]] DrawContext& GetDrawContext() const { return *drawContext; }

private:
    PluginAdapter(abi::HostCallback callback, std::unique_ptr<EffectRuntime> ownedEffect,
                  Platform ownedPlatform);
    ~PluginAdapter() override;

    void SetupPlugin();
    void DestroyEffect();

    // The functions of the plug-in record.
    static PluginAdapter* From(abi::PluginRecord* pluginRecord);
    static std::intptr_t HostDispatch(abi::PluginRecord* pluginRecord, abi::Request request,
                                      std::int32_t index, std::intptr_t value, void* ptr,
                                      float opt) noexcept;
    static float HostGetParameter(abi::PluginRecord* pluginRecord, std::int32_t index) noexcept;
    static void HostSetParameter(abi::PluginRecord* pluginRecord, std::int32_t index,
                                 float value) noexcept;
    template <typename Sample>
    static void HostProcess(abi::PluginRecord* pluginRecord, Sample** inputs, Sample** outputs,
                            std::int32_t frames) noexcept;

    std::intptr_t Answer(abi::Request request, std::int32_t index, std::intptr_t value, void* ptr,
                         float opt);
    std::intptr_t AnswerWithPointer(abi::Request request, std::int32_t index, std::intptr_t value,
                                    void* ptr);
    void OpenEffect();
    void CloseEffect();
    void SwitchProcessing(bool on);
    std::intptr_t HostGetChunk(void** data);
    std::intptr_t HostSetChunk(const std::byte* data, std::intptr_t length);

    template <typename Sample>
    void Process(Sample* const* inputs, Sample* const* outputs, int frames);

    void DrawEffect(DrawContext& context) noexcept override;
    void SetMousePosition(int x, int y) noexcept override;
    void SetMouseButtons(int bits) noexcept override;

    abi::PluginRecord record;
    abi::EditorRect editorRect;
    HostConnection host;
    Platform platform;
    std::unique_ptr<EffectRuntime> effect;
    DrawContext noDrawContext;
    DrawContext* drawContext = &noDrawContext;
};

}  // namespace tessimorand
