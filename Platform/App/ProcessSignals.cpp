/*
 * Handles two groups of signals in different ways. An end signal is only noted in a flag, which
 * the program polls with TakeEndSignal. A crash signal or std::terminate goes through ReportCrash,
 * which writes from a descriptor, a note and a stack prepared beforehand, and the process then
 * ends by the signal's default action. Handlers take no context argument, so they share file-level
 * globals with the functions that set them up.
 */
#include "Platform/App/ProcessSignals.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace Platform::ProcessSignals {

namespace {

// Zero means none is pending; a second signal before the flag is taken replaces the first.
volatile std::sig_atomic_t g_endSignal = 0;
// Read by the crash handlers, which may only use what is safe in a signal handler.
volatile int g_crashFd = -1;
// Keeps one crash to one report: std::abort in OnTerminate raises SIGABRT, whose handler then
// finds this set.
volatile std::sig_atomic_t g_crashReported = 0;
// What the program set to be said on a crash; written whole or not at all.
char g_crashNote[1024];
volatile std::sig_atomic_t g_crashNoteSize = 0;
// A stack of its own, so an overflow of the main stack still gets its line.
alignas(16) char g_altStack[64 * 1024];

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnEndSignal(int signal) { g_endSignal = signal; }

// Async-signal-safe pieces: fixed buffers, write(2), no allocation.
struct Line {
    char text[512];
    size_t size = 0;
    // Stops at 511 characters, which leaves a byte for the terminator OnCrashSignal adds.
    void Add(const char* s) {
        while (*s && size + 1 < sizeof(text)) text[size++] = *s++;
    }
    // Takes values from zero up. Digits come out lowest first, are padded with zeros and then
    // copied backwards: 7 at width 2 is stored as 7, 0 and written as 07.
    void AddNumber(long value, int width) {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0 && n < 20);
        while (n < width) digits[n++] = '0';
        while (n > 0 && size + 1 < sizeof(text)) text[size++] = digits[--n];
    }
    // JSON text: quotes, backslashes and control characters become safe.
    void AddEscaped(const char* s) {
        // The margin keeps an escape pair whole at the end of the buffer. A newline turns into a
        // space, so the reason cannot break the one-line record.
        for (; *s && size + 7 < sizeof(text); ++s) {
            const unsigned char c = static_cast<unsigned char>(*s);
            if (c == '"' || c == '\\') {
                text[size++] = '\\';
                text[size++] = static_cast<char>(c);
            } else if (c < 0x20) {
                text[size++] = ' ';
            } else {
                text[size++] = static_cast<char>(c);
            }
        }
    }
    // write may take only part of the text, so the loop goes on from there; an error ends it.
    void WriteTo(int fd) const {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, text + done, size - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
};

// UTC as 2024-05-01T12:00:00Z from the seconds since 1970, by the civil calendar (no library call).
void AddUtc(Line& line, long seconds) {
    long days = seconds / 86400;
    const long rest = seconds % 86400;
    // Moves day 0 to 1 March of year 0, so a leap day falls at the end of its year. For
    // 2024-05-01, day 19844 becomes 739312, which is era 5, day 8827, year 24 of the era and day
    // 61 of that year.
    days += 719468;
    const long era = days / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and each run of five from there has 153 days. Day 61 gives
    // month 2, which is May, and day 1.
    const long mp = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    line.AddNumber(year, 4);
    line.Add("-");
    line.AddNumber(month, 2);
    line.Add("-");
    line.AddNumber(day, 2);
    line.Add("T");
    line.AddNumber(rest / 3600, 2);
    line.Add(":");
    line.AddNumber(rest / 60 % 60, 2);
    line.Add(":");
    line.AddNumber(rest % 60, 2);
    line.Add("Z");
}

void ReportCrash(const char* reason) {
    if (g_crashReported) return;
    g_crashReported = 1;
    Line out;
    out.Add("myproject: ending on a crash: ");
    out.Add(reason);
    out.Add("\n");
    out.WriteTo(STDERR_FILENO);
    for (size_t done = 0, size = static_cast<size_t>(g_crashNoteSize); done < size;) {
        const ssize_t n = ::write(STDERR_FILENO, g_crashNote + done, size - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const int fd = g_crashFd;
    if (fd < 0) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Line report;
    report.Add("{\"kind\":\"crash\",\"reason\":\"");
    report.AddEscaped(reason);
    report.Add("\",\"time\":\"");
    AddUtc(report, static_cast<long>(now.tv_sec));
    report.Add("\"}\n");
    report.WriteTo(fd);
}

// The signal stays blocked while its handler runs, so the one raised at the end takes effect on
// return, with the default action.
void OnCrashSignal(int signal) {
    Line reason;
    reason.Add("signal ");
    reason.Add(Name(signal));
    reason.text[reason.size] = '\0';
    ReportCrash(reason.text);
    // SA_RESETHAND put the default action back: the fault ends the process as it would have.
    std::raise(signal);
}

void OnTerminate() {
    std::string reason = "unhandled failure";
    // Null when std::terminate was called with no exception in flight; the plain reason is then
    // used.
    if (std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            reason += std::string(": ") + e.what();
        } catch (...) {
            reason += " of unknown kind";
        }
    }
    ReportCrash(reason.c_str());
    std::abort();
}

}  // namespace

void InstallEndHandlers() {
    struct sigaction action{};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int TakeEndSignal() {
    const int signal = g_endSignal;
    g_endSignal = 0;
    return signal;
}

void InstallCrashHandlers(const std::filesystem::path& crashFile) {
    // Opened now so the handler only has to write. An empty path or a failed open leaves -1, and
    // crashes are then told on stderr alone.
    const int fd = crashFile.empty() ? -1 : ::open(crashFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const int old = g_crashFd;
    // The new descriptor is in place before the old one is closed, so a crash in between does not
    // write to a closed file.
    g_crashFd = fd;
    if (old >= 0) ::close(old);
    g_crashReported = 0;
    stack_t stack{};
    // An alternate stack belongs to the thread that sets it, here the caller's.
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = OnCrashSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

void SetCrashNote(std::string_view note) {
    // Emptied first, so a crash while the note is copied writes none rather than half of two.
    g_crashNoteSize = 0;
    // The size travels separately because the note is stored without a terminator.
    const size_t size = std::min(note.size(), sizeof(g_crashNote));
    std::memcpy(g_crashNote, note.data(), size);
    g_crashNoteSize = static_cast<std::sig_atomic_t>(size);
}

const char* Name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
        default: return "another signal";
    }
}

}  // namespace Platform::ProcessSignals
