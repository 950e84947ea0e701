#include <functional>
#include <regex>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/WorkAgingScene/Scripts/WorkAgingScene.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

struct RunEnd {
    int code = -1;
    std::string verdict;
};

// The run as the app starts it, in a work player's engine over the test works, on the given items.
RunEnd RunAging(std::vector<WorkAgingItem> items, double minutes) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    player.RegisterHostScene();
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 3, minutes});
    RunEnd end;
    WorkAgingScene::OnEnd = [&end](int code, const std::string& verdict) {
        end.code = code;
        end.verdict = verdict;
    };
    WorkAgingScene::Catalogue = [items](const PlayerData&) { return items; };
    Platform::SceneManager& scenes = player.Engine().Scenes();
    scenes.Register("WorkAgingScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/WorkAgingScene"));
    scenes.LoadScene("WorkAgingScene");
    player.WaitUntil([&end] { return end.code >= 0; }, 200000, "the run's end");
    return end;
}

TEST(WorkAgingRun, AWorkWhoseSetUpThrowsEndsTheRunNonZeroNamingItAndItsReplay) {
    const RunEnd end = RunAging({{WorkAgingItem::Kind::WORK, TestWork::THROWING_WORK_ID, 0, "WorkMixScene"}}, 10.0);
    EXPECT_EQ(end.code, 1) << end.verdict;
    EXPECT_NE(end.verdict.find("aging: FAILED at work test_throwing_work mission 1 after "), std::string::npos) << end.verdict;
    EXPECT_NE(end.verdict.find(", seed 3: error logged: "), std::string::npos) << end.verdict;
    EXPECT_NE(end.verdict.find("replay with: myproject --headless --aging=all --aging-seed 3 --aging-minutes 10"), std::string::npos) << end.verdict;
}

// A few seconds of the run on the test work: it is opened again and again, its buttons tapped, and the
// run passes at its time limit.
TEST(WorkAgingRun, APlayableWorkRunsToTheTimeLimitTappingItsButtons) {
    const RunEnd end = RunAging({{WorkAgingItem::Kind::WORK, TestWork::TEST_WORK_ID, 0, "WorkMixScene"}}, 0.05);
    EXPECT_EQ(end.code, 0) << end.verdict;
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(end.verdict, counts, std::regex(R"((\d+) items opened, (\d+) test answers, (\d+) taps)"))) << end.verdict;
    EXPECT_GE(std::stoi(counts[1]), 2) << "the cleared or left work comes back to the hub, which opens the next: " << end.verdict;
    EXPECT_GT(std::stoi(counts[3]), 0) << end.verdict;
}

}  // namespace
}  // namespace MyProject
