// The automatic-play run's plan (the order a seed gives) and its verdict on a failed play.
#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <nlohmann/json.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/AutoPlay/AutoPlay.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::AutoPlay {
namespace {

// Twelve works of three missions, two themes and a test level; the plan never calls a finder.
struct FakeCatalogue {
    // The catalogue holds pointers into rows, so rows is filled completely before the second loop
    // takes any address; a later push_back could move the rows and leave those pointers dangling.
    // For the same reason a copy of this struct would point into the rows of the one it was copied
    // from.
    FakeCatalogue() {
        for (const std::string& id : ids) rows.push_back({id.c_str(), "WorkMixScene", nullptr});
        for (const PlayableWork& row : rows) catalogue.works.push_back({&row, 3});
        catalogue.themes = {"theme_a", "theme_b"};
        catalogue.testLevels = {"level_a"};
    }
    std::vector<std::string> ids{"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11"};
    std::vector<PlayableWork> rows;
    Catalogue catalogue;
};

// Play has no comparison of its own, so its fields are compared as a tuple. The tuple holds copies
// and stays valid when a later At makes the plan draw more plays. A field added to Play must be
// added here too, or these tests pass over it.
auto Key(const Play& play) { return std::make_tuple(play.kind, play.id, play.number, play.misses, play.seed); }

TEST(AutoPlayPlan, TheSameSeedDrawsTheSamePlaysInTheSameOrder) {
    FakeCatalogue fake;
    Plan first(fake.catalogue, 7), again(fake.catalogue, 7), other(fake.catalogue, 8);
    bool differs = false;
    // 200 plays run well past the first round of 15, so both the shuffled round and the random
    // draws after it are compared.
    for (size_t k = 0; k < 200; ++k) {
        EXPECT_EQ(Key(first.At(k)), Key(again.At(k))) << "play " << k;
        // One differing play among the 200 is enough; two seeds may agree on some plays.
        differs = differs || Key(first.At(k)) != Key(other.At(k));
    }
    EXPECT_TRUE(differs) << "another seed draws another run";
    // Drawn out of order, a play is still the same one: --only replays a play alone.
    Plan jumped(fake.catalogue, 7);
    // Play 150 lies beyond the first round, so the fresh plan has to draw the random plays before
    // it within this single call, while first has already handed them out one at a time.
    EXPECT_EQ(Key(jumped.At(150)), Key(first.At(150)));
}

TEST(AutoPlayPlan, TheFirstRoundHoldsEveryItemOnceThenRandomMissionsAndMisses) {
    FakeCatalogue fake;
    Plan plan(fake.catalogue, 3);
    // 12 works, 2 themes and 1 test level make 15.
    ASSERT_EQ(plan.FirstRoundSize(), 15u);
    std::set<std::string> firstRound;
    for (size_t k = 0; k < plan.FirstRoundSize(); ++k) {
        const Play& play = plan.At(k);
        firstRound.insert(play.id);
        EXPECT_EQ(play.number, 1) << play.id;
    }
    EXPECT_EQ(firstRound.size(), 15u) << "no item twice, none left out";
    std::set<int> missions, themeStages;
    std::set<uint64_t> seeds;
    int withMisses = 0;
    // Counting starts at 0 again, so the seeds of the first round are in the set of 300 as well.
    // The skip comes after the seed is stored, because the first round's numbers are all 1 and its
    // misses are fixed, which would say nothing about the random draws.
    for (size_t k = 0; k < 300; ++k) {
        const Play& play = plan.At(k);
        seeds.insert(play.seed);
        if (k < plan.FirstRoundSize()) continue;
        if (play.kind == PlayKind::Work) missions.insert(play.number);
        if (play.kind == PlayKind::ThemeStage) themeStages.insert(play.number);
        int total = 0;
        for (int misses : play.misses) {
            EXPECT_GE(misses, 0);
            EXPECT_LE(misses, 1);
            total += misses;
        }
        // The comparison adds 1 for a play with at least one wrong answer, however many it has.
        withMisses += total > 0;
    }
    EXPECT_EQ(missions, (std::set<int>{1, 2, 3})) << "every mission comes up, none beyond the work's last";
    // Stops the test here if no theme was drawn, since begin and rbegin of an empty set must not
    // be read below.
    ASSERT_FALSE(themeStages.empty());
    EXPECT_GE(*themeStages.begin(), 1);
    EXPECT_LE(*themeStages.rbegin(), 12) << "a theme play goes at most two stages past the first page turn";
    EXPECT_GT(themeStages.size(), 1u) << "a theme play goes on past its first stage";
    EXPECT_GT(withMisses, 0);
    // 285 is the 300 plays less the 15 skipped, so this fails only when every random play has a
    // miss.
    EXPECT_LT(withMisses, 285) << "most plays are also answered right at once";
    EXPECT_EQ(seeds.size(), 300u) << "each play draws its own questions";
}

TEST(AutoPlayOptions, TheCommandLineIsReadOrRefused) {
    std::string error;
    const auto options = ParseOptions({"--seed", "12", "--time-limit", "150", "--works", "^money_", "--device", "finger", "--size", "1024x768",
                                       "--shard", "2/6", "--only", "40", "--plays", "100"},
                                      error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->seed, 12u);
    EXPECT_EQ(options->timeLimitSeconds, 150);
    EXPECT_EQ(options->pattern, "^money_");
    EXPECT_EQ(options->device.pointer, Platform::PointerDevice::Touch);
    EXPECT_EQ(options->device.width, 1024);
    EXPECT_EQ(options->device.height, 768);
    // Shard 2/6 takes the plays whose number leaves 2 when divided by 6: 2, 8, 14 and so on.
    EXPECT_EQ(options->shard, 2);
    EXPECT_EQ(options->shards, 6);
    EXPECT_EQ(options->only, 40u);
    EXPECT_EQ(options->plays, 100u);
    // Each entry breaks one rule: a missing value, a sign or trailing letter in a number, an
    // unclosed pattern, an unknown device or option, a size without two positive sides. Shard 6/6
    // is out because remainders of 6 end at 5, and 1/0 would divide by zero.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--seed"}, {"--seed", "-3"}, {"--seed", "12x"}, {"--time-limit", "-1"}, {"--works", "("}, {"--device", "pen"},
             {"--size", "1024"}, {"--size", "0x768"}, {"--shard", "6/6"}, {"--shard", "1/0"}, {"--plays", "0"}, {"--fast"}}) {
        EXPECT_FALSE(ParseOptions(bad, error)) << bad.front() << (bad.size() > 1 ? " " + bad[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

// Two works: the test work, and one whose task set-up throws. Only the second fails the run, whose
// output says how to replay it, and the replay of that one play fails the same way.
TEST(AutoPlayRun, AFailedPlayExitsNonZeroAndPrintsTheSeedToReplayIt) {
    const std::vector<PlayableWork> rows{{TestWork::TEST_WORK_ID, "WorkMixScene", &TestWork::Finder},
                                         {TestWork::THROWING_WORK_ID, "WorkMixScene", &TestWork::Finder}};
    Options options;
    options.seed = 99;
    // The anchors keep every shipped theme and level out of the run, so the first round is just
    // these two works.
    options.pattern = "^test_(choice|throwing)_work$";
    std::ostringstream out;
    EXPECT_EQ(AutoPlay::Run(options, rows, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("work test_choice_work mission 1 misses 0,1,0,0,0 seed 99: ok"), std::string::npos) << text;
    const size_t failed = text.find("work test_throwing_work mission 1 misses 0,1,0,0,0 seed 99: FAILED, the work did not start");
    ASSERT_NE(failed, std::string::npos) << text;
    // The shuffle decides whether the failing work is play 0 or 1, so its number is read from the
    // output: back from the failure to the nearest "play ", past those 5 characters, up to the
    // next space.
    const size_t number = text.rfind("play ", failed) + 5;
    const std::string index = text.substr(number, text.find(' ', number) - number);
    EXPECT_NE(text.find("myproject-autoplay --seed 99 --works '^test_(choice|throwing)_work$' --device mouse --size 1280x720 --only " + index),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2 plays in"), std::string::npos) << text;
    EXPECT_NE(text.find("1 failed"), std::string::npos) << text;

    // The seed and pattern stay as they were: the number means the same play only in the sequence
    // drawn from that seed over the same items.
    options.only = std::stoul(index);
    std::ostringstream replay;
    EXPECT_EQ(AutoPlay::Run(options, rows, replay), 1);
    EXPECT_NE(replay.str().find("work test_throwing_work mission 1 misses 0,1,0,0,0 seed 99: FAILED"), std::string::npos) << replay.str();
    EXPECT_NE(replay.str().find("1 play in"), std::string::npos) << "the replay plays that one alone: " << replay.str();

    options.only.reset();
    options.pattern = "^test_choice_work$";
    std::ostringstream passing;
    EXPECT_EQ(AutoPlay::Run(options, rows, passing), 0) << passing.str();

    // --plays cuts the first round short; each ok play reports its anonymous memory, and the summary the trend.
    options.pattern = "^test_(choice|throwing)_work$";
    options.plays = 1;
    std::ostringstream one;
    // The result is not checked, as it depends on which of the two works the shuffle puts first.
    AutoPlay::Run(options, rows, one);
    const std::string oneText = one.str(), passingText = passing.str();
    EXPECT_NE(oneText.find("1 play in"), std::string::npos) << oneText;
    const std::regex column(R"(: ok, .*, anon ([0-9]+) MiB playing, ([0-9]+) MiB after\))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(passingText, m, column)) << passingText;
    // AnonymousKiB gives 0 where the figure is unknown, so this needs a system with RssAnon in
    // /proc/self/status. The match refers into passingText, which must outlive it.
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_GT(std::stoi(m[2]), 0);
    EXPECT_NE(passingText.find("autoplay: anonymous memory playing: median "), std::string::npos) << passingText;
    EXPECT_NE(passingText.find(", lowest "), std::string::npos) << passingText;
}

// A work whose row names a table that is not there: the rows still read (its row alone left out), so the
// table of playable works is worked out, and the run fails that play, naming it, and plays the others.
TEST(AutoPlayRun, AWorkWhoseTableIsMissingFailsItsPlayAndTheRunGoesOn) {
    const std::string workId = "test_tableless_work";
    TestSupport::TempFolder folder{"autoplay-tableless"};
    {
        std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Work/Rows/chie_slide.json");
        nlohmann::json shipped = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
        // A shipped row is the base, so the copy differs from a working one only in its id and its
        // tasks table.
        nlohmann::json row = shipped.at("rows").at(0);
        row["id"] = workId;
        row["tables"]["tasks"] = "Master/work_no_such_table";
        std::filesystem::create_directories(folder.Path() / "Work/Rows");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the resources are set up.
        std::ofstream(folder.Path() / "Work/Rows/test_tableless.json") << nlohmann::json{{"rows", {row}}}.dump();
    }
    WorkPlayerSupport::TestWorkContent content;
    // Ten missions of five tasks give the work 50 entries.
    for (int mission = 1; mission <= 10; ++mission)
        for (int task = 1; task <= 5; ++task) content.missions.push_back({workId, mission, task, workId, task});
    content.folder = folder.Path();
    std::vector<PlayableWork> rows{{TestWork::TEST_WORK_ID, "WorkMixScene", &TestWork::Finder}};
    Platform::Log::SetEcho(false);
    // The resources and the engine live only inside this block and are gone before Run is called.
    // An exception becomes a test failure instead of leaving the test, so the log echo is switched
    // on again either way.
    try {
        WorkPlayerSupport::WorkTestResources resources({content});
        Platform::Engine engine;
        rows.push_back(PlayableWorkOf(workId, "WorkMixScene", workId));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the playable works were not worked out: " << e.what();
    }
    Platform::Log::SetEcho(true);
    // After an exception rows holds one entry, and rows[1] below would be out of range.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].finder, nullptr);
    EXPECT_NE(rows[1].unanswered.find("has no work row"), std::string::npos) << rows[1].unanswered;

    Options options;
    options.seed = 3;
    options.pattern = "^test_(choice|tableless)_work$";
    std::ostringstream out;
    EXPECT_EQ(AutoPlay::Run(options, rows, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("work test_choice_work mission 1 misses 0,1,0,0,0 seed 3: ok"), std::string::npos) << text;
    EXPECT_NE(text.find("work test_tableless_work mission 1 misses 0,1,0,0,0 seed 3: FAILED, work test_tableless_work: its pattern"), std::string::npos) << text;
    EXPECT_NE(text.find("2 plays in"), std::string::npos) << text;
    EXPECT_NE(text.find("1 failed"), std::string::npos) << text;
}

// A play that crashes the process names itself and the command that replays it before it dies.
WorkPlayerSupport::AnswerFinder CrashingFinder() {
    // Only the lookup of the right answer is replaced, so the play starts as usual and dies once
    // that answer is asked for.
    WorkPlayerSupport::AnswerFinder finder = TestWork::Finder();
    finder.right = [](Platform::Node*) -> Platform::Node* {
        std::raise(SIGSEGV);
        return nullptr;
    };
    return finder;
}

TEST(AutoPlayRun, ACrashNamesThePlayAndItsReplayCommand) {
    // In this style the child process runs the test binary afresh up to the EXPECT_EXIT statement,
    // rather than going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<PlayableWork> rows{{TestWork::TEST_WORK_ID, "WorkMixScene", &CrashingFinder}};
    Options options;
    options.seed = 5;
    options.pattern = "^test_choice_work$";
    std::ostringstream out;
    // The text is matched against the child's stderr; what the child writes to out is lost with
    // it. The process must die of the signal itself, an exit code would not do. The expected text
    // is a regular expression, hence the escaped ^ and $ of the pattern.
    EXPECT_EXIT(AutoPlay::Run(options, rows, out), ::testing::KilledBySignal(SIGSEGV),
                "play 0 work test_choice_work mission 1 misses 0,1,0,0,0 seed 5: CRASHED; replay with: myproject-autoplay --seed 5 "
                "--works '\\^test_choice_work\\$' --device mouse --size 1280x720 --only 0");
}

}  // namespace
}  // namespace MyProject::AutoPlay
