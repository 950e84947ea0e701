// The same-kana works: what a problem row shows (a circle at every place of its kana, the picture found
// by the name in hiragana), the rows refused at load, the shipped rows, the five choices, and the
// choice screen headless: a wrong kana is a miss that keeps the circles, the right one fills them all.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaSame1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTransformWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/HiraganaSame2/HiraganaSame2Controller.h"

namespace MyProject {
namespace {

using Controller = HiraganaSame::HiraganaSameController;
using Pattern = WorkHiraganaSame1PatternMaster;
using Task = WorkTaskPatternMaster;

// Checks the same-kana controllers first as plain functions and then as a played mission.
// HiddenName, CircleIndexes, PictureOf, Validate and Choices are called on rows built by hand or
// loaded from the shipped tables, with no task on screen. The screen test opens a mission through
// WorkPlayer in a headless window, lets a finder pick a wrong and a right key, taps them in that
// order and reads the nodes and the miss count after each tap. The wrong tap must come first,
// because the right one ends the task.
TEST(HiraganaSame, EveryPlaceOfTheKanaIsACircleAndAKatakanaNameFindsItsPictureInHiragana) {
    // The resources are made before the engine, and as locals are destroyed in reverse order, the
    // engine goes first at the end of the test.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const std::string circle = SentenceLevel5Utils::AquaCircle();
    struct Case {
        Pattern pattern;
        std::string hidden;
        std::vector<int> circles;
    };
    // Places are counted in kana from 0, not in bytes: ばなな has な at 1 and 2, so it becomes ば and
    // two circles. The long mark counts as a kana of its own, at place 1 of けーき.
    for (const Case& c : {Case{Pattern(1, "な", "ばなな"), "ば" + circle + circle, {1, 2}}, Case{Pattern(2, "ナ", "バナナ"), "バ" + circle + circle, {1, 2}},
                          Case{Pattern(3, "い", "いぬ"), circle + "ぬ", {0}}, Case{Pattern(4, "ー", "けーき"), "け" + circle + "き", {1}}}) {
        EXPECT_EQ(Controller::HiddenName(c.pattern), c.hidden) << c.pattern.Name();
        EXPECT_EQ(Controller::CircleIndexes(c.pattern), c.circles) << c.pattern.Name();
    }
    const CommonSpriteMaster* banana = Controller::PictureOf(Pattern(2, "ナ", "バナナ"));
    // An assertion that stops the test, since the next line reads through the pointer.
    ASSERT_NE(banana, nullptr);
    EXPECT_EQ(banana->Name(), "ばなな");
    // The pointers are compared, so both spellings have to lead to the same catalogue row and not
    // just to equal names.
    EXPECT_EQ(Controller::PictureOf(Pattern(1, "な", "ばなな")), banana);
}

TEST(HiraganaSameContent, AProblemOrTaskThatCannotBeShownIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    struct Case {
        Pattern pattern;
        const char* why;
    };
    // Each row breaks one rule. "なな" is kana but two of them, "a" is one character but no kana,
    // ばナナ mixes the scripts, and ななな is well formed but has no picture.
    for (const Case& c : {Case{Pattern(9, "なな", "ばなな"), "is not one kana"}, Case{Pattern(9, "a", "ばなな"), "is not one kana"},
                          Case{Pattern(9, "ね", "ばなな"), "ばなな has no ね"}, Case{Pattern(9, "ナ", "ばなな"), "is not written in the script of ナ"},
                          Case{Pattern(9, "な", "ばナナ"), "is not written in the script of な"}, Case{Pattern(9, "な", "ななな"), "no picture named ななな"}}) {
        try {
            // The only task asks for pattern 1, which is good. Pattern 9 must still be refused, so
            // problems are checked even when no task uses them.
            Controller::Validate(Controller::Table({Task(1, {1})}), "tasks", Controller::PatternTable({Pattern(1, "な", "ばなな"), c.pattern}), "problems");
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const MasterDataException& e) {
            // The message has to give the table and the pattern's id 9, not its place in the
            // table, which is second.
            EXPECT_NE(std::string(e.what()).find("problems: pattern 9: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    const Controller::PatternTable good({Pattern(1, "な", "ばなな")});
    // A task without problems is refused, and so is one that asks for pattern 2, which this table
    // does not have.
    EXPECT_THROW(Controller::Validate(Controller::Table({Task(1, {})}), "tasks", good, "problems"), MasterDataException);
    EXPECT_THROW(Controller::Validate(Controller::Table({Task(1, {1, 2})}), "tasks", good, "problems"), MasterDataException);
    // The same problem table passes with a proper task, so the two refusals above come from the
    // task's list.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, {1})}), "tasks", good, "problems"));
}

TEST(HiraganaSameContent, TheShippedProblemsLoadAndNoMissionShowsAPictureTwice) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const char* workId : {"hiragana_same_1", "hiragana_same_2"}) {
        // The first template row of a work is its id with "_1" added.
        const TestSupport::ShippedWorkRow shipped(std::string(workId) + "_1");
        const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
        const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
        EXPECT_NO_THROW(Controller::Validate(*tasks, shipped.Row().TablePath("tasks"), *patterns, shipped.Row().TablePath("patterns")));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
        for (const Task& task : *tasks) {
            EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId() << ": five tasks draw without a repeat";
            std::set<std::string> names;
            // The index id - 1 relies on the pattern ids running 1, 2, 3 in table order; after a
            // gap it would read another pattern's name. insert reports false for a name already in
            // the set, so two different ids with the same word fail as well.
            for (int id : task.PatternIds()) EXPECT_TRUE(names.insert(patterns->All()[static_cast<size_t>(id - 1)].Name()).second) << "task " << task.TaskId();
        }
    }
}

TEST(HiraganaSame2, TheChoicesAreTheKanaAndFourOthersOfItsScriptVoicedOnesAmongThem) {
    // One flag serves both scripts and all 80 draws: a single draw may well hold only plain kana,
    // so the flag is judged after the loops.
    bool sawVoiced = false;
    for (const std::string kana : {"な", "ナ"}) {
        const bool isKatakana = KatakanaUtils::IsKatakana(kana);
        // The pool holds the voiced and half-voiced kana too, while the plain list does not; the
        // difference between them is what finds a voiced choice.
        const std::vector<std::string>& pool = isKatakana ? KatakanaUtils::KatakanasWithDakuonHandakuon() : HiraganaUtils::HiraganasWithDakuonHandakuon();
        const std::vector<std::string>& plain = isKatakana ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<std::string> choices = HiraganaSame::HiraganaSame2::HiraganaSame2Controller::Choices(kana);
            ASSERT_EQ(choices.size(), 5u);
            EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 5u);
            // With five distinct choices, the asked kana exactly once leaves four wrong ones.
            EXPECT_EQ(std::count(choices.begin(), choices.end(), kana), 1);
            for (const std::string& c : choices) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), c), pool.end()) << c << " is not of the script of " << kana;
                // The choice was just looked up in the pool, so one that is missing from the plain
                // list is a voiced or half-voiced kana.
                sawVoiced |= std::find(plain.begin(), plain.end(), c) == plain.end();
            }
        }
    }
    EXPECT_TRUE(sawVoiced) << "voiced kana are wrong choices too";
}

// The result of Find is used at once, so path has to name a node that exists under the task.
Platform::TextMesh* TextOf(Platform::Node* task, const char* path) { return task->Find(path)->GetComponent<Platform::TextMesh>(); }

TEST(HiraganaSame2Screen, AWrongKanaIsAMissThatKeepsTheCirclesAndTheRightOneFillsThemAll) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("hiragana_same_2"), MissionNumber(1))) << player.Failure();
    // The opening has to run for a while before the task's nodes are looked up and tapped.
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    const auto finder = CharacterTransformWorks::Finder();
    // Both keys are looked up before the first tap and used to the end, so the miss must leave the
    // same nodes in place.
    Platform::Node* wrong = finder.wrong(task);
    Platform::Node* right = finder.right(task);
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    // Kept as a copy, to show after the miss that no circle was filled.
    const std::string hidden = TextOf(task, "HiddenName")->text();
    EXPECT_NE(hidden.find(SentenceLevel5Utils::AquaCircle()), std::string::npos);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_same_2_task.png").string());

    Platform::UITestInput::Tap(wrong);
    // The reaction to the miss gets time to run out before the state is read and the next key is
    // tapped.
    player.Step(90);
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_TRUE(task->Find("HiddenName")->ActiveSelf());
    EXPECT_EQ(TextOf(task, "HiddenName")->text(), hidden);

    Platform::UITestInput::Tap(right);
    // A shorter run than after the miss, so that the answered name is read while this task is
    // still on screen.
    player.Step(20);
    // The full name is a node of its own: the answer hides the name with circles and shows the
    // other, and does not rewrite the text.
    EXPECT_FALSE(task->Find("HiddenName")->ActiveSelf());
    EXPECT_TRUE(task->Find("CorrectName")->ActiveSelf());
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf()) << "the right key takes its checkmark";
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_same_2_answered.png").string());
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 900, "task 2")) << player.Failure();
    // The count is still that of the one wrong tap, so the right answer added no miss.
    EXPECT_EQ(player.MissCount(), 1);
}

}  // namespace
}  // namespace MyProject
