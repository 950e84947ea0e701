/*
 * Makes a child process crash in each of several ways and reads back what its crash handlers left.
 * The child installs the handlers and crashes; the parent checks the signal that ended it, its
 * stderr and the JSON line in the crash file. The file's path is the link between the two, so each
 * case deletes the file first.
 */
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/ProcessSignals.h"

using namespace Platform;

namespace {

// A file that cannot be opened gives an empty list, so a missing crash file shows as a count of 0.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A crash ends the process as the fault would have, after one line on stderr and one in the crash file.
TEST(ProcessSignalsDeathTest, ACrashSaysWhyOnStderrAndInTheCrashFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> crash;
        int signal;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a fault", [] { std::raise(SIGSEGV); }, SIGSEGV, "signal SIGSEGV"},
        {"an abort", [] { std::abort(); }, SIGABRT, "signal SIGABRT"},
        {"a failure nothing caught",
         [] {
             // Terminating inside the catch keeps the exception current, so its message can still
             // be read for the reason.
             try {
                 throw std::runtime_error("the \"save\" failed");
             } catch (...) {
                 std::terminate();
             }
         },
         SIGABRT, "unhandled failure: the \"save\" failed"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "crash-report-signals.jsonl";
        // The count of one line below holds only if no earlier case or run left its line here.
        std::filesystem::remove(file);
        EXPECT_EXIT(
            {
                ProcessSignals::InstallCrashHandlers(file);
                c.crash();
            },
            ::testing::KilledBySignal(c.signal), "myproject: ending on a crash: " + std::regex_replace(c.reason, std::regex(R"([\\^$.|?*+()\[\]{}])"), R"(\$&)"))
            << c.name;
        const std::vector<std::string> lines = Lines(file);
        // No ASSERT here: a threadsafe death test's child runs the cases before its own again.
        EXPECT_EQ(lines.size(), 1u) << c.name << ": one crash line, even when the failure ends in an abort";
        if (lines.size() != 1) continue;
        // JSON writes a quote as \", so the reason is searched for in that form.
        std::string escaped = std::regex_replace(c.reason, std::regex("\""), "\\\"");
        EXPECT_NE(lines[0].find("\"kind\":\"crash\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("\"reason\":\"" + escaped + "\""), std::string::npos) << lines[0];
        EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"("time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")"))) << lines[0];
    }
}

}  // namespace
