// The plain kana works tell the asked kana from every other kana of its script: another kana written
// in its place, look-alike or not, is one more try over the model; the asked kana is right at once.
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
namespace {

TEST(DrawKanaWorksRivals, AnotherKanaIsRefusedAndTheAskedOneAccepted) {
    struct Case {
        const char* workId;
        const char* asked;
        const char* wrong;
    };
    // か is far from あ in looks, yet the asked kana's patterns alone took it; オ is a look-alike of ア.
    const Case cases[] = {{"draw_hiragana_1", "あ", "か"}, {"draw_hiragana_1", "あ", "お"}, {"draw_katakana_sample_1", "ア", "カ"}};
    Platform::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.workId) + " with " + c.wrong);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(1))) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        ASSERT_EQ(DrawCharacterWorks::AskedCharacter(task), c.asked);
        auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();

        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, c.wrong));
        ASSERT_TRUE(player.WaitUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000, "the wrong kana was not refused"))
            << player.Failure();
        EXPECT_EQ(player.CurrentTaskNumber(), 1);

        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, c.asked));
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
            << player.Failure();
        EXPECT_EQ(player.MissCount(), 0);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
