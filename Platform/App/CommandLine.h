#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// Which items an unattended automatic-play run covers (--aging).
enum class AgingRun { Off, All, New, Update };

// What the command line asks of the app.
struct AppOptions {
    bool headless = false;       // --headless: offscreen video, fixed frame step
    int frames = 0;              // --frames N: quit after N frames (0: run until asked to quit)
    std::string screenshot;      // --screenshot FILE: PNG of the last frame
    std::string audioOut;        // --audio-out FILE: the mix as a WAV file, on the frame clock instead of a device
    std::optional<int> width;    // --width W / --height H: back buffer size
    std::optional<int> height;
    bool quitWhenReady = false;  // --quit-when-ready: print the start-up figures once the app takes taps, then quit
    bool debugMenu = false;      // --debug-menu: open the developer debug menu at start (builds with the debug tools)
    // --aging[=all|new|update]: the unattended automatic-play run; a soak with --headless.
    AgingRun aging = AgingRun::Off;
    std::optional<uint64_t> agingSeed;    // --aging-seed N: the run's plan (unset: a fresh seed, printed)
    std::optional<double> agingMinutes;   // --aging-minutes M: the run's length (fractions allowed)
    bool help = false;           // --help, -h
};

// How long a run lasts without --aging-minutes.
inline constexpr double kDefaultAgingMinutes = 10.0;

// Frames a headless run with a screenshot and no --frames runs before it quits: long enough for the
// splash to hand over and the title's opening animations to settle.
inline constexpr int kHeadlessScreenshotFrames = 240;

// Options take their value as the next argument or after '=' (--frames=3). ArgumentException on an
// unknown option, a stray argument, or a missing or malformed value. `args` excludes the program name.
AppOptions ParseCommandLine(std::span<const std::string> args);
AppOptions ParseCommandLine(int argc, const char* const* argv);

// Checks what the options need from the file system before the app starts, so a run never renders
// for nothing: the folders of the screenshot and the audio file must exist and be writable.
// ArgumentException when not.
void CheckCommandLinePaths(const AppOptions& options);

// One line per option, for --help and errors.
std::string CommandLineUsage(const std::string& program);

}  // namespace Platform
