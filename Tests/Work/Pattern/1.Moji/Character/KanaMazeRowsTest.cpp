// The character mazes as work rows: a task of each, opened in its host, speaks its row's title of the
// case the task's script calls for and shows it with every value the core fills in given.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The voices the header speaks for a title of the row: its fixed voices in order, a value's voice (a
// kana's) wherever the row names one.
bool SpeaksTheRowsVoices(const std::vector<std::string>& spoken, const std::vector<std::string>& row) {
    size_t at = 0;
    for (const std::string& voice : row) {
        const bool isValue = voice.size() > 2 && voice.front() == '{';
        if (isValue) {
            // A kana without a voice file is not spoken.
            if (at < spoken.size() && std::find(row.begin(), row.end(), spoken[at]) == row.end()) ++at;
            continue;
        }
        if (at >= spoken.size() || spoken[at] != voice) return false;
        ++at;
    }
    return at == spoken.size();
}

const WorkHeaderTitleText* HeaderTitle() {
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    return header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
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
        const WorkHeaderTitleText* title = HeaderTitle();
        ASSERT_NE(title, nullptr);
        const std::vector<std::string>& spoken = title->VoiceFileNames();
        EXPECT_TRUE(SpeaksTheRowsVoices(spoken, work.Row().Title(task.titleCase).voices)) << testing::PrintToString(spoken);
        const std::string shown = WorkPlayerSupport::HeaderTitleText();
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
