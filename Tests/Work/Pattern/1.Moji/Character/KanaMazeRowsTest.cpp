// The character mazes as work rows: a task of each, opened in its host, shows its row's title of the
// case the task's script calls for, with every value the core fills in given.
#include <regex>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The row's title text as a pattern: a value "{name}" stands for some text, "{name|em}" for some
// emphasised text.
std::regex TitlePattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    std::string pattern = std::regex_replace(escaped, std::regex(R"(\{\w+\\\|em\})"), "<style=em>[^<{}]+</style>");
    pattern = std::regex_replace(pattern, std::regex(R"(\{\w+\})"), "[^<{}]+");
    return std::regex(pattern);
}

struct MazeTask {
    const char* workId;
    const char* patternId;
    int mission;
    const char* titleCase;  // "" for a row of one title
};

// Missions 9 and 10 of the look-alike, name-find and first-kana mazes ask katakana.
constexpr MazeTask kTasks[] = {
    {"character_maze_1", "character_maze_1_1", 1, ""},
    {"character_sample_maze_1", "character_sample_maze_1_1", 1, "hiragana"},
    {"character_capital_maze_1", "character_capital_maze_1_1", 1, ""},
    {"character_capital_maze_1", "character_capital_maze_1_1", 10, ""},
    {"character_dakuon_handakuon_maze_1", "character_dakuon_handakuon_maze_1_1", 1, ""},
    {"character_long_vowel_maze_1", "character_long_vowel_maze_1_1", 1, ""},
    {"character_name_empty_maze_1", "character_name_empty_maze_1_1", 1, ""},
    {"character_name_find_maze_1", "character_name_find_maze_1_1", 1, "hiragana"},
    {"character_name_find_maze_1", "character_name_find_maze_1_1", 10, "katakana"},
    {"character_name_sprite_maze_1", "character_name_sprite_maze_1_1", 1, ""},
    {"character_similar_maze_1", "character_similar_maze_1_1", 1, "hiragana"},
    {"character_similar_maze_1", "character_similar_maze_1_1", 9, "katakana"},
    {"character_small_maze_1", "character_small_maze_1_1", 1, ""},
};

TEST(KanaMazeRows, EachTaskShowsItsRowsTitleOfItsScript) {
    Platform::Log::SetEcho(false);
    for (const MazeTask& task : kTasks) {
        SCOPED_TRACE(std::string(task.workId) + " mission " + std::to_string(task.mission));
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(task.workId), MissionNumber(task.mission))) << player.Failure();
        const TestSupport::ShippedWorkRow work(task.patternId);
        const std::string shown = WorkPlayerSupport::HeaderTitleText();
        EXPECT_TRUE(std::regex_match(shown, TitlePattern(work.Row().Title(task.titleCase).text))) << shown;
        EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
