// What the runtime needs of the operating system. `windows/` implements it, and so do the tests.
#pragma once

#include <memory>
#include <string>

#include "runtime/draw_context.h"
#include "runtime/editor.h"

namespace tessimorand {

class Clock {
public:
    virtual ~Clock() = default;

    /// [audio thread] Seconds since 1970, to the microsecond. Never waits.
    virtual double WallClockSeconds() = 0;

    /// [UI thread] A steady count from some moment in the past.
    virtual double Milliseconds() = 0;
};

/// [UI thread] The plug-in's own file. Paths and texts are UTF-8.
class PluginModule {
public:
    virtual ~PluginModule() = default;

    /// Both answer an empty holder when the image is missing or cannot be decoded.
    virtual ImageHolder LoadImageResource(int number) = 0;
    virtual ImageHolder LoadImageFile(const std::string& path) = 0;

    /// The folder that the plug-in was loaded from, with its trailing separator.
    virtual std::string Folder() = 0;

    virtual void WriteDebugLog(const std::string& line) = 0;

    /// The path of a file beside the plug-in.
    std::string ResolvePluginPath(const std::string& name) {
        const bool rooted = name.starts_with('\\') || name.starts_with('/');
        return Folder() + name.substr(rooted ? 1 : 0);
    }
};

/// Every instance of the plug-in has a set of its own.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<PluginModule> pluginModule;
    std::unique_ptr<Editor> editor;
};

}  // namespace tessimorand
