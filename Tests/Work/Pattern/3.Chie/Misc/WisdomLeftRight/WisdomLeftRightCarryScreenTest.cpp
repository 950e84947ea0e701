// The carrying screens as a child plays them: the card goes to the left or the right place, or into a
// row of two pictures; a drop on another place is a miss that leaves the task open (in the row it pops
// that place's word), and the hand hint belongs to the first task of the two-place carry. The front-back row turns round from
// mission 8: its places read back to front and its pictures face the other way. Headless shots of the
// start and the solved task go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomLeftRight/WisdomLeftRightFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight3/RowPanels.h"

namespace {

using namespace MyProject;

// Upper bound given to the waits for a task to become ready. A wait that ends without the task
// fails its ASSERT, which prints player.Failure().
constexpr int kWait = 200000;

// Saves what the back buffer holds at the moment of the call, so the callers step the player first
// and let the screen settle.
void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Wraps one fixed card and place in a throwaway DragFinder, so a test can drop on a place of its
// own choosing, right or wrong. The lambda ignores both its arguments, so the flag given to answer
// doesn't change the pair. A failed ASSERT in here leaves just this helper; the calling test runs
// on to its own checks.
void Drop(WorkPlayerSupport::WorkPlayer& player, Platform::Node* card, Platform::Node* place) {
    WorkPlayerSupport::AnswerFinder one = WorkPlayerSupport::DragFinder([card, place](Platform::Node*, bool) { return WorkPlayerSupport::Moves{{card, place}}; });
    ASSERT_TRUE(one.answer(player, player.TaskRoot(), false));
}

// The right drop of a first task by hand, so the shot shows the card on its place before the next task.
void DropAndShoot(WorkPlayerSupport::WorkPlayer& player, Platform::Window& window, Platform::Node* card, Platform::Node* place, const std::string& name) {
    // The drag's outcome isn't checked here. The callers see it from the miss count and from the
    // wait for the next task.
    Platform::UITestInput::DragTo(card, place, 12);
    player.Step(40);
    Shoot(window, name);
}

// A task without a DragTutorial counts as not playing, so the same check serves screens with the
// hint and screens without it.
bool IsHintPlaying(Platform::Node* task) {
    auto* hint = task->GetComponentInChildren<DragTutorial>();
    return hint && hint->IsPlaying();
}

// Each of the two tasks gets one wrong drop and then the right one. Two tasks are enough to see
// the hint both present and absent.
TEST(WisdomLeftRight2Screen, TheCardGoesToTheAskedSideAndTheOtherSideIsAMiss) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    const std::string work = "wisdom_left_right_2";
    ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
    for (int taskNumber = 1; taskNumber <= 2; ++taskNumber) {
        SCOPED_TRACE(taskNumber);
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber); }, kWait, "the task")) << player.Failure();
        player.Step(60);
        // Kept as a pointer so that the same root after the miss shows the task wasn't replaced.
        Platform::Node* task = player.TaskRoot();
        EXPECT_EQ(IsHintPlaying(task), taskNumber == 1) << "the hand shows the first task only";
        if (taskNumber == 1) Shoot(*window, work + "_start");
        // The asked side is read from the title's emphasised word rather than fixed in the test,
        // so the test holds whichever side a task asks for.
        const std::string asked = WorkPlayerSupport::EmphasisedText(WorkPlayerSupport::HeaderTitleText());
        // The choices below take anything other than "みぎ" (right) as left, so another word has to
        // stop the test here.
        ASSERT_TRUE(asked == "みぎ" || asked == "ひだり") << asked;
        Platform::Node* card = task->Find("Card");
        // Read before the first drag, as the later comparison needs the resting place.
        const glm::vec3 home = card->Position();
        const int misses = player.MissCount();
        // The wrong side on purpose: "みぎ" asked means a drop on Left/Drop, "ひだり" (left) asked
        // means Right/Drop.
        Drop(player, card, task->Find(asked == "みぎ" ? "Left/Drop" : "Right/Drop"));
        EXPECT_EQ(player.MissCount(), misses + 1);
        // Gives the card time to travel home; its position is compared right after, and the next
        // drag starts from there.
        player.Step(120);
        EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
        EXPECT_NEAR(card->Position().x, home.x, 0.05f) << "the card comes back";
        Platform::Node* right = task->Find(asked == "みぎ" ? "Right/Drop" : "Left/Drop");
        // Just the first task is shot, so the second can go through the ordinary Drop.
        if (taskNumber == 1)
            DropAndShoot(player, *window, card, right, work + "_solved");
        else
            Drop(player, card, right);
        // Still one more than before the task: the right drop must not add a miss.
        EXPECT_EQ(player.MissCount(), misses + 1);
    }
    // The loop's own wait proves that task 1 was solved; this one does the same for task 2, which
    // has no further round.
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(3); }, kWait, "the next task")) << player.Failure();
    Platform::Log::SetEcho(true);
}

// One expected look of a row: what its places say, which way its pictures face and which message
// node is active.
struct RowCase {
    const char* work;
    int mission;
    std::vector<std::string> words;  // the places, left to right
    // Compared with flipX of every VisibleSpritePanel picture in the task.
    bool isMirrored;
    // The name of the one message node expected to be active; null means that both must be
    // inactive.
    const char* message;  // the front words shown, or none
};

// Plays three tasks in each case, with one wrong and one right drop per task. The asked words are
// gathered across the tasks, so three tasks must ask for three different places.
TEST(WisdomLeftRightRowScreen, ThePlacesReadInTheRowsOrderAndEveryAskedPlaceComesOnceInThreeTasks) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // The two missions of wisdom_left_right_4 differ in all three expectations: mission 8 has the
    // words of mission 1 reversed, mirrored pictures and the other message.
    const RowCase cases[]{
        {"wisdom_left_right_3", 1, {"いちばんひだり", "まんなか", "いちばんみぎ"}, false, nullptr},
        {"wisdom_left_right_4", 1, {"いちばんまえ", "まんなか", "いちばんうしろ"}, false, "FrontOnLeft"},
        {"wisdom_left_right_4", 8, {"いちばんうしろ", "まんなか", "いちばんまえ"}, true, "FrontOnRight"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.work) + " mission " + std::to_string(c.mission));
        // A new player for each case, so the final count of 3 covers this case's misses alone.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(c.work), MissionNumber(c.mission))) << player.Failure();
        std::set<std::string> asked;
        for (int taskNumber = 1; taskNumber <= 3; ++taskNumber) {
            SCOPED_TRACE(taskNumber);
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber); }, kWait, "the task")) << player.Failure();
            player.Step(60);
            Platform::Node* task = player.TaskRoot();
            // The mission is part of the name because wisdom_left_right_4 comes twice; without it
            // the second case would write over the first one's shots.
            const std::string shot = std::string(c.work) + "_mission" + std::to_string(c.mission);
            if (taskNumber == 1) Shoot(*window, shot + "_start");
            // The hand hint is the two-place carry's alone; the rows go without it.
            EXPECT_FALSE(IsHintPlaying(task));
            const auto places = WisdomLeftRightFinder::RowPlaces(task);
            // Has to stop the test on a mismatch, since the loop below uses the place's index to
            // read the three expected words.
            ASSERT_EQ(places.size(), 3u);
            for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i].second, c.words[i]) << "place " << i;
            for (auto* picture : task->GetComponentsInChildren<WisdomLeftRight3::VisibleSpritePanel>())
                EXPECT_EQ(picture->m_spriteRenderer->flipX(), c.isMirrored);
            // Both nodes are looked up in every case, so they must exist even in
            // wisdom_left_right_3, where neither may be active. The test of c.message comes first
            // because a std::string can't be built from null.
            for (const char* message : {"FrontOnLeft", "FrontOnRight"})
                EXPECT_EQ(task->Find(message)->ActiveSelf(), c.message && std::string(c.message) == message) << message;

            std::string word = WorkPlayerSupport::EmphasisedText(WorkPlayerSupport::HeaderTitleText());
            // RowPlaces gives its words without spaces, so the title's words must lose theirs
            // before the two can be compared.
            for (size_t at = word.find(' '); at != std::string::npos; at = word.find(' ')) word.erase(at, 1);
            // The insert reports false when the word is already in the set, that is, when an
            // earlier task of this mission asked for it.
            EXPECT_TRUE(asked.insert(word).second) << word << " asked twice";
            // Takes the leftmost place that isn't asked for. In the first case that is "まんなか" when
            // "いちばんひだり" is asked, and "いちばんひだり" otherwise.
            const auto wrong = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.second != word; });
            ASSERT_NE(wrong, places.end());
            const int misses = player.MissCount();
            Drop(player, task->Find("Card"), wrong->first->Find("Drop"));
            EXPECT_EQ(player.MissCount(), misses + 1);
            // A short step, so the popped word is looked at soon after the miss; the longer step
            // below lets the screen settle before the right drop.
            player.Step(10);
            EXPECT_GT(wrong->first->Find("Word")->LocalScale().x, 0.0f) << "the missed place says its word";
            player.Step(120);
            EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
            // This search also catches a title word that matches no place. The search for a wrong
            // place would accept any leftmost place in that case.
            const auto right = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.second == word; });
            ASSERT_NE(right, places.end()) << word;
            if (taskNumber == 1)
                DropAndShoot(player, *window, task->Find("Card"), right->first->Find("Drop"), shot + "_solved");
            else
                Drop(player, task->Find("Card"), right->first->Find("Drop"));
        }
        EXPECT_EQ(asked.size(), 3u);
        // One deliberate miss in each of three tasks; a right drop counted as a miss would raise
        // this.
        EXPECT_EQ(player.MissCount(), 3);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
