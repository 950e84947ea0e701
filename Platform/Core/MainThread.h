#pragma once

// The main thread: the one that created the running engine (and so its task scheduler). Nodes,
// resources and broker sends belong to it; debug builds and builds with MYPROJECT_THREAD_CHECKS check
// that they stay there.
namespace Platform::MainThread {

#if !defined(NDEBUG) || defined(MYPROJECT_THREAD_CHECKS)
inline constexpr bool kChecked = true;
#else
inline constexpr bool kChecked = false;
#endif

// True on the running engine's thread, and on any thread while no engine runs.
bool IsCurrent();
// Throws InvalidOperationException naming the operation when called off the main thread.
void Require(const char* operation);

}  // namespace Platform::MainThread

// Checked builds only; costs one comparison.
#if !defined(NDEBUG) || defined(MYPROJECT_THREAD_CHECKS)
#define PLATFORM_REQUIRE_MAIN_THREAD(operation) ::Platform::MainThread::Require(operation)
#else
#define PLATFORM_REQUIRE_MAIN_THREAD(operation) ((void)0)
#endif
