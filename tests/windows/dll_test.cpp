// The DLL as a file: its exports, what it plays, and its images.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "tests/support/performance.h"
#include "tests/windows/plugin_files.h"
#include "tools/windows_host.h"

namespace tessimorand {
namespace {

TEST(Dll, ExportsOneEntryUnderThreeNames) {
    // The names have to lead to the same address, not merely to entries that behave alike.
    const PluginLibrary library(ShippedDll());
    EXPECT_EQ(library.Entry("main"), library.Entry("VSTPluginMain"));
    EXPECT_EQ(library.Entry("MAIN"), library.Entry("VSTPluginMain"));
}

TEST(Dll, SendsTheSameMidiInTheSameFramesAsEveryOtherBuild) {
    const PluginLibrary library(ShippedDll());
    // One digest for both sizes means that a message's frame may not depend on where a block ends.
    // Each size gets a new host, because a performance leaves its state behind. The library is
    // declared outside the loop and so outlives the hosts that call into it.
    for (const int blockSize : {1, 512}) {
        PluginHost host(library.Entry());
        EXPECT_EQ(PlayPerformance(host, blockSize), kPerformanceDigest) << blockSize;
    }
}

TEST(Dll, HoldsEightImagesOfTheRightSizesAndChannels) {
    constexpr int kRgb = 2;
    constexpr int kRgba = 6;
    using Header = std::array<int, 4>;  // Width, height, bits per channel, colour type.
    const Header caption{99, 99, 8, kRgba};
    const Header lamp{160, 80, 8, kRgba};
    const PluginLibrary library(ShippedDll());
    int slot = 0;
    for (const Header& expected : {Header{99, 99, 8, kRgb}, caption, caption, lamp, lamp, lamp,
                                   lamp, Header{207, 170, 8, kRgba}}) {
        HRSRC resource = FindResourceExW(library.Handle(), L"DATA", MAKEINTRESOURCEW(slot), 1033);
        ASSERT_NE(resource, nullptr) << slot;
        const auto* png =
            static_cast<const BYTE*>(LockResource(LoadResource(library.Handle(), resource)));
        // In a PNG the header chunk's data begins at byte 16: four bytes of width, four of height,
        // then depth and colour type, with the high byte first. The low two bytes of each size are
        // enough here: a width of 207 is 0 * 256 + 207.
        EXPECT_EQ((Header{png[18] * 256 + png[19], png[22] * 256 + png[23], png[24], png[25]}),
                  expected)
            << slot;
        ++slot;
    }
}

/// The panel in both modes, one after the other, so that all eight images show.
std::vector<Pixel> PanelOf(const std::filesystem::path& dll) {
    const PluginLibrary library(dll);
    std::vector<Pixel> pixels;
    for (const float mode : {0.0F, 1.0F}) {
        // Declared before the host and so destroyed after it: the plug-in is closed while its
        // parent window still exists.
        HostWindow window;
        PluginHost host(library.Entry());
        host.Start();
        // Set before the editor opens, so that its first paint already shows the mode.
        host.SetParameter(Parameter::liveMode, mode);
        window.OpenEditor(host);
        window.Repaint();
        host.Start();  // Puts the glow back, however many paints the opening took.
        window.Repaint();
        const Bitmap picture = window.Capture();
        pixels.insert(pixels.end(), picture.Pixels().begin(), picture.Pixels().end());
    }
    return pixels;
}

// Global because the exception handler is a plain function that receives no context of its own.
int failuresLogged = 0;

// OutputDebugString raises an exception whose second parameter points to the text. This handler
// counts the lines that report a failed image and lets the search go on, so the exception is
// handled as usual.
LONG WINAPI OverhearDebugOutput(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C) {
        const std::string_view line = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
        failuresLogged += line.starts_with("Unable to load: ") ? 1 : 0;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(Dll, WithoutItsResourcesFindsTheImagesInAFolderOfAnyName) {
    namespace fs = std::filesystem;
    // A space, an accented Latin letter and a CJK character: a path squeezed through a code page
    // that lacks one of them would not lead to the images.
    const fs::path folder = BuildFolder() / L"Kl\u00e4nge \u97f3";
    const fs::path dll = folder / "WithoutImages.dll";
    fs::create_directories(folder);
    // Images left by an earlier run would make the bare DLL look complete, and copy_file reports
    // an error when its target exists.
    for (const fs::directory_entry& leftOver : fs::directory_iterator(folder)) {
        fs::remove(leftOver);
    }
    fs::copy_file(BuildFolder() / dll.filename(), dll);

    void* const listener = AddVectoredExceptionHandler(1, OverhearDebugOutput);
    const std::vector<Pixel> embedded = PanelOf(ShippedDll());
    // Runs before the images are copied. PanelOf loads the library anew on each call, so the later
    // run searches the folder again.
    EXPECT_FALSE(PanelOf(dll) == embedded) << "no images yet, and no crash";
    for (const auto& image : fs::directory_iterator(ProjectFolder() / "resources" / "images")) {
        fs::copy_file(image, folder / image.path().filename());
    }
    EXPECT_TRUE(PanelOf(dll) == embedded);
    RemoveVectoredExceptionHandler(listener);
    // Each of the two modes shows six images. All twelve failures belong to the run without
    // images; the other two runs must log none.
    EXPECT_EQ(failuresLogged, 2 * 6) << "once for each image that a mode shows";
}

}  // namespace
}  // namespace tessimorand
