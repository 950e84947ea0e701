// The kanji works that build their own screens ask their question last: the title is set once, in the
// frame the setup completes, after the pictures, the buttons and the canvas have come. The wrong-kanji
// writing work asks it once its picture stands, while its canvas may still be reading.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Engine.h"
#include "Tests/Support/MissionTaskIds.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"

namespace MyProject {
namespace {

TEST(KanjiOwnScreens, TheTitleIsSetOnceInTheFrameTheSetupCompletes) {
    for (const char* workId : {"kanji_okurigana_1", "kanji_okurigana_2", "kanji_mistake_2", "kanji_mistake_3", "kanji_same_read_13",
                               "kanji_multi_2", "kanji_study_2", "kanji_select_1", "kanji_verb_2", "kanji_verb_4", "kanji_any_1",
                               "kanji_any_2", "kanji_any_11", "kanji_word_find_1", "kanji_category_1", "kanji_category_2",
                               "kanji_category_3", "kanji_category_4", "kanji_reverse_1", "kanji_reverse_2", "kanji_match_read_2",
                               "kanji_word_sort_puzzle_1", "kanji_human_2", "kanji_body_4", "kanji_add_1"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow row(std::string(workId) + "_1");
        const std::set<int> tasks = TestSupport::MissionTaskIds(workId);
        ASSERT_FALSE(tasks.empty());
        KanaCoreTest::KanaCoreBoard board;
        board.Place<Platform::Component>(row.Row().Kind().templatePath);
        auto* work = board.task->GetComponent<IWorkMixPatternBase>();
        ASSERT_NE(work, nullptr);
        std::vector<int> titledAt;
        board.host->title.onSet = [&] { titledAt.push_back(board.engine.GetClock().frameCount); };
        const WorkMixPatternSetupData data =
            row.Attach(WorkMixPatternSetupData(board.host.get(), WorkId(workId), MissionNumber(1), *tasks.begin(), 1, false, true));
        const int started = board.engine.GetClock().frameCount;
        Platform::Task<> setup = work->SetupAsync(data);
        ASSERT_TRUE(board.Finish(setup));
        setup.GetResult();
        if (::testing::Test::HasFatalFailure()) return;
        if (std::string(workId) == "kanji_mistake_3") {
            ASSERT_EQ(titledAt.size(), 1u);
            EXPECT_GT(titledAt[0], started) << "not before the picture has loaded";
        } else {
            EXPECT_EQ(titledAt, std::vector<int>{board.engine.GetClock().frameCount}) << "titled at frame, set up at frame";
        }
    }
}

}  // namespace
}  // namespace MyProject
