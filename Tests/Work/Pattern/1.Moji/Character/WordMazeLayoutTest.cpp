// The word mazes in their host at two window sizes: the road dots between the cells never cover a
// cell's word. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/WorkInWindow.h"

namespace MyProject {
namespace {

// The works of the word-maze folder.
const char* const kWordMazes[] = {"shiritori_maze_1", "sentence_onomatopoeia_find_maze_1", "verb_maze_1", "sentence_onomatopoeia_maze_1",
                                  "sentence_verb_maze_1"};

// The parameter is a work id with a window size; each combination opens its own window and runs as
// a separate test.
class WordMazeLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

TEST_P(WordMazeLayout, NoRoadDotCoversAWord) {
    const char* workId = std::get<0>(GetParam());
    WorkLayoutTest::WorkInWindow work(std::get<1>(GetParam()));
    ASSERT_TRUE(work.Open(workId));
    work.Shot(workId);
    Platform::Node* maze = work.Player().TaskRoot()->Find("Core/Maze");
    ASSERT_NE(maze, nullptr);
    std::vector<TestSupport::ScreenBox> dots;
    // Inactive nodes and disabled renderers are left out, because a dot that is not drawn cannot
    // cover a word.
    for (Platform::SpriteRenderer* road : maze->Find("Roads")->GetComponentsInChildren<Platform::SpriteRenderer>())
        if (road->GetNode()->ActiveInHierarchy() && road->Enabled()) dots.push_back(TestSupport::VisibleBoxOf(road->GetNode()));
    // With no dots the overlap loop would have nothing to compare and the test would pass without
    // checking anything.
    ASSERT_FALSE(dots.empty());
    int words = 0;
    for (Platform::TextMesh* word : maze->Find("Parent")->GetComponentsInChildren<Platform::TextMesh>()) {
        if (!word->GetNode()->ActiveInHierarchy()) continue;
        const TestSupport::ScreenBox box = TestSupport::GlyphBox(word->GetNode());
        // A text without visible glyphs has no area to cover and does not add to the count of
        // words.
        if (box.IsEmpty()) continue;
        ++words;
        for (const TestSupport::ScreenBox& dot : dots)
            EXPECT_FALSE(dot.Overlaps(box)) << "a road dot " << dot << " on the word " << word->text() << " " << box;
    }
    // At least four words must have been measured, or the result says too little about the maze.
    EXPECT_GT(words, 3);
}

// Test names are the work id, an underscore and the window width, so the sizes in the list need
// different widths: GoogleTest does not accept two tests of the same name in a suite.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, WordMazeLayout, ::testing::Combine(::testing::ValuesIn(kWordMazes), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

}  // namespace
}  // namespace MyProject
