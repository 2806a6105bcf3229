/*
 * Gives the plug-in what belongs to its own module: images from its resources, the folder that it
 * lies in, and also image files and debug output. Both image loaders run GDI+ for just the one
 * call and hand their source to Decode, which copies the pixels into a Bitmap of our own. A
 * failure on the way gives an empty holder, not an exception from GDI+. The resources and the
 * folder are looked up through OwnModule.
 */
#include "windows/dll_module.h"

#include <shlwapi.h>

#include <memory>

#include "windows/gdiplus_scope.h"
#include "windows/unicode.h"

namespace tessimorand {
namespace {

/// Takes the image's pixels one for one, whatever resolution its file claims.
ImageHolder Decode(Gdiplus::Bitmap&& source) {
    // GDI+ constructors do not throw; a missing or unreadable image shows only in this status.
    if (source.GetLastStatus() != Gdiplus::Ok) {
        return std::nullopt;
    }
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(source.GetWidth()),
                              static_cast<INT>(source.GetHeight()));
    if (whole.Width <= 0 || whole.Height <= 0) {
        return std::nullopt;
    }
    Bitmap image(whole.Width, whole.Height);
    // With ImageLockModeUserInputBuf GDI+ writes straight into the image's own pixels, converted
    // to 32 bits with alpha, so the stride and the address must describe that buffer.
    Gdiplus::BitmapData target{.Width = source.GetWidth(),
                               .Height = source.GetHeight(),
                               .Stride = StrideOf(image),
                               .PixelFormat = PixelFormat32bppARGB,
                               .Scan0 = image.Pixels().data(),
                               .Reserved = 0};
    if (source.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppARGB, &target) != Gdiplus::Ok) {
        return std::nullopt;
    }
    source.UnlockBits(&target);
    return image;
}

// A COM object is given back by Release and must not be deleted.
struct ReleaseStream {
    void operator()(IStream* stream) const { stream->Release(); }
};

}  // namespace

HMODULE OwnModule() {
    // Its address lies in whichever module this code is linked into. A null module name would give
    // the host's executable instead, and without the unchanged reference count each call would
    // keep the DLL loaded.
    static constexpr wchar_t kAddressInThisModule = 0;
    HMODULE handle = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        &kAddressInThisModule, &handle);
    return handle;
}

ImageHolder DllModule::LoadImageResource(int number) {
    HMODULE dll = OwnModule();
    HRSRC resource = FindResourceW(dll, MAKEINTRESOURCEW(number), L"DATA");
    HGLOBAL data = resource != nullptr ? LoadResource(dll, resource) : nullptr;
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<IStream, ReleaseStream> stream(SHCreateMemStream(
        static_cast<const BYTE*>(LockResource(data)), SizeofResource(dll, resource)));
    if (!stream) {
        return std::nullopt;
    }
    // The stream is declared before this, so the temporary bitmap goes first, then GDI+, and the
    // stream that the bitmap reads from goes last.
    const GdiPlusScope gdiPlus;
    return Decode(Gdiplus::Bitmap(stream.get()));
}

ImageHolder DllModule::LoadImageFile(const std::string& path) {
    const GdiPlusScope gdiPlus;
    return Decode(Gdiplus::Bitmap(Widen(path).c_str()));
}

std::string DllModule::Folder() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    // The answer is the length without the terminating null, which cuts the buffer down to the
    // path.
    path.resize(GetModuleFileNameW(OwnModule(), path.data(), kLongestPath));
    // The separator stays: C:\Plug\a.dll gives C:\Plug\. Without one, npos + 1 wraps to 0 and the
    // folder is empty.
    return Narrow(path.substr(0, path.find_last_of(L"\\/") + 1));
}

void DllModule::WriteDebugLog(const std::string& line) {
    // OutputDebugStringW ends no line by itself.
    OutputDebugStringW(Widen(line + '\n').c_str());
}

}  // namespace tessimorand
