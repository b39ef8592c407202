#pragma once

// The standard coroutine names wherever the engine is built. The libc++ of the WebAssembly
// toolchain (Emscripten 3.1.6, clang 14) has them only in <experimental/coroutine>, under
// std::experimental, which is also where that compiler looks for the promise traits; this brings
// them into std so the tasks read the same on every target.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
