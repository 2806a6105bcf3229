#pragma once

#include <windows.h>

#include "runtime/platform.h"

namespace tessimorand {

/// The module that this code is linked into, as opposed to the host's program.
HMODULE OwnModule();

/// Images are decoded into plain pixels, so they depend on GDI+ only while they load.
class DllModule final : public PluginModule {
public:
    ImageHolder LoadImageResource(int number) override;
    ImageHolder LoadImageFile(const std::string& path) override;
    std::string Folder() override;

    /// To the system's debug output.
    void WriteDebugLog(const std::string& line) override;
};

}  // namespace tessimorand
