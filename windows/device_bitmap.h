// How GDI sees a `Bitmap`.
#pragma once

#include <windows.h>

#include <climits>

#include "runtime/bitmap.h"

namespace tessimorand {

inline BITMAPINFO FormatOf(const Bitmap& bitmap) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.Width();
    format.bmiHeader.biHeight = -bitmap.Height();  // Negative: the top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = sizeof(Pixel) * CHAR_BIT;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

/// Copies the whole bitmap to the top-left corner of the device context.
inline void Show(const Bitmap& bitmap, HDC deviceContext) {
    const BITMAPINFO format = FormatOf(bitmap);
    SetDIBitsToDevice(deviceContext, 0, 0, bitmap.Width(), bitmap.Height(), 0, 0, 0,
                      bitmap.Height(), bitmap.Pixels().data(), &format, DIB_RGB_COLORS);
}

}  // namespace tessimorand
