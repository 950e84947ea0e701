// The turned picture works: the finger turn's angles, the picture sets refused at load, the choice screen (a
// flipped picture a miss, the right one turning the sample to match) and the finger turn screen (turning the
// copy onto the sample ends the task, a still finger turns nothing); headless shots at the start and solved.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite2PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/Common/RotatePictureSets.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite2/WisdomRotateSprite2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/FingerTurn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/WisdomRotateSprite3Controller.h"

namespace MyProject {
namespace {

using WisdomRotateSprite2::WisdomRotateSprite2Controller;
using WisdomRotateSprite3::WisdomRotateSprite3Controller;

// Checks the pure angle functions the finger turn rests on, with no screen involved.
TEST(FingerTurn, AnglesWrapIntoOneTurnAndMatchWithinTheMarginWithoutWrapping) {
    struct Wrap {
        float x, expected;
    };
    // Results lie from 0 up to but not including 360: 405 gives 45, -90 gives 270, and a full 360
    // gives 0.
    for (const Wrap& w : {Wrap{405, 45}, Wrap{315 + 90, 45}, Wrap{-90, 270}, Wrap{360, 0}, Wrap{0, 0}, Wrap{720.5f, 0.5f}})
        EXPECT_NEAR(WisdomRotateSprite3::Normalize360(w.x), w.expected, 1e-3f) << w.x;
    struct Turn {
        glm::vec2 u, v;
        float expected;
    };
    // Counter-clockwise is positive, and the lengths of the vectors do not matter: (0, 2) to (-3,
    // 0) is 90. Opposite vectors give 180, not -180, and a vector of length zero gives 0, so a
    // finger exactly on the middle causes no turn.
    for (const Turn& t : {Turn{{1, 0}, {0, 1}, 90}, Turn{{1, 0}, {0, -1}, -90}, Turn{{0, 2}, {-3, 0}, 90}, Turn{{1, 0}, {-1, 0}, 180},
                          Turn{{0, 0}, {1, 0}, 0}, Turn{{1, 1}, {1, 1}, 0}})
        EXPECT_NEAR(WisdomRotateSprite3::SignedAngle(t.u, t.v), t.expected, 1e-3f) << t.u.x << "," << t.u.y << " to " << t.v.x << "," << t.v.y;
    // With the sample at 0 only angles from 0 up to the margin match: 358 does not, 1 past a full turn does.
    EXPECT_TRUE(WisdomRotateSprite3::Matches(3, 0, 5));
    EXPECT_FALSE(WisdomRotateSprite3::Matches(358, 0, 5));
    EXPECT_TRUE(WisdomRotateSprite3::Matches(WisdomRotateSprite3::Normalize360(361), 0, 5));
    // The margin itself is outside the match: 50 is exactly 5 away from 45 and does not count.
    EXPECT_FALSE(WisdomRotateSprite3::Matches(50, 45, 5));
}

// An offset is how far apart the two pictures start, so one within the margin would give a task
// solved before it is touched. With a margin of 5, offsets 0 and 3 are refused, 360 is refused
// because it wraps to 0, and -2 is refused too, although 358 does not match a sample at 0.
TEST(FingerTurn, AnOffsetThatStartsThePicturesMatchingIsRefused) {
    struct Case {
        std::vector<int> starts, offsets;
        const char* fault;  // "" for lists that play
    };
    for (const Case& c : {Case{{0, 45}, {90, 270}, ""}, Case{{0}, {90, 0}, "has offset 0"}, Case{{0}, {360}, "has offset 360"},
                          Case{{0}, {3}, "has offset 3"}, Case{{0}, {-2}, "has offset -2"}, Case{{}, {90}, "names no start angle"},
                          Case{{0}, {}, "names no offset"}}) {
        // AnglesFault hands back its finding as text and does not throw, so both outcomes are read
        // from the returned string.
        const std::string fault = WisdomRotateSprite3::AnglesFault(c.starts, c.offsets, 5);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

// Sets 1 and 2 must both be there, and each must name at least one picture, all of them known to
// the catalogue. The message has to give the table path and the number of the set at fault.
TEST(RotatePictureSets, ASetMissingOrNamingAPictureTheCatalogueLacksIsRefusedNamingIt) {
    using Set = WorkWisdomRotateSprite2PatternMaster;
    struct Case {
        const char* what;
        std::vector<Set> sets;
        const char* fault;
    };
    // A set is built from its number and its picture ids. In the last case the unknown picture
    // stands second in the second set, so the check has to go through whole lists and not just
    // their first entries.
    const Case cases[] = {
        {"both sets", {Set(1, {"1"}), Set(2, {"57", "58"})}, ""},
        {"no second set", {Set(1, {"1"})}, "Master/p: no picture set 2"},
        {"an empty set", {Set(1, {}), Set(2, {"1"})}, "Master/p: picture set 1 names no picture"},
        {"a picture not in the catalogue", {Set(1, {"1"}), Set(2, {"1", "nothing"})}, "Master/p: picture set 2 names picture \"nothing\""},
    };
    for (const Case& c : cases) {
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(RotatePictureSets::Check("Master/p", c.sets)) << c.what;
            continue;
        }
        try {
            RotatePictureSets::Check("Master/p", c.sets);
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Splits a running task number back into mission and task, both counted from 1. Taking 1 off first
// keeps the fifth task in its mission: 25 gives 24 / 5 + 1 = 5 and 24 % 5 + 1 = 5, while 26 gives
// mission 6, task 1.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int taskId) {
    const int mission = (taskId - 1) / 5 + 1, task = (taskId - 1) % 5 + 1;
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), taskId, task, false, taskId == 1));
}

// Reads the node's turn relative to its parent, wrapped into one turn, so that a turn of -180 also
// reads as 180.
float AngleOf(Platform::Node* node) { return WisdomRotateSprite3::Normalize360(node->LocalEulerAngles().z); }

// Runs the choice screen on tasks at both ends of each picture set's range, so a border moved by
// one task would show up at 25 or 26.
TEST(TurnedPictureScreen, AFlippedPictureIsAMissTheTurnedOneTurnsTheSampleToMatch) {
    const TestSupport::ShippedWorkRow row("wisdom_rotate_sprite_2");
    WorkRowTables tables(row.Row());
    const auto& sets = tables.Get<WorkWisdomRotateSprite2PatternMaster>("patterns").All();
    // Tasks to 25 draw from the first set, later ones from the second.
    for (const auto& [taskId, set] : {std::pair{1, 1}, std::pair{25, 1}, std::pair{26, 2}, std::pair{50, 2}}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomRotateSprite2Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, taskId));
        board.Await(setup);
        ASSERT_NE(screen->Picture(), nullptr);
        // The test asks only that the shown picture belongs to the task's set, without fixing
        // which one it is.
        const auto& ids = std::find_if(sets.begin(), sets.end(), [set](const auto& s) { return s.PatternId() == set; })->CommonSpriteIds();
        EXPECT_NE(std::find(ids.begin(), ids.end(), screen->Picture()->CommonSpriteId()), ids.end()) << screen->Picture()->CommonSpriteId();

        SpriteButton* right = screen->m_spriteButtons.at(static_cast<size_t>(screen->CorrectIndex())).Get();
        SpriteButton* wrong = nullptr;
        // One button has the picture turned by 180 degrees, the others have it mirrored top to
        // bottom without a turn. Both look upside down, but a half turn also swaps left and right,
        // and that difference is what the player has to see.
        for (const auto& b : screen->m_spriteButtons) {
            Platform::Node* picture = b->SpriteRenderer()->GetNode();
            if (b.Get() == right) {
                EXPECT_NEAR(AngleOf(picture), 180.0f, 0.5f);
                EXPECT_FALSE(b->SpriteRenderer()->flipY());
            } else {
                wrong = b.Get();
                EXPECT_NEAR(AngleOf(picture), 0.0f, 0.5f);
                EXPECT_TRUE(b->SpriteRenderer()->flipY()) << "the other button shows the picture mirrored top to bottom";
            }
        }
        ASSERT_NE(wrong, nullptr);
        // Tapped twice to show that a miss leaves the screen open: the second tap is judged again
        // and the task does not end.
        board.Tap(wrong->GetNode());
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.Misses(), 2);
        EXPECT_EQ(board.host.Rights(), 0);
        Platform::Node* sample = screen->m_spriteRenderer->GetNode();
        // The times below count from this tap. At 0.9 seconds the sample must still be at 0, and
        // at 2.1 seconds in all it must have reached 180, which brackets both the delay and the
        // turn.
        Platform::UITestInput::Tap(right->GetNode());
        // The sample holds still for the correct delay, then turns for a second.
        board.Seconds(0.9f);
        EXPECT_NEAR(AngleOf(sample), 0.0f, 0.5f);
        board.Seconds(1.2f);
        EXPECT_NEAR(AngleOf(sample), 180.0f, 0.5f) << "the sample turned to look like the right button";
        // The right answer is reported some time after the sample has turned, so it is waited for
        // with a limit on the steps.
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600));
        EXPECT_EQ(board.host.Misses(), 2);
    }
}

// Where a world point lies on the screen, without its depth, in the form the test input takes for
// a finger.
glm::vec2 ScreenAt(const glm::vec3& world) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(world)); }

// The finger on a circle round the copy's middle, from `from` degrees to `to`, a few degrees a step, until
// the task is solved.
void Turn(const WisdomRotateSprite3Controller& screen, float from, float to, const std::function<void()>& step) {
    // The finger circles the control area's middle at 1.5 world units. Only the direction from
    // this point matters for the angle, but the radius has to stay large enough for the press to
    // land clearly off the middle.
    const glm::vec3 pivot = screen.m_controlArea->Position();
    const auto at = [&](float degree) {
        const float r = glm::radians(degree);
        return ScreenAt(pivot + glm::vec3(std::cos(r), std::sin(r), 0.0f) * 1.5f);
    };
    // About three degrees a step, so the copy does not jump across the narrow range in which it
    // matches: 30 degrees takes 10 steps. A turn of 0 still gets one step, so a still finger also
    // goes through press, move and release.
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / 3.0f));
    // The press gets a step of its own, so the screen has seen where the finger began before the
    // first move arrives.
    Platform::UITestInput::Press(at(from));
    step();
    // Stops moving as soon as the screen reports a match; the release below still follows, so no
    // finger stays down for the next turn.
    for (int k = 1; k <= steps && !screen.IsCorrect(); ++k) {
        Platform::UITestInput::MoveTo(at(from + (to - from) * static_cast<float>(k) / static_cast<float>(steps)));
        step();
    }
    Platform::UITestInput::Release(at(to));
    step();
}

// The turn that brings the copy onto the sample the short way.
float ShortWay(const WisdomRotateSprite3Controller& screen) {
    // Adding 720 keeps the value positive, because fmod keeps the sign of its first argument. With
    // the sample at 45 and the copy at 315 it is 450, so 90; with the sample at 270 and the copy
    // at 0 it comes to 270, which is turned into -90.
    const float by = std::fmod(screen.CorrectAngle() - AngleOf(screen.m_controlSpriteRenderer->GetNode()) + 720.0f, 360.0f);
    return by > 180.0f ? by - 360.0f : by;
}

// Plays the finger turn screen through one sequence: a still finger, a partial turn, the solving
// turn, and a touch after the end. The order matters, since each part starts from the angle the
// copy was left at.
TEST(FingerTurnScreen, TurningTheCopyOntoTheSampleEndsTheTaskAndAStillFingerTurnsNothing) {
    const TestSupport::ShippedWorkRow row("wisdom_rotate_sprite_3");
    for (int taskId : {1, 7, 50}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomRotateSprite3Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, taskId));
        board.Await(setup);
        Platform::Node* copy = screen->m_controlSpriteRenderer->GetNode();
        const float start = AngleOf(copy);
        const auto step = [&] { board.engine.Step(); };
        EXPECT_NEAR(AngleOf(screen->m_sampleSpriteRenderer->GetNode()), screen->CorrectAngle(), 0.5f);
        // The counter-clockwise way from the copy to the sample. Being at least a quarter turn
        // either way, it guarantees that the 30 degree turn below cannot solve the task by
        // accident.
        const float apart = std::fmod(screen->CorrectAngle() - start + 720.0f, 360.0f);
        EXPECT_TRUE(apart >= 89.5f && apart <= 270.5f) << "the pictures start a quarter to three quarters of a turn apart: " << apart;

        // A finger held still turns nothing; one carried 30 degrees counter-clockwise turns the copy as far.
        Turn(*screen, 10.0f, 10.0f, step);
        EXPECT_NEAR(AngleOf(copy), start, 0.5f);
        // Pressing at 200 degrees and not at the copy's own angle shows that only the way
        // travelled counts, not where the finger goes down.
        Turn(*screen, 200.0f, 230.0f, step);
        // The difference is wrapped before comparing: a copy going from 350 to 20 gives -330,
        // which reads as 30.
        EXPECT_NEAR(WisdomRotateSprite3::Normalize360(AngleOf(copy) - start), 30.0f, 1.0f);
        EXPECT_FALSE(screen->IsCorrect());

        // Onto the sample, the short way: it snaps onto the sample's angle and the task ends.
        Turn(*screen, 40.0f, 40.0f + ShortWay(*screen), step);
        EXPECT_TRUE(screen->IsCorrect());
        EXPECT_NEAR(AngleOf(copy), screen->CorrectAngle(), 0.5f);
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600));
        EXPECT_EQ(board.host.Misses(), 0);
        // Later touches are ignored.
        Turn(*screen, 0.0f, 60.0f, step);
        EXPECT_NEAR(AngleOf(copy), screen->CorrectAngle(), 0.5f);
    }
}

// Writes the window's present back buffer under the given name, so the state to be shown must have
// been drawn by earlier steps.
void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Opens both works through the player, solves the first task of each and saves a picture before
// and after.
TEST(TurnedPictureShot, BothScreensAtTheStartAndSolved) {
    Platform::Log::SetEcho(false);
    for (const char* work : {"wisdom_rotate_sprite_2", "wisdom_rotate_sprite_3"}) {
        const std::string name = std::string(work) + "_1";
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
        player.Step(60);
        Shoot(*window, name);
        Platform::Node* task = player.TaskRoot();
        // The component found under the task decides how it is solved: a tap on the right button
        // for the choice screen, otherwise a finger turn.
        if (const auto* choice = task->GetComponentInChildren<WisdomRotateSprite2Controller>()) {
            Platform::UITestInput::Tap(choice->m_spriteButtons.at(static_cast<size_t>(choice->CorrectIndex()))->GetNode());
            Platform::Node* sample = choice->m_spriteRenderer->GetNode();
            // The turn starts only after a delay, so the angle itself is awaited; a shot taken
            // right after the tap would show the sample unturned.
            ASSERT_TRUE(player.WaitUntil([&] { return std::abs(AngleOf(sample) - 180.0f) < 0.5f; }, 300, "the turn"));
        } else {
            auto* turn = task->GetComponentInChildren<WisdomRotateSprite3Controller>();
            ASSERT_NE(turn, nullptr);
            // Time is moved on through the player here, while the screen test steps its board's
            // engine; this is why Turn takes the step as a function.
            Turn(*turn, 0.0f, ShortWay(*turn), [&] { player.Step(); });
            ASSERT_TRUE(turn->IsCorrect());
        }
        player.Step(20);
        Shoot(*window, name + "_solved");
    }
}

}  // namespace
}  // namespace MyProject
