#pragma once
#include <filesystem>
#include <string_view>

namespace Platform::ProcessSignals {

// SIGINT, SIGTERM and SIGHUP no longer end the process at once: the app reads them at its next frame and
// ends as it does for any other reason, saying why.
void InstallEndHandlers();
// The end signal caught since the last call, or 0.
int TakeEndSignal();

// A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, or std::terminate) writes one line on stderr and
// one "crash" line to the crash file, then ends the process as the fault would have. Calling it again
// moves the crash line to another file.
void InstallCrashHandlers(const std::filesystem::path& crashFile);

// A line the crash handlers write on stderr after their own (what the program was doing, how to replay
// it); empty: none. Copied into a fixed buffer, since the handlers may not allocate; cut at 1 KiB.
void SetCrashNote(std::string_view note);

// "SIGTERM" for SIGTERM; "another signal" for one without a name here.
const char* Name(int signal);

}  // namespace Platform::ProcessSignals
