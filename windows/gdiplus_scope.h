// GDI+, and how it reaches a `Bitmap`.
//
// Stay clear of its wrappers' `Generic...()` objects: they are kept in statics, which dangle once
// GDI+ has been shut down and started again.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <stdexcept>

#include "runtime/bitmap.h"

namespace tessimorand {

/// Keeps GDI+ running. Scopes nest; each has to outlive the GDI+ objects that rely on it.
class GdiPlusScope {
public:
    GdiPlusScope() {
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) {
            throw std::runtime_error("GDI+ does not start");
        }
    }
    GdiPlusScope(const GdiPlusScope&) = delete;
    GdiPlusScope& operator=(const GdiPlusScope&) = delete;
    ~GdiPlusScope() { Gdiplus::GdiplusShutdown(token); }

private:
    ULONG_PTR token = 0;
};

/// The length of one row in bytes.
inline INT StrideOf(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<INT>(sizeof(Pixel));
}

/// An opaque GDI+ bitmap that shares the pixels of `bitmap`.
inline Gdiplus::Bitmap SharePixels(Bitmap& bitmap) {
    return {bitmap.Width(), bitmap.Height(), StrideOf(bitmap), PixelFormat32bppRGB,
            reinterpret_cast<BYTE*>(bitmap.Pixels().data())};
}

}  // namespace tessimorand
