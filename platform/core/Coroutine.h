#pragma once
// The coroutine types under one name for every standard library Ragbox is built with: the
// desktop's libstdc++ has <coroutine>, the web build's libc++ (clang 14) only the older
// <experimental/coroutine>, whose types clang 14 still accepts for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ragbox::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace ragbox::coro
#else
#include <experimental/coroutine>
namespace ragbox::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ragbox::coro
#endif
