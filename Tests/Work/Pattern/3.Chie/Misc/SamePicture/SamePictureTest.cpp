// The same-picture works as a child meets them: which pictures hop or shake with an answer, the first
// task of the three-picture work all the same, and a wrong answer one miss that leaves the task open.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SamePicture/SamePictureFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::SamePicture {
namespace {

using WorkPlayerSupport::WorkPlayer;

bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

std::vector<Platform::Node*> PictureNodes(Platform::Node* holder) {
    std::vector<Platform::Node*> nodes;
    for (int i = 0; holder && i < holder->ChildCount(); ++i)
        if (Platform::Node* child = holder->GetChild(i); child->ActiveSelf() && child->GetComponent<Platform::SpriteRenderer>()) nodes.push_back(child);
    return nodes;
}

// Where a picture stands and how it is turned.
std::pair<glm::vec3, glm::vec3> Pose(Platform::Node* node) { return {node->LocalPosition(), node->LocalEulerAngles()}; }

// Taps the node and tells, over the next frames, which pictures hopped or shook (left their place or angle).
std::vector<bool> TapAndSeeWhichMove(WorkPlayer& player, Platform::Node* node, const std::vector<Platform::Node*>& pictures) {
    std::vector<std::pair<glm::vec3, glm::vec3>> before;
    for (Platform::Node* p : pictures) before.push_back(Pose(p));
    Platform::UITestInput::Tap(node);
    std::vector<bool> moved(pictures.size(), false);
    for (int frame = 0; frame < 12; ++frame) {
        player.Step();
        for (size_t i = 0; i < pictures.size(); ++i) moved[i] = moved[i] || Pose(pictures[i]) != before[i];
    }
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    return moved;
}

TEST(SamePicturePlay, TheThreePictureAnswerMovesTheOddPictureOrAllThreeAndItsFirstTaskIsAllTheSame) {
    WorkPlayer player(TestWork::AllContents());
    bool sawOdd = false;
    for (int mission : {1, 4}) {
        ASSERT_TRUE(player.Open(WorkId("same_picture_2"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            const std::vector<Platform::Node*> pictures = PictureNodes(root->Find("Pictures"));
            const std::vector<const Platform::Sprite*> shown = SamePictureFinders::Shown(root->Find("Pictures"));
            ASSERT_EQ(shown.size(), 3u) << where;
            const bool same = std::count(shown.begin(), shown.end(), shown.front()) == 3;
            if (mission == 1 && task == 1) {
                EXPECT_TRUE(same) << where << ": the first task of fifty is all the same";
            }
            // The odd one, or all three when there is none.
            std::vector<bool> expected(3, same);
            for (size_t i = 0; i < 3 && !same; ++i) expected[i] = std::count(shown.begin(), shown.end(), shown[i]) == 1;
            sawOdd |= !same;
            const int before = player.MissCount();
            EXPECT_EQ(TapAndSeeWhichMove(player, SamePictureFinders::SameOrDifferent(root, false), pictures), expected) << where << ": wrong";
            EXPECT_EQ(player.MissCount(), before + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where;
            if (task < 5) {
                EXPECT_EQ(TapAndSeeWhichMove(player, SamePictureFinders::SameOrDifferent(root, true), pictures), expected) << where << ": right";
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            } else {
                Platform::UITestInput::Tap(SamePictureFinders::SameOrDifferent(root, true));
            }
            EXPECT_EQ(player.MissCount(), before + 1) << where;
        }
        player.Finish();
    }
    EXPECT_TRUE(sawOdd);
}

TEST(SamePicturePlay, TheTwoSidedAndTheGroupWorksTakeOnlyTheRightAnswer) {
    struct Case {
        const char* workId;
        Platform::Node* (*target)(Platform::Node*, bool);
        const char* pictures;  // where the pictures that answer stand
    };
    const Case cases[] = {{"same_picture_1", &SamePictureFinders::SameOrDifferent, "Pictures"}, {"same_picture_3", &SamePictureFinders::SameGroup, nullptr}};
    // Each task draws same or different at even odds, so five tasks of a random run were all alike one
    // run in sixteen: one seed, the same every run, shows both.
    Sorvel::EngineRandom::InitState(7);
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(7);
    WorkPlayer player(TestWork::AllContents());
    for (const Case& c : cases) {
        bool sawSame = false, sawDifferent = false;
        ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(7))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::string where = std::string(c.workId) + " task " + std::to_string(task);
            Platform::Node* wrong = c.target(root, false);
            ASSERT_TRUE(wrong && c.target(root, true)) << where;
            // The pictures that shake: both sides, or the tapped panel's two.
            const std::vector<Platform::Node*> pictures = PictureNodes(c.pictures ? root->Find(c.pictures) : wrong->Find("Pictures"));
            ASSERT_EQ(pictures.size(), 2u) << where;
            if (c.pictures) {
                const std::vector<const Platform::Sprite*> shown = SamePictureFinders::Shown(root->Find(c.pictures));
                (shown[0] == shown[1] ? sawSame : sawDifferent) = true;
            }
            const int before = player.MissCount();
            EXPECT_EQ(TapAndSeeWhichMove(player, wrong, pictures), std::vector<bool>(2, true)) << where;
            EXPECT_EQ(player.MissCount(), before + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": a wrong answer leaves the task open";
            Platform::UITestInput::Tap(c.target(root, true));
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            EXPECT_EQ(player.MissCount(), before + 1) << where;
        }
        player.Finish();
        if (c.pictures) {
            EXPECT_TRUE(sawSame && sawDifferent) << c.workId << ": both answers in five tasks of one seed";
        }
    }
}

// Each work says its own title: the left-and-right work's words are also another work's voice, at a lower number.
TEST(SamePictureContent, EachWorkShowsAndSaysItsOwnTitle) {
    TestSupport::ExpectRowTitles({
        {"same_picture_1", "ひだりと  みぎの  えは  <style=em>おなじ</style>  かな？", {"work_header_2/720_work_header_2.ogg"}},
        {"same_picture_2", "すべて  <style=em>おなじ  え</style>  かな？", {"work_header_2/721_work_header_2.ogg"}},
        {"same_picture_3", "<style=em>おなじ  え</style>で  あつまっているのは  どちらかな？", {"work_header_2/722_work_header_2.ogg"}},
    });
}

}  // namespace
}  // namespace MyProject::SamePicture
