set(MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# -msse2 -mfpmath=sse  Computes the same bits as the 64-bit build, and moves a double in one piece.
# -mstackrealign       Hosts call with a stack aligned to 4 bytes; SSE code needs 16.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
