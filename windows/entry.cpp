// The DLL's one export. There is no DllMain: each instance sets up and takes down all that it
// needs.
#include <memory>

#include "engine/sequencer_effect.h"
#include "runtime/plugin_adapter.h"
#include "windows/dll_module.h"
#include "windows/plugin_editor.h"
#include "windows/system_clock.h"

extern "C" tessimorand::abi::PluginRecord* VSTPluginMain(
    tessimorand::abi::HostCallback callback) noexcept {
    using namespace tessimorand;
    try {
        return PluginAdapter::CreateAdapter(callback, std::make_unique<SequencerEffect>(),
                                            {.clock = std::make_unique<SystemClock>(),
                                             .pluginModule = std::make_unique<DllModule>(),
                                             .editor = std::make_unique<PluginEditor>()});
    } catch (...) {
        return nullptr;
    }
}
