# The browser build (Emscripten's toolchain): the game, the renderer and the web front end, no
# desktop window, tests, benchmarks or tools.
set(AQ_DESKTOP OFF CACHE BOOL "" FORCE)
set(AQ_TESTS OFF CACHE BOOL "" FORCE)
set(AQ_BENCH OFF CACHE BOOL "" FORCE)
set(AQ_SANITIZE OFF CACHE BOOL "" FORCE)

# GLM and nlohmann-json are header-only: their Debian folders serve as they are, each alone on
# the include path (the whole system folder would bring glibc's headers in over Emscripten's).
function(aq_system_headers target folder)
  set(view ${CMAKE_BINARY_DIR}/system-headers/${target})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK /usr/include/${folder} ${view}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${view})
endfunction()
aq_system_headers(nlohmann_json::nlohmann_json nlohmann)
aq_system_headers(glm::glm glm)

# Wasm exceptions (the asset readers catch what nlohmann-json throws): in every browser since
# Chrome 95, Firefox 100 and Safari 15.2. No wasm tail calls (which older browsers refuse to
# compile): the frame tasks hand over through their scheduler instead.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# This compiler finds the coroutine traits under std::experimental (engine/tasks/Coroutine.h)
# and warns about it at every co_await.
add_compile_options(-Wno-deprecated-experimental-coroutine)
