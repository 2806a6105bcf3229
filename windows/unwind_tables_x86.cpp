// Keeps exceptions catchable in the 32-bit DLL, whatever else the host has loaded.
//
// If the compiler's shared runtime is in the process already, say for another plug-in, the start-up
// code hands our unwind tables to that one. Our own copy of the unwinder then finds no handler, and
// the first exception would end the host.
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <span>

#include "windows/dll_module.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the unwinder's own names.
extern "C" void __register_frame(void* tables);
extern "C" void __deregister_frame(void* tables);
// NOLINTEND(bugprone-reserved-identifier)

namespace tessimorand {
namespace {

void* FindUnwindTables() {
    auto* const image = reinterpret_cast<std::byte*>(OwnModule());
    auto* const headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
        image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    for (const IMAGE_SECTION_HEADER& section :
         std::span(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections)) {
        // A section's name is cut to eight characters.
        if (std::memcmp(section.Name, ".eh_frame", IMAGE_SIZEOF_SHORT_NAME) == 0) {
            return image + section.VirtualAddress;
        }
    }
    return nullptr;
}

class OwnUnwindTables {
public:
    OwnUnwindTables()
        : tables(GetModuleHandleW(L"libgcc_s_dw2-1.dll") != nullptr ? FindUnwindTables()
                                                                    : nullptr) {
        if (tables != nullptr) {
            __register_frame(tables);
        }
    }
    OwnUnwindTables(const OwnUnwindTables&) = delete;
    OwnUnwindTables& operator=(const OwnUnwindTables&) = delete;
    ~OwnUnwindTables() {
        if (tables != nullptr) {
            __deregister_frame(tables);
        }
    }

private:
    void* tables;
};

const OwnUnwindTables ownUnwindTables;  // From the DLL's loading to its unloading.

}  // namespace
}  // namespace tessimorand
