// The fit-the-frame works as a child plays them: which button is right, a wrong press one miss that
// shakes and reveals nothing, the right one laying frame and picture on each other; the three cards of
// three groups of which only the frame's is taken, a wrong card one miss that goes home, the held card
// drawn in front, the hand on task 6 only; no picture group twice in a run, and every catalogue picture
// carrying the outline a frame is drawn from.
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"

namespace MyProject::SameOutline {
namespace {

using WorkPlayerSupport::WorkPlayer;

// Waits until the task takes input. A false result means the wait ran out, and the callers stop
// there with the player's failure text.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// Loads a catalogue picture ready for outline work. The row's path carries a file ending and the
// resource is asked for without it, so everything from the last dot on is cut. Null when the
// picture does not load.
std::shared_ptr<Platform::Sprite> LoadPicture(const CommonSpriteMaster& picture) {
    const std::string& path = picture.SpritePath();
    auto sprite = Platform::Resources::Load<Platform::Sprite>(path.substr(0, path.rfind('.')));
    // Has to be switched on before the outline is asked for: the callers pass this sprite on to
    // the corner and outline checks.
    if (sprite) sprite->SetTracesPhysicsShape(true);
    return sprite;
}

// The catalogue row whose picture the node shows.
const CommonSpriteMaster* ShownRow(Platform::Node* node) {
    // Matches from the end, because the shown path may have folders in front of the catalogue's
    // one. Both lose their file ending first. The size test must come before the subtraction,
    // which would wrap around for a shorter path; an empty path matches no row and gives null.
    std::string path = WorkPlayerSupport::ShownPicturePath(node);
    path = path.substr(0, path.rfind('.'));
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        const std::string stem = row.SpritePath().substr(0, row.SpritePath().rfind('.'));
        if (!path.empty() && path.size() >= stem.size() && path.compare(path.size() - stem.size(), stem.size(), stem) == 0) return &row;
    }
    return nullptr;
}

// The line is the outline of some picture of the group.
bool LineIsOfGroup(Platform::LineRenderer& line, const std::string& group) {
    // Tries each picture of the group, not just the one on screen, as a frame from a sibling
    // picture would look confusingly close. Rows that do not load are passed over.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        if (row.CommonSpriteGroupId() != group) continue;
        auto sprite = LoadPicture(row);
        if (sprite && OutlineSameFinders::DrawsOutlineOf(line, *sprite)) return true;
    }
    return false;
}

// Where the node stands and how it is turned and sized, to tell a hop or a shake.
std::vector<float> Pose(Platform::Node* node) {
    // Depth and the turns about x and y are left out, so a change in those alone does not count as
    // movement. The values are compared exactly, which works because a resting node keeps the same
    // numbers.
    const glm::vec3 p = node->LocalPosition(), r = node->LocalEulerAngles(), s = node->LocalScale();
    return {p.x, p.y, r.z, s.x, s.y};
}

// Plays 15 tasks, each with a wrong press followed by the right one. Which button is right is
// worked out from the frame's line and the picture, so the test does not depend on the work's own
// record of the answer.
TEST(SameOutlinePlay, TheSameButtonIsRightOnlyForThePicturesOwnOutlineAndTheRightAnswerLaysOneOnTheOther) {
    WorkPlayer player(TestWork::AllContents());
    bool sawFit = false, sawOther = false;
    // Kept outside the mission loop, so a group shown in mission 1 may not come back in mission 3
    // either.
    std::set<std::string> groups;
    for (int mission = 1; mission <= 3; ++mission) {
        ASSERT_TRUE(player.Open(WorkId("same_outline_1"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            Platform::Node* root = player.TaskRoot();
            Platform::Node* picture = root->Find("Sample/Scale/Picture");
            Platform::Node* frame = root->Find("Outline/Scale/Line");
            ASSERT_TRUE(picture && frame) << where;
            auto* line = frame->GetComponent<Platform::LineRenderer>();
            const CommonSpriteMaster* shown = ShownRow(picture);
            ASSERT_NE(shown, nullptr) << where << ": the picture is no catalogue picture: " << WorkPlayerSupport::ShownPicturePath(picture);
            EXPECT_TRUE(groups.insert(shown->CommonSpriteGroupId()).second) << where << ": group " << shown->CommonSpriteGroupId() << " again";

            // The frame is exactly the outline's corners, the picture's own or one of another group's.
            const bool fits = OutlineSameFinders::IsOutlineOf(root, picture);
            (fits ? sawFit : sawOther) = true;
            if (fits) {
                // The line must have one point for each corner of the picture's outline, with none
                // added or dropped.
                EXPECT_EQ(line->positionCount(), static_cast<int>(OutlineSpline::Corners(*LoadPicture(*shown)).size())) << where;
            } else {
                // A misfit has to come from another group; a variant of the same picture would
                // make "different" a doubtful answer.
                EXPECT_FALSE(LineIsOfGroup(*line, shown->CommonSpriteGroupId())) << where << ": a frame of the picture's own group";
            }

            Platform::Node* right = root->Find(fits ? "Answers/Same" : "Answers/Different");
            Platform::Node* wrong = root->Find(fits ? "Answers/Different" : "Answers/Same");
            // Noted before the wrong press, to show afterwards that both are back where they stood
            // and that the slide has not begun.
            const float pictureX = picture->LocalPosition().x, frameX = frame->LocalPosition().x;
            // The order matches the message further down, where node 0 is the frame, 1 the picture
            // and 2 the button.
            const std::vector<Platform::Node*> shaken{frame, picture, wrong};
            std::vector<std::vector<float>> before;
            for (Platform::Node* n : shaken) before.push_back(Pose(n));
            const int misses = player.MissCount();
            Platform::UITestInput::Tap(wrong);
            // Movement is gathered over 12 steps, because a shake passes through its resting pose
            // and a single look could fall on just that moment.
            std::vector<bool> moved(shaken.size(), false);
            for (int frameStep = 0; frameStep < 12; ++frameStep) {
                player.Step();
                for (size_t i = 0; i < shaken.size(); ++i) moved[i] = moved[i] || Pose(shaken[i]) != before[i];
            }
            // The blocker must be gone before the right button is pressed, as a tap during the
            // shake could be swallowed.
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
            EXPECT_EQ(player.MissCount(), misses + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where;
            for (size_t i = 0; i < shaken.size(); ++i) EXPECT_TRUE(moved[i]) << where << ": node " << i << " of frame, picture, button kept still";
            EXPECT_FLOAT_EQ(picture->LocalPosition().x, pictureX) << where << ": a wrong press moved the picture";
            EXPECT_FLOAT_EQ(frame->LocalPosition().x, frameX) << where;

            Platform::UITestInput::Tap(right);
            // The right answer brings both nodes to x = 0, one on top of the other. The wait looks
            // at both in the same step, so it cannot be met by one arriving while the other is
            // still on its way.
            EXPECT_TRUE(player.WaitUntil([&] { return std::abs(picture->LocalPosition().x) < 1e-3f && std::abs(frame->LocalPosition().x) < 1e-3f; },
                                         600, "frame and picture at the middle"))
                << where;
            // Checked the moment the two meet: the child has to see the fit before the next task
            // replaces it.
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": the task ended before the slide";
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            EXPECT_EQ(player.MissCount(), misses + 1) << where;
        }
        player.Finish();
    }
    EXPECT_TRUE(sawFit);
    EXPECT_TRUE(sawOther);
}

// Each task goes through four drags: the right card let go beside the frame, the two wrong cards
// onto the frame, and last the right card onto it. That one comes last because it ends the task.
TEST(SameOutlinePlay, OnlyTheCardTheFrameWasDrawnFromIsTakenAndEachWrongCardIsOneMiss) {
    WorkPlayer player(TestWork::AllContents());
    for (int mission = 1; mission <= 2; ++mission) {
        ASSERT_TRUE(player.Open(WorkId("same_outline_2"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            Platform::Node* root = player.TaskRoot();
            Platform::Node* drop = root->Find("Outline/Drop");
            const std::vector<Platform::Node*> cards = OutlineSameFinders::Cards(root);
            ASSERT_EQ(cards.size(), 3u) << where;
            std::set<std::string> groups;
            Platform::Node* right = nullptr;
            std::vector<Platform::Node*> wrongs;
            for (Platform::Node* card : cards) {
                const CommonSpriteMaster* shown = ShownRow(OutlineSameFinders::CardPicture(card));
                ASSERT_NE(shown, nullptr) << where;
                groups.insert(shown->CommonSpriteGroupId());
                // Compares the frame's line with the picture on this card. Exactly one card may
                // match; a second match fails here, and no match fails after the loop.
                if (OutlineSameFinders::IsOutlineOf(root, OutlineSameFinders::CardPicture(card))) {
                    EXPECT_EQ(right, nullptr) << where << ": two cards give the frame";
                    right = card;
                } else {
                    wrongs.push_back(card);
                }
            }
            EXPECT_EQ(groups.size(), 3u) << where << ": two cards of one group";
            ASSERT_NE(right, nullptr) << where;

            // A card held is drawn above the others; let go away from the frame it goes home with no miss.
            const int misses = player.MissCount();
            const glm::vec2 at = Platform::UITestInput::ScreenPosition(right);
            Platform::UITestInput::Press(at);
            for (int k = 1; k <= 6; ++k) {
                // Moves in six steps of 6 to an offset of 36, with a step of the player after
                // each, so that the press is seen as a drag under way and not as a jump.
                Platform::UITestInput::MoveTo(at + glm::vec2(0.0f, -6.0f * static_cast<float>(k)));
                player.Step();
            }
            for (Platform::Node* card : cards)
                if (card != right) {
                    // Has to be asked while the card is still held, before the release below.
                    EXPECT_GT(right->GetComponent<DraggableSpriteCard>()->SortingOrder(), card->GetComponent<DraggableSpriteCard>()->SortingOrder()) << where;
                }
            Platform::UITestInput::Release(at + glm::vec2(0.0f, -36.0f));
            OutlineSameFinders::Settle(player);
            // Time for the card to travel home before the misses are read and the next card is
            // dragged.
            player.Step(60);
            EXPECT_EQ(player.MissCount(), misses) << where << ": a card let go off the frame counted";

            for (Platform::Node* wrong : wrongs) {
                // Taken when all cards are at rest, since the previous drag has been settled and
                // given 60 steps.
                const glm::vec3 home = wrong->LocalPosition();
                const int before = player.MissCount();
                Platform::UITestInput::DragTo(wrong, drop, 10);
                OutlineSameFinders::Settle(player);
                player.Step(60);
                EXPECT_EQ(player.MissCount(), before + 1) << where;
                EXPECT_EQ(player.CurrentTaskNumber(), task) << where;
                // Home within a thousandth, so a wrong card neither stays on the frame nor stops a
                // little off its place.
                EXPECT_LT(glm::length(wrong->LocalPosition() - home), 1e-3f) << where << ": the wrong card stayed on the frame";
            }
            Platform::UITestInput::DragTo(right, drop, 10);
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            // Two wrong cards make two misses; the release beside the frame and the right card add
            // none.
            EXPECT_EQ(player.MissCount(), misses + 2) << where;
        }
        player.Finish();
    }
}

// The hand shows the drag on task id 6 (mission 2's first) and on no other task of the first two missions.
TEST(SameOutlineDraw, TheHandShowsOnTaskSixOnly) {
    // Looks at the hand on ten tasks and then answers each one correctly to get to the next.
    WorkPlayer player(TestWork::AllContents());
    for (int mission = 1; mission <= 2; ++mission) {
        ASSERT_TRUE(player.Open(WorkId("same_outline_2"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            // Leaves the hand time to begin. This matters for the other nine tasks too, where a
            // late start would otherwise go unseen.
            player.Step(120);
            Platform::Node* root = player.TaskRoot();
            auto* hand = root->Find("DragTutorial")->GetComponent<DragTutorial>();
            ASSERT_NE(hand, nullptr);
            // Ids run on across missions of five tasks: mission 2, task 1 is (2 - 1) * 5 + 1 = 6.
            const int taskId = (mission - 1) * 5 + task;
            EXPECT_EQ(hand->IsPlaying(), taskId == 6) << "task id " << taskId;
            // Made after the hand has been looked at, since a drag could stop it.
            ASSERT_TRUE(OutlineSameFinders::Drag().answer(player, root, true));
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
        }
        player.Finish();
    }
}

// With every group but two drawn before in the run, the first two tasks show those two.
TEST(SameOutlineDraw, ThePictureIsOfAGroupNotYetDrawnInTheRun) {
    // Uses up the groups beforehand through the same manager the work draws from, which leaves the
    // work no free choice: its first two pictures must come from the two groups still unused.
    WorkPlayer player(TestWork::AllContents());
    const auto& groups = CommonSpriteMasterTable::DistinctAll();
    // With three groups or more the middle and the last are different ones. With two, index 2 / 2
    // = 1 would be the last as well, and only one group would be left over.
    ASSERT_GE(groups.size(), 3u);
    const std::set<std::string> left{groups[groups.size() / 2]->CommonSpriteGroupId(), groups.back()->CommonSpriteGroupId()};
    for (const CommonSpriteMaster* p : groups)
        if (!left.contains(p->CommonSpriteGroupId())) {
            // A list of one forces the draw to take this picture and so marks its group as used.
            const std::vector<const CommonSpriteMaster*> one{p};
            ASSERT_EQ(UsedCommonSpriteManager::UnusedElementAtRandom(one), p);
        }
    // Opened only after the groups are used up; the marks have to survive the opening for the test
    // to hold.
    ASSERT_TRUE(player.Open(WorkId("same_outline_1"), MissionNumber(1))) << player.Failure();
    std::set<std::string> shown;
    // Two tasks and no more, because a third would find no unused group.
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        const CommonSpriteMaster* picture = ShownRow(root->Find("Sample/Scale/Picture"));
        ASSERT_NE(picture, nullptr);
        shown.insert(picture->CommonSpriteGroupId());
        // The right answer is worked out from the screen, only to move on to the next task.
        Platform::UITestInput::Tap(root->Find(OutlineSameFinders::IsOutlineOf(root, root->Find("Sample/Scale/Picture")) ? "Answers/Same" : "Answers/Different"));
    }
    // Compared as sets, so the two groups may come in either order, but both have to appear.
    EXPECT_EQ(shown, left);
}

// Every picture a task may draw, as the picture or as a frame, loads with an outline to draw.
TEST(SameOutlineContent, EveryCataloguePictureLoadsWithAnOutline) {
    // Checks the data and not the play: a picture without a usable outline would otherwise show up
    // only when a task happened to draw it.
    WorkPlayer player(TestWork::AllContents());
    ASSERT_FALSE(CommonSpriteMasterTable::All().empty());
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        auto sprite = LoadPicture(row);
        ASSERT_TRUE(sprite) << row.CommonSpriteId() << " " << row.SpritePath();
        // Corners throws for a picture it can get no outline from. The row's id in the message
        // tells which one, and the loop goes on to report the rest.
        EXPECT_NO_THROW(OutlineSpline::Corners(*sprite)) << row.CommonSpriteId();
    }
    // A frame that fits no picture, and the two wrong cards, come from other groups.
    EXPECT_GE(CommonSpriteMasterTable::DistinctAll().size(), 3u);
}

}  // namespace
}  // namespace MyProject::SameOutline
