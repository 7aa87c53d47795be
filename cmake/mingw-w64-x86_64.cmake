# Cross-builds the Windows program on Linux with mingw-w64 (64-bit, x86_64-w64-mingw32-*).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZORVA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVA_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${ZORVA_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${ZORVA_MINGW_PREFIX}-windres)

# Look for libraries and headers only in the cross environment, programs only on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine (tools that CMake or tests run).
find_program(ZORVA_WINE wine)
if(ZORVA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVA_WINE})
endif()
