/*
 * Feeds argument lists to ParseCommandLine and compares the AppOptions that come back, or the text
 * of the ArgumentException it throws, with what a table row expects. Accepted and rejected input
 * are kept in separate tests, and failure messages carry the arguments or the exception text, so a
 * failing row can be told from its neighbours. Output paths are checked by a separate call,
 * CheckCommandLinePaths, which works on already filled options and looks at the file system, so
 * its test builds a real folder first.
 */
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/CommandLine.h"
#include "Platform/Core/Exceptions.h"

using namespace Platform;

// Both spellings of a value are covered, as the next argument and after an equals sign. A repeated
// option keeps its last value: frames 2 followed by frames 5 gives 5.
TEST(CommandLine, ReadsTheAppOptions) {
    struct Case {
        std::vector<std::string> args;
        bool headless;
        int frames;
        std::string screenshot;
        int width, height;  // 0: not given
    };
    const Case cases[] = {
        {{}, false, 0, "", 0, 0},
        {{"--headless"}, true, 0, "", 0, 0},
        {{"--headless", "--frames", "3", "--screenshot", "out.png"}, true, 3, "out.png", 0, 0},
        {{"--frames=12", "--screenshot=a b.png"}, false, 12, "a b.png", 0, 0},
        {{"--width", "640", "--height=360"}, false, 0, "", 640, 360},
        {{"--frames", "2", "--frames", "5"}, false, 5, "", 0, 0},
        // A value that looks like an option is still the value.
        {{"--screenshot", "-shot.png"}, false, 0, "-shot.png", 0, 0},
        // A headless screenshot run ends by itself; a windowed one runs until its window closes.
        {{"--headless", "--screenshot", "out.png"}, true, kHeadlessScreenshotFrames, "out.png", 0, 0},
        {{"--screenshot", "out.png"}, false, 0, "out.png", 0, 0},
    };
    for (const Case& c : cases) {
        std::string label;
        // An empty argument list gives an empty label, so a failure printed without one belongs to
        // the first row.
        for (auto& a : c.args) label += a + " ";
        AppOptions o = ParseCommandLine(c.args);
        EXPECT_EQ(o.headless, c.headless) << label;
        EXPECT_EQ(o.frames, c.frames) << label;
        EXPECT_EQ(o.screenshot, c.screenshot) << label;
        // Folding an absent size into 0 is unambiguous because the accepted range starts at 1, as
        // the rejection table below expects.
        EXPECT_EQ(o.width.value_or(0), c.width) << label;
        EXPECT_EQ(o.height.value_or(0), c.height) << label;
    }
}

TEST(CommandLine, AudioOutNamesTheMixFile) {
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--headless"}).audioOut, "");
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--headless", "--audio-out", "mix.wav"}).audioOut, "mix.wav");
    // The value is the whole rest of the argument after the equals sign, so the space in the name
    // survives.
    const AppOptions o = ParseCommandLine(std::vector<std::string>{"--audio-out=a b.wav"});
    EXPECT_EQ(o.audioOut, "a b.wav");
    EXPECT_EQ(o.frames, 0) << "a mix file alone does not end the run";
}

TEST(CommandLine, QuitWhenReadyIsAFlagOfItsOwn) {
    EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{"--headless"}).quitWhenReady);
    const AppOptions o = ParseCommandLine(std::vector<std::string>{"--headless", "--quit-when-ready"});
    EXPECT_TRUE(o.quitWhenReady);
    EXPECT_EQ(o.frames, 0) << "the run ends at the mark, not after a count";
}

TEST(CommandLine, DebugMenuIsAFlagOfItsOwn) {
    EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{"--headless"}).debugMenu);
    const AppOptions o = ParseCommandLine(std::vector<std::string>{"--debug-menu", "--headless"});
    EXPECT_TRUE(o.debugMenu);
    EXPECT_TRUE(o.headless);
}

// The kind comes from the aging option itself and defaults to All when none is given; seed and
// minutes are options of their own that stay empty when absent.
TEST(CommandLine, AgingIsOffUnlessAskedAndTakesItsKindSeedAndLength) {
    struct Case {
        std::vector<std::string> args;
        AgingRun aging;
        // Optional, because 0 is a valid seed and must stay distinct from no seed given.
        std::optional<uint64_t> seed;
        std::optional<double> minutes;
    };
    // The long seed is 2^64 - 1, the largest a uint64_t holds, so it fails if parsing goes through
    // a signed or narrower type. The last row puts the minutes before the aging option: whether
    // the run was asked for can only be judged once the whole list is read.
    const Case cases[] = {
        {{"--headless"}, AgingRun::Off, std::nullopt, std::nullopt},
        {{"--aging"}, AgingRun::All, std::nullopt, std::nullopt},
        {{"--aging=all", "--headless"}, AgingRun::All, std::nullopt, std::nullopt},
        {{"--aging=new"}, AgingRun::New, std::nullopt, std::nullopt},
        {{"--aging=update", "--aging-seed", "18446744073709551615"}, AgingRun::Update, UINT64_MAX, std::nullopt},
        {{"--aging", "--aging-seed=0", "--aging-minutes", "0.25"}, AgingRun::All, 0, 0.25},
        {{"--aging-minutes=30", "--aging"}, AgingRun::All, std::nullopt, 30.0},
    };
    for (const Case& c : cases) {
        std::string label;
        for (auto& a : c.args) label += a + " ";
        const AppOptions o = ParseCommandLine(c.args);
        EXPECT_EQ(o.aging, c.aging) << label;
        EXPECT_EQ(o.agingSeed, c.seed) << label;
        EXPECT_EQ(o.agingMinutes, c.minutes) << label;
    }
}

TEST(CommandLine, RejectsMissingAndMalformedValues) {
    struct Case {
        std::vector<std::string> args;
        // A part of the message, not its full wording, so texts can be reworded around it.
        const char* mentions;
    };
    // The -5 after the width option is taken as its value and fails on range, not as an unknown
    // option. The seed ending in 616 is 2^64, one more than fits, and must be refused rather than
    // wrap to 0.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "whole number"},
        {{"--frames", "3x"}, "whole number"},
        {{"--frames", "0"}, "between 1"},
        {{"--width", "-5"}, "between 1"},
        {{"--height", "99999"}, "between 1"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "file name"},
        {{"--audio-out"}, "--audio-out needs a value"},
        {{"--audio-out="}, "file name"},
        {{"--headless=yes"}, "takes no value"},
        {{"--quit-when-ready=1"}, "takes no value"},
        {{"--debug-menu=on"}, "takes no value"},
        // A mistyped option would otherwise run for ever without the limit it meant to set.
        {{"--framez", "5"}, "unknown option '--framez'"},
        {{"--headless", "--framez=5"}, "unknown option '--framez'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--"}, "unknown option '--'"},
        {{"stage1"}, "unexpected argument 'stage1'"},
        {{"--frames", "3", "5"}, "unexpected argument '5'"},
        {{"--aging=some"}, "all, new or update"},
        // A bare --aging takes no value from the next argument.
        {{"--aging", "new"}, "unexpected argument 'new'"},
        {{"--aging", "--aging-seed", "-1"}, "whole number of 0 or more"},
        {{"--aging", "--aging-seed", "18446744073709551616"}, "whole number of 0 or more"},
        {{"--aging", "--aging-minutes", "0"}, "above 0"},
        {{"--aging", "--aging-minutes", "1m"}, "number of minutes"},
        {{"--aging", "--aging-minutes"}, "--aging-minutes needs a value"},
        // Without the run they would set nothing.
        {{"--aging-seed", "3"}, "--aging-seed needs --aging"},
        {{"--headless", "--aging-minutes", "1"}, "--aging-minutes needs --aging"},
    };
    for (const Case& c : cases) {
        try {
            ParseCommandLine(c.args);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so later rows still run. Reading args[0] requires rows with at least one argument.
            ADD_FAILURE() << c.args[0] << " accepted";
        } catch (const ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, ReadsArgvWithoutTheProgramName) {
    const char* argv[] = {"myproject", "--headless", "--frames", "7"};
    // The count of 4 includes the program name. Were it not skipped, it would be refused as an
    // unexpected argument, as stage1 is above.
    AppOptions o = ParseCommandLine(4, argv);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 7);
    EXPECT_NE(CommandLineUsage("myproject").find("--screenshot FILE"), std::string::npos);
}

TEST(CommandLine, OutputFoldersAreCheckedBeforeTheRun) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "command_line_paths";
    // Clears what an earlier run may have left when it stopped before its own cleanup.
    fs::remove_all(dir);
    // A folder with the name of an image file, to show that the check looks at what is on disk and
    // not at the extension. The call creates the parent folder as well.
    fs::create_directories(dir / "shots.png");
    struct Case {
        std::string screenshot;
        const char* mentions;  // nullptr: accepted
    };
    // An empty path stands for an option not given, and a bare file name has no parent folder to
    // miss.
    const Case cases[] = {
        {"", nullptr},
        {(dir / "out.png").string(), nullptr},
        {"relative.png", nullptr},
        {(dir / "missing" / "out.png").string(), "no folder"},
        {(dir / "shots.png").string(), "is a folder"},
        {(dir / "shots.png" / "x" / "out.png").string(), "no folder"},
    };
    // The screenshot and the mix file are checked alike, each naming its option.
    for (const bool audio : {false, true})
        for (const Case& c : cases) {
            // Fresh options for each case, with one path set, so an error can only come from the
            // option under test.
            AppOptions o;
            (audio ? o.audioOut : o.screenshot) = c.screenshot;
            const std::string option = audio ? "--audio-out" : "--screenshot";
            try {
                CheckCommandLinePaths(o);
                EXPECT_EQ(c.mentions, nullptr) << option << " " << c.screenshot << " accepted";
            } catch (const ArgumentException& e) {
                // Fatal, because the next line would otherwise search for a null pointer.
                ASSERT_NE(c.mentions, nullptr) << option << " " << c.screenshot << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
                // A reverse search starting at position 0 can only match there, so this tests that
                // the message begins with the option name.
                EXPECT_EQ(std::string(e.what()).rfind(option + ":", 0), 0u) << e.what();
            }
        }
    EXPECT_FALSE(fs::exists(dir / "out.png")) << "checking writes nothing";
    fs::remove_all(dir);
}
