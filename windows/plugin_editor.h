#pragma once

#include <memory>

#include "runtime/editor.h"
#include "windows/plugin_view.h"

namespace tessimorand {

/// [UI thread] The editor holds a view while it is open, and nothing at all while it is closed.
class PluginEditor final : public Editor {
public:
    /// Opening an open editor moves it to the new parent.
    bool Open(void* parent, int width, int height, EditorClient& client) override {
        if (IsWindow(static_cast<HWND>(parent)) == FALSE) {
            return false;
        }
        Close();
        view = std::make_unique<PluginView>(static_cast<HWND>(parent), width, height, client);
        return true;
    }

    void Close() override { view.reset(); }

    void RequestRepaint() override {
        if (view) {
            view->Invalidate();
        }
    }

private:
    std::unique_ptr<PluginView> view;
};

}  // namespace tessimorand
