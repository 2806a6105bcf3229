#pragma once

#include <windows.h>

#include "runtime/bitmap.h"
#include "runtime/editor.h"
#include "windows/font_cache.h"
#include "windows/window_class.h"

namespace tessimorand {

/// [UI thread] The editor's child window. It hands paints and mouse events to its client.
class PluginView {
public:
    /// Throws when the window cannot be made.
    PluginView(HWND parent, int width, int height, EditorClient& editorClient);
    PluginView(const PluginView&) = delete;
    PluginView& operator=(const PluginView&) = delete;
    ~PluginView();

    void Invalidate();

private:
    static LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;

    /// Answers whether the message has been dealt with.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC deviceContext);
    void ReportPosition(LPARAM position);
    void Press(WPARAM keys);
    void Release(WPARAM keys);

    EditorClient& client;
    Bitmap backBuffer;
    FontCache fonts;
    WindowClass windowClass;
    HWND window;  ///< Null once the host has destroyed it along with its parent.
};

}  // namespace tessimorand
