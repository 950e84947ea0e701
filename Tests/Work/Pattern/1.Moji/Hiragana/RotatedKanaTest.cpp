// The turned-kana works: the task rows refused at load, the picture search (the longest name that
// holds the kana, never below one kana), which kana may be turned besides the asked one, the shipped
// rows, every asked kana written well taken against its name's rivals, and both screens headless: every tap that leaves a kana turned is a miss, the one that sets the
// last upright answers; two quick taps are judged twice; the writing work turns only the asked kana's
// text. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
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
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Hiragana/RotatedSameWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect3/HiraganaIncorrect3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect4/HiraganaIncorrect4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaPicture.h"

namespace MyProject {
namespace {

using Row = WorkHiraganaIncorrect2Master;
using Turned = HiraganaIncorrect::HiraganaIncorrect1::HiraganaIncorrect3Controller;
namespace Picture = HiraganaIncorrect::RotatedKanaPicture;

// Follows the turned-kana works from their data to the screen. The content tests give Picture's
// Validate, Find and FittingLength rows built by hand or shipped, another test checks the rules by
// which Turned picks positions, and the screen tests play missions through WorkPlayer in a
// headless window. There RotatedSameWorks reads a key's turn in quarters, FirstKey picks a key by
// that turn, and TapAndSettle taps it and waits until taps are free again. That wait matters,
// because the miss count is only right to read once the tap has been judged.
TEST(RotatedKanaContent, ATaskThatCannotBeShownIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    struct Case {
        Row row;
        const char* why;
    };
    // A row is given as task id, asked kana, name length, turned count and the quarter turns it
    // may use. Quarter turns of 0 and 4 would both leave a kana upright, so both are refused. In
    // the last row い is fine and を is not, which shows that each kana is searched for.
    for (const Case& c : {Case{Row(7, {}, 3, 1, {3}), "no kana"}, Case{Row(7, {"いぬ"}, 3, 1, {3}), "\"いぬ\" is not one kana"},
                          Case{Row(7, {"a"}, 3, 1, {3}), "\"a\" is not one kana"}, Case{Row(7, {"い"}, 0, 1, {3}), "name length 0"},
                          Case{Row(7, {"い"}, 3, 0, {3}), "turned count 0"}, Case{Row(7, {"い"}, 3, 1, {}), "no quarter turns"},
                          Case{Row(7, {"い"}, 3, 1, {4}), "quarter turns 4"}, Case{Row(7, {"い"}, 3, 1, {0}), "quarter turns 0"},
                          Case{Row(7, {"い", "を"}, 6, 1, {3}), "no picture's name of 1 to 6 kana holds を"}}) {
        try {
            // A good task stands in front of the bad one, so the check has to go on past the first
            // row and name task 7.
            Picture::Validate(Picture::Table({Row(1, {"い"}, 3, 1, {3}), c.row}), "tasks");
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("tasks: task 7: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

TEST(RotatedKanaContent, TheSearchTakesTheLongestNameUpToTheRowsLengthAndStopsAtOneKana) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const bool isKatakana : {false, true})
        for (const std::string kana : {"あ", "ぬ", "ぞ", "へ", "ん", "ア", "ヌ", "ゾ", "ヘ", "ン"}) {
            // Each kana is searched only among the names in its own script, so it is tried in one
            // of the two outer rounds and skipped in the other.
            if (KatakanaUtils::IsKatakana(kana) != isKatakana) continue;
            for (int length = 1; length <= 7; ++length) {
                // The longest catalogue name of at most length kana that holds the kana, counted here.
                int longest = 0;
                // The expected length is worked out by a plain walk over the whole catalogue,
                // independent of how Find searches.
                for (const CommonSpriteMaster* p : CommonSpriteMasterTable::DistinctAll()) {
                    // The name is taken in the script being searched, and its length is the number
                    // of its characters, not of its bytes.
                    const int n = static_cast<int>(p->GetNameCharacters(isKatakana).size());
                    if (n <= length && p->GetName(isKatakana).find(kana) != std::string::npos) longest = std::max(longest, n);
                }
                if (longest == 0) {
                    // When no name is short enough, Find must throw; it may not fall back on a
                    // longer name.
                    EXPECT_THROW(Picture::Find(isKatakana, kana, length), MasterDataException) << kana << " " << length;
                    continue;
                }
                const CommonSpriteMaster& found = Picture::Find(isKatakana, kana, length);
                EXPECT_NE(found.GetName(isKatakana).find(kana), std::string::npos) << kana << " " << length;
                // Only the length is compared, because several names can share the longest length
                // and the test leaves open which of them is found.
                EXPECT_EQ(static_cast<int>(found.GetNameCharacters(isKatakana).size()), longest) << kana << " " << length << ": " << found.GetName(isKatakana);
            }
        }
    // A generous length does not help a kana that is in no name at all.
    EXPECT_THROW(Picture::Find(false, "を", 10), MasterDataException) << "no name holds を";
}

TEST(RotatedKana, OnlyPlainFullSizeKanaOutsideTheLookAlikesAreTurnedBesidesTheAskedOne) {
    struct Case {
        std::vector<std::string> name;
        std::vector<int> eligible;
    };
    // Positions count from 0 in the name. ケーキ loses the long mark at 1 and keeps 0 and 2. ロボット
    // loses the look-alike ロ and the small ッ, which leaves ボ at 1 and ト at 3. エプロン loses エ and ロ.
    // In にんじん both ん stay, so a repeated kana is no obstacle, and neither is a voiced one such as
    // じ.
    for (const Case& c : {Case{{"ケ", "ー", "キ"}, {0, 2}}, Case{{"ロ", "ボ", "ッ", "ト"}, {1, 3}}, Case{{"エ", "プ", "ロ", "ン"}, {1, 3}},
                          Case{{"に", "ん", "じ", "ん"}, {0, 1, 2, 3}}, Case{{"き", "ゃ", "ん", "で", "ぃ", "ー"}, {0, 2, 3}}})
        EXPECT_EQ(Turned::EligiblePositions(c.name), c.eligible);

    struct Draw {
        std::vector<int> eligible;
        int target;
        int count;
        size_t size;
    };
    // The size is the count, capped by the eligible positions together with the target. With {1,
    // 3}, target 0 and count 5 the target joins the two others, which gives 3. With {0, 2}, target
    // 2 and count 4 the target is already among them, which gives 2. A count of 1 leaves the
    // target alone.
    for (const Draw& d : {Draw{{0, 2}, 0, 1, 1}, Draw{{0, 1, 2, 3}, 1, 3, 3}, Draw{{1, 3}, 0, 5, 3}, Draw{{0, 2}, 2, 4, 2}})
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> turned = Turned::RotatedPositions(d.eligible, d.target, d.count);
            // As a set the positions lose their repeats, so equal sizes mean that no position was
            // drawn twice.
            const std::set<int> distinct(turned.begin(), turned.end());
            EXPECT_EQ(turned.size(), d.size);
            EXPECT_EQ(distinct.size(), turned.size());
            EXPECT_EQ(distinct.count(d.target), 1u) << "the asked kana is always turned, eligible or not";
            // Only the target may lie outside the eligible positions; any other turned kana has to
            // come from them.
            for (int p : turned) EXPECT_TRUE(p == d.target || std::count(d.eligible.begin(), d.eligible.end(), p)) << p;
        }
}

TEST(RotatedKanaContent, TheShippedTasksLoadAndEveryKanaHasANameOfItsLength) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const char* workId : {"hiragana_incorrect_3", "hiragana_incorrect_4"}) {
        const TestSupport::ShippedWorkRow shipped(std::string(workId) + "_1");
        const auto tasks = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
        EXPECT_NO_THROW(Picture::Validate(*tasks, shipped.Row().TablePath("tasks")));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
        for (const Row& row : *tasks) {
            // The asked kana come from the row's own list, so a shorter list would have to repeat
            // one within a mission.
            EXPECT_GE(row.Hiraganas().size(), 5u) << "task " << row.TaskId() << ": five tasks ask five kana";
            // Validate is content with a shorter name, as its range starts at 1 kana, and Find
            // would then quietly show one. Here the fitting length must equal the row's own, so
            // each task shows names of the length it states.
            for (const std::string& kana : row.Hiraganas())
                EXPECT_EQ(Picture::FittingLength(KatakanaUtils::IsKatakana(kana), kana, row.NameLength()), row.NameLength()) << "task " << row.TaskId() << " " << kana;
        }
    }
}

TEST(RotatedKanaContent, EveryAskedKanaWrittenWellIsTakenAgainstTheRivalsOfItsName) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow shipped("hiragana_incorrect_4_1");
    const auto tasks = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
    for (const Row& row : *tasks)
        for (const std::string& kana : row.Hiraganas()) {
            const bool isKatakana = KatakanaUtils::IsKatakana(kana);
            // The name is found the same way as for a task, from the script, the kana and the
            // row's length, since the rivals depend on the other kana in it.
            const std::vector<std::string> name = Picture::Find(isKatakana, kana, row.NameLength()).GetNameCharacters(isKatakana);
            const std::vector<std::string> rivals = HiraganaIncorrect::HiraganaIncorrect4::HiraganaIncorrect4Controller::Rivals(name);
            // The asked kana has to be among the candidates itself, or writing it well could not
            // be told from writing one of the others.
            EXPECT_NE(std::find(rivals.begin(), rivals.end(), kana), rivals.end()) << "task " << row.TaskId() << " " << kana;
            // The same kana is passed as the one written and the one asked, so anything but
            // success means that a rival won or the strokes were refused.
            EXPECT_EQ(DrawCharacterWorks::JudgeAsWritten(kana, rivals, kana), HandwritingRecognitionResultType::SUCCESS)
                << "task " << row.TaskId() << ": " << kana << " written in the middle of the sheet, name of " << name.size() << " kana";
        }
}

Platform::Node* FirstKey(const std::vector<Platform::Node*>& keys, bool turned) {
    // Any turn from one to three quarters counts as turned. The first match in the order of the
    // keys is returned, and null when there is none, which callers use as the end of a loop or
    // have to check.
    for (Platform::Node* key : keys)
        if ((RotatedSameWorks::QuarterTurns(key) != 0) == turned) return key;
    return nullptr;
}

// Taps the key and lets its turn and the judgment it ends with run out.
void TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* key) {
    Platform::UITestInput::Tap(key);
    // The steps come before the wait: if taps were not yet blocked right after the tap, the wait
    // would be over at once.
    player.Step(90);
    // A failed assertion here leaves only this helper; the calling test goes on with its next
    // line.
    ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "taps free")) << player.Failure();
}

TEST(RotatedKanaScreen, EveryTapThatLeavesAKanaTurnedIsAMissAndTheOneThatSetsTheLastUprightAnswers) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // Mission 3 turns two kana three quarters each: one tap each sets them upright.
    ASSERT_TRUE(player.Open(WorkId("hiragana_incorrect_3"), MissionNumber(3))) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    const Turned* controller = task->GetComponent<Turned>();
    ASSERT_NE(controller, nullptr);
    const std::vector<Platform::Node*> keys = RotatedSameWorks::NameKeys(task);
    // The sizes have to agree before the loop below uses one index for both lists.
    ASSERT_EQ(keys.size(), controller->CurrentAngles().size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(RotatedSameWorks::QuarterTurns(keys[i]), controller->CurrentAngles()[i]) << "key " << i << " shows its turn";
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_incorrect_3_task.png").string());

    // An upright kana tapped turns a quarter: a miss, and three more taps, each a miss, set it upright again.
    Platform::Node* upright = FirstKey(keys, false);
    ASSERT_NE(upright, nullptr);
    // The turn after each tap is 1, 2, 3 and then 0. The fourth tap sets this key upright and is
    // still a miss, because the two kana that the mission turned have not been touched.
    for (int tap = 1; tap <= 4; ++tap) {
        TapAndSettle(player, upright);
        EXPECT_EQ(RotatedSameWorks::QuarterTurns(upright), tap % 4);
        EXPECT_EQ(player.MissCount(), tap);
    }
    // The four taps above are already counted.
    int misses = 4;
    while (Platform::Node* turned = FirstKey(keys, true)) {
        // Worked out before the tap: if just one key is turned now, this tap will finish the name.
        const bool last = std::count_if(keys.begin(), keys.end(), [](Platform::Node* k) { return RotatedSameWorks::QuarterTurns(k) != 0; }) == 1;
        // At three quarters one more quarter makes a full turn, so a single tap is enough for each
        // key.
        ASSERT_EQ(RotatedSameWorks::QuarterTurns(turned), 3);
        // The finishing tap is not sent through TapAndSettle, whose wait for free taps could run
        // on into the next task. It gets a fixed number of steps, so that the upright name can
        // still be captured.
        if (last) {
            Platform::UITestInput::Tap(turned);
            player.Step(70);
            break;
        }
        TapAndSettle(player, turned);
        // The expected count goes up before it is compared. With two turned kana this happens
        // once, from 4 to 5, and the second kana takes the branch above.
        EXPECT_EQ(player.MissCount(), ++misses) << "a kana is still turned";
    }
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_incorrect_3_upright.png").string());
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 900, "task 2")) << player.Failure();
    // The count is read after task 2 has begun, so a late miss from the finishing tap would show
    // up here too.
    EXPECT_EQ(player.MissCount(), misses) << "the tap that sets every kana upright is right";
}

TEST(RotatedKanaScreen, TwoQuickTapsAreJudgedTwice) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("hiragana_incorrect_3"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Node* upright = FirstKey(RotatedSameWorks::NameKeys(player.TaskRoot()), false);
    ASSERT_NE(upright, nullptr);
    Platform::UITestInput::Tap(upright);
    // Three steps are far fewer than the 90 a tap is given to settle, so the second tap comes
    // while the first turn is still running.
    player.Step(3);
    TapAndSettle(player, upright);
    // Starting upright, two full quarters must add up to 2; a second turn begun from a
    // half-finished angle would not end there.
    EXPECT_EQ(RotatedSameWorks::QuarterTurns(upright), 2) << "the first turn ends where it was going when the second tap comes";
    // Both taps leave kana turned, so each must bring its own miss, even though the second cut the
    // first one short.
    EXPECT_EQ(player.MissCount(), 2);
}

TEST(RotatedKanaScreen, TheWritingWorkTurnsOnlyTheTextOfTheAskedKanaAndAKeyOnlyReadsItself) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("hiragana_incorrect_4"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    const std::vector<Platform::Node*> keys = RotatedSameWorks::NameKeys(task);
    std::vector<size_t> turnedTexts;
    for (size_t i = 0; i < keys.size(); ++i) {
        // In this work the turn sits on the key's Text child, while in the tapping work it is the
        // key itself that turns. Both nodes are therefore read.
        EXPECT_EQ(RotatedSameWorks::QuarterTurns(keys[i]), 0) << "the keys stay square";
        if (RotatedSameWorks::QuarterTurns(keys[i]->Find("Text")) != 0) turnedTexts.push_back(i);
    }
    // Just one text is turned, even when the asked kana occurs more than once in the name. The
    // lines below rely on this when they use the first entry.
    ASSERT_EQ(turnedTexts.size(), 1u);
    // The turn changes the node and not its string, so the asked kana can be read from the turned
    // text.
    const std::string kana = keys[turnedTexts[0]]->Find("Text")->GetComponent<Platform::TextMesh>()->text();
    for (size_t i = 0; i < turnedTexts[0]; ++i)
        EXPECT_NE(keys[i]->Find("Text")->GetComponent<Platform::TextMesh>()->text(), kana) << "the first place of the asked kana is turned";
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_incorrect_4_task.png").string());

    // Unlike in the tapping work, a tap on a key is no answer here, so the miss count must stay at
    // 0.
    Platform::UITestInput::Tap(keys[0]);
    player.Step(60);
    EXPECT_EQ(player.MissCount(), 0);
    // The kana read from the turned text is what gets written, so the test follows whichever kana
    // the task happened to draw.
    ASSERT_TRUE(DrawCharacterWorks::Write(player, task, kana));
    // The turn back is waited for before the picture is taken, so the frame shows the kana
    // upright.
    EXPECT_TRUE(player.WaitUntil([&] { return RotatedSameWorks::QuarterTurns(keys[turnedTexts[0]]->Find("Text")) == 0; }, 600, "the kana turned upright"))
        << player.Failure();
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "hiragana_incorrect_4_written.png").string());
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 900, "task 2")) << player.Failure();
}

}  // namespace
}  // namespace MyProject
