// The how-many-more works as the host scene shows them, 1920 x 1080 headless: the first task of their
// last mission (totals up to ten). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
namespace {

// Each choice button's pictures stand under the last places of the total's row, the ones the left row
// leaves free, so the right ones slide straight up into it.
void ExpectButtonPicturesOverTheFreePlaces(Platform::Node* task, int total, int left) {
    std::vector<float> row;
    for (auto* picture : task->Find("TotalPictures")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        row.push_back(picture->GetNode()->Position().x);
    ASSERT_EQ(static_cast<int>(row.size()), total);
    std::sort(row.begin(), row.end());
    const auto buttons = task->GetComponentsInChildren<NumberSpriteButton>(false);
    ASSERT_FALSE(buttons.empty());
    bool rightShown = false;
    for (NumberSpriteButton* button : buttons) {
        std::vector<float> xs;
        for (auto* picture : button->SpriteButtons()) xs.push_back(picture->GetNode()->Position().x);
        std::sort(xs.begin(), xs.end());
        ASSERT_LE(xs.size(), row.size());
        for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], row[row.size() - xs.size() + k], 1e-3f) << "button of " << xs.size();
        rightShown = rightShown || static_cast<int>(xs.size()) == total - left;
    }
    EXPECT_TRUE(rightShown) << "no button carries the " << total - left << " missing pictures";
}

TEST(NumberAdditionManyWorkShot, TheSentenceShowsATotalAboveItsLeftNumber) {
    Platform::Log::SetEcho(false);
    const std::vector<std::pair<std::string, std::string>> works{{"number_addition_many_1", "Sentence/"},
                                                                {"number_addition_many_2", "Sentence/"},
                                                                {"number_addition_many_3", "Question/"},
                                                                {"number_addition_many_4", "Question/"},
                                                                {"number_addition_many_5", "Question/"}};
    for (const auto& [workId, sentence] : works) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(60);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (workId + "_task.png")).string());
        const int total = WorkPlayerSupport::NumberShownAt(player.TaskRoot(), sentence + "Total");
        const int left = WorkPlayerSupport::NumberShownAt(player.TaskRoot(), sentence + "Left");
        EXPECT_GT(total, left) << "both parts are from 1";
        EXPECT_GE(left, 1);
        EXPECT_LE(total, 10);
        if (workId == "number_addition_many_1") ExpectButtonPicturesOverTheFreePlaces(player.TaskRoot(), total, left);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
