# What the two Windows toolchains share. MINGW_TRIPLET is set by the file that includes this one.
set(CMAKE_SYSTEM_NAME Windows)

# The -win32 compilers link no thread library, which the plug-in has no use for. GoogleTest has.
if(BUILD_TESTING)
    set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
else()
    set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-win32)
endif()
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BUILD_TESTING)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# A DLL that wants the compiler's own DLLs does not load on a user's machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
