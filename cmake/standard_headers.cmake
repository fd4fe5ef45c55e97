# The standard headers that most of the program's files include, compiled
# once into a precompiled header that the program's libraries and the server
# program's main file reuse: each unit then loads them instead of parsing
# them again (half a second or more a unit, against 3 to 4 s to make it once).
# Files still include every header they use; a build with
# -DBESTIARY_PRECOMPILED_HEADERS=OFF -DBESTIARY_UNITY_BUILD=OFF compiles each
# file with only its own includes.
option(BESTIARY_PRECOMPILED_HEADERS "Precompile the common standard headers" ON)

# ccache caches a unit that loads a precompiled header only when told to
# overlook the header's macros and time stamps (its pch_defines and
# time_macros sloppiness; no file here reads __TIME__ or __DATE__): a build
# through ccache runs it with those added to its own.
if(BESTIARY_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} --get-config sloppiness
                  OUTPUT_VARIABLE ccache_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE "[ ,]+" "," ccache_sloppiness "${ccache_sloppiness},pch_defines,time_macros")
  string(REGEX REPLACE "^," "" ccache_sloppiness "${ccache_sloppiness}")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${ccache_sloppiness} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

if(BESTIARY_PRECOMPILED_HEADERS)
  # GCC 12, in a unit that loads the precompiled header (and in no other),
  # warns falsely of a memchr bound in std::string_view::find once inlined.
  set(bestiary_standard_headers_options)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(bestiary_standard_headers_options -Wno-stringop-overread)
  endif()
  add_library(standard_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/standard_headers.cpp)
  target_compile_options(standard_headers PRIVATE ${bestiary_standard_headers_options})
  target_precompile_headers(standard_headers PRIVATE
    <algorithm> <array> <charconv> <cmath> <cstddef> <cstdint> <cstdio> <cstring> <filesystem>
    <functional> <memory> <optional> <span> <stdexcept> <string> <string_view> <utility> <vector>)
endif()

# The target compiles with the shared precompiled header (its compile flags
# must be those of every other target, as they are). Only the programs' own
# code does: with it, GCC 12 also warns falsely of bounds in std::string's
# inlined copies in several tests, which build as before.
function(bestiary_standard_headers target)
  if(BESTIARY_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM standard_headers)
    target_compile_options(${target} PRIVATE ${bestiary_standard_headers_options})
  endif()
endfunction()
