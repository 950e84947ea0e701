/*
 * Turns the program's arguments into an AppOptions and throws on what it cannot read. The
 * argc/argv overload copies the arguments after the program name and hands them to the span
 * overload, which walks them once and sends numbers through parsers that check form and range.
 * Rules that tie options together run after the walk, so they hold in whatever order the options
 * came. The file system is looked at only by a separate call on the finished options.
 */
#include "Platform/App/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include "Platform/Core/Exceptions.h"

namespace Platform {

namespace {
// The whole text as a number of type T; `kind` names it in the refusal.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, const char* kind) {
    T value{};
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with `end` on
    // the 'x'; comparing `end` with the text's end is what refuses it. A number too big for T
    // comes back as an error, not a wrapped value.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ArgumentException(option + " needs " + kind + ", got '" + text + "'.");
    return value;
}

int ParseInt(const std::string& option, const std::string& text, int min, int max) {
    const int value = ParseNumber<int>(option, text, "a whole number");
    // Both bounds are allowed: with a max of 16384, 16384 passes and 16385 throws. A number too
    // large for int never gets here, as ParseNumber has already refused it.
    if (value < min || value > max)
        throw ArgumentOutOfRangeException(option + " must be between " + std::to_string(min) + " and " +
                                          std::to_string(max) + ", got " + text + ".");
    return value;
}

double ParseMinutes(const std::string& option, const std::string& text) {
    // Fractions pass, so 0.5 is thirty seconds. from_chars also reads "nan" and "inf": the negated
    // comparison below catches the first, since NaN compares false with everything, and the upper
    // bound catches the second.
    const double value = ParseNumber<double>(option, text, "a number of minutes");
    // A week is far past any soak.
    if (!(value > 0.0) || value > 7 * 24 * 60.0)
        throw ArgumentOutOfRangeException(option + " must be above 0 and at most 10080, got " + text + ".");
    return value;
}

AgingRun ParseAging(const std::optional<std::string>& value) {
    // No value at all means a bare --aging. `--aging=` is different: it holds an empty string,
    // matches no kind and throws.
    if (!value || *value == "all") return AgingRun::All;
    if (*value == "new") return AgingRun::New;
    if (*value == "update") return AgingRun::Update;
    throw ArgumentException("--aging takes all, new or update, got '" + *value + "'.");
}
}  // namespace

AppOptions ParseCommandLine(std::span<const std::string> args) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.starts_with("--")) {
            // Splits at the first '=' only, so `--screenshot=a=b.png` names the file "a=b.png".
            // From here on `arg` is the bare option name, which the comparisons and messages below
            // rely on.
            if (auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // Call this at most once per option: without an inline value it advances `i` past the
        // argument it returns. That argument is taken whatever it looks like, so `--frames -5` is
        // reported as out of range, not as an unknown option.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw ArgumentException(arg + " needs a value.");
            return args[++i];
        };
        auto flag = [&] {
            if (inlineValue) throw ArgumentException(arg + " takes no value.");
        };

        if (arg == "--headless") {
            flag();
            options.headless = true;
        } else if (arg == "--quit-when-ready") {
            flag();
            options.quitWhenReady = true;
        } else if (arg == "--debug-menu") {
            flag();
            options.debugMenu = true;
        } else if (arg == "--aging") {
            // Its value only after '=': a bare --aging is followed by other options.
            options.aging = ParseAging(inlineValue);
        } else if (arg == "--aging-seed") {
            // from_chars accepts a minus sign only for signed types, so -1 is refused instead of
            // becoming a huge seed.
            options.agingSeed = ParseNumber<uint64_t>(arg, value(), "a whole number of 0 or more");
        } else if (arg == "--aging-minutes") {
            options.agingMinutes = ParseMinutes(arg, value());
        } else if (arg == "--help" || arg == "-h") {
            flag();
            options.help = true;
        } else if (arg == "--frames") {
            // The minimum is 1 because 0 in `frames` already means a run without a frame limit.
            options.frames = ParseInt(arg, value(), 1, 1'000'000'000);
        } else if (arg == "--screenshot") {
            options.screenshot = value();
            // An empty name means "not asked for" in AppOptions, so `--screenshot=` would
            // otherwise be dropped silently.
            if (options.screenshot.empty()) throw ArgumentException("--screenshot needs a file name.");
        } else if (arg == "--audio-out") {
            options.audioOut = value();
            if (options.audioOut.empty()) throw ArgumentException("--audio-out needs a file name.");
        } else if (arg == "--width") {
            options.width = ParseInt(arg, value(), 1, 16384);
        } else if (arg == "--height") {
            options.height = ParseInt(arg, value(), 1, 16384);
        } else if (arg.starts_with("-")) {
            throw ArgumentException("unknown option '" + arg + "'.");
        } else {
            throw ArgumentException("unexpected argument '" + arg + "'.");
        }
    }
    // Tested after the loop so that `--aging-seed 5 --aging` is as good as the reverse order. With
    // both options set, the message names the seed.
    if (options.aging == AgingRun::Off && (options.agingSeed || options.agingMinutes))
        throw ArgumentException(std::string(options.agingSeed ? "--aging-seed" : "--aging-minutes") + " needs --aging.");
    // Nothing else would end a headless run, and the picture is only written when it ends.
    if (options.headless && !options.screenshot.empty() && options.frames == 0) options.frames = kHeadlessScreenshotFrames;
    return options;
}

namespace {
void CheckWritableFile(const char* option, const std::string& path) {
    if (path.empty()) return;
    namespace fs = std::filesystem;
    fs::path file(path);
    // A bare "out.png" has an empty parent path; its folder is the current one.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no folder and gets
    // this message instead of a filesystem exception.
    if (!fs::is_directory(folder, ec))
        throw ArgumentException(std::string(option) + ": no folder '" + folder.string() + "' to write '" + path + "' in.");
    if (fs::is_directory(file, ec)) throw ArgumentException(std::string(option) + ": '" + path + "' is a folder.");
    if (::access(folder.c_str(), W_OK) != 0)
        throw ArgumentException(std::string(option) + ": the folder '" + folder.string() + "' is not writable.");
}
}  // namespace

void CheckCommandLinePaths(const AppOptions& options) {
    CheckWritableFile("--screenshot", options.screenshot);
    CheckWritableFile("--audio-out", options.audioOut);
}

AppOptions ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // The vector converts to a span, which picks the other overload. The span only borrows `args`,
    // but the returned options own copies of their strings.
    return ParseCommandLine(args);
}

// The defaults in this text are typed by hand: 240 and 10 must be kept in step with
// kHeadlessScreenshotFrames and kDefaultAgingMinutes.
std::string CommandLineUsage(const std::string& program) {
    return "usage: " + program + " [options]\n"
           "  --headless          run offscreen (no display) on a fixed 1/60 s frame step\n"
           "  --frames N          quit after N frames (headless with --screenshot: 240 unless given)\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --audio-out FILE    write what the mixer plays as a WAV file (32-bit float) instead of playing it\n"
           "  --width W           back buffer width in pixels (default 1920 headless)\n"
           "  --height H          back buffer height in pixels (default 1080 headless)\n"
           "  --quit-when-ready   print the start-up figures (ms to the first frame and to taps, peak memory) and quit\n"
           "  --debug-menu        open the developer debug menu at start (F12 opens and closes it; myproject-dev)\n"
           "  --aging[=KIND]      the unattended automatic-play run over all, new or update items (all unless given);\n"
           "                      with --headless a soak: exit 0 at its time limit, 1 on a crash, a logged error or a stall\n"
           "  --aging-seed N      the seed of the run's plan (a fresh one, printed, unless given)\n"
           "  --aging-minutes M   the run's length in minutes, fractions allowed (10 unless given)\n"
           "  --help              show this help\n";
}

}  // namespace Platform
