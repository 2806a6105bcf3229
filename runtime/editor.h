#pragma once

#include "runtime/draw_context.h"

namespace tessimorand {

/// The bits of `MouseState::mouseButtons`.
namespace MouseBit {
constexpr int left = 1;
constexpr int right = 2;
constexpr int control = 4;
constexpr int shift = 8;
constexpr int alt = 16;
constexpr int middle = 64;
}  // namespace MouseBit

/// The mouse as the editor last reported it.
struct MouseState {
    double mouseButtons = 0;  ///< The bits at the latest press; 0 after any release.
    double mousePosX = 0;     ///< Panel pixels; outside the panel during a drag that has left it.
    double mousePosY = 0;
};

/// [UI thread] What an open editor reports to. No exception comes back into the window system.
class EditorClient {
public:
    virtual ~EditorClient() = default;

    virtual void DrawEffect(DrawContext& context) noexcept = 0;

    /// Every mouse event reports its position; a press or a release then reports the buttons.
    virtual void SetMousePosition(int x, int y) noexcept = 0;
    virtual void SetMouseButtons(int bits) noexcept = 0;
};

/// [UI thread] The editor's window. It opens and closes any number of times.
class Editor {
public:
    virtual ~Editor() = default;

    /// Opens inside the host's window `parent`, and answers whether it could.
    virtual bool Open(void* parent, int width, int height, EditorClient& client) = 0;

    /// Once this returns, the client hears nothing more. Harmless when closed already.
    virtual void Close() = 0;

    /// Asks the window system for a paint. Harmless when closed.
    virtual void RequestRepaint() = 0;
};

}  // namespace tessimorand
