# Warnings stop the build where developers and CI build; a player's build (scripts/play.sh, the
# package) turns this off, so a new compiler's new warning never keeps a player from the game.
option(AQ_WERROR "Treat compiler warnings as errors" ON)

function(aq_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(AQ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # g++ 12 reports -Wrestrict and -Wstringop-overflow falsely inside the standard library at
  # high optimisation (GCC bugs 105329 and 106199).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
  # Position-dependent where sanitized: the instrumented binaries carry millions of pointers in
  # their data (a test binary's relocations alone are 196 MB), which a position-independent one
  # relocates and so pages in at every start, a third of the start-up of each of the thousand
  # test processes.
  if(AQ_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -fno-pie)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined -no-pie)
  endif()
endfunction()

# The standard and third-party headers nearly every source includes, compiled once a target
# instead of once a file (most of a build's time is spent parsing them). The web build, whose
# compiler is started per file anyway, goes without.
option(AQ_PCH "Precompile the common headers" ON)
function(aq_common_headers target)
  if(AQ_PCH AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
      <string_view> <unordered_map> <utility> <vector> <glm/glm.hpp> ${ARGN})
  endif()
endfunction()
