// The multi-kanji word work: the wrong word exchanges the first occurrences of the pattern's two kanji,
// patterns and tasks that could not give a wrong word are refused at load naming table and row, the
// shipped tables hold up, and the screen headless: a wrong tap is a miss that keeps the task, a tap on
// the picture never judges, the right one takes its checkmark, and no word comes twice in a mission.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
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
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Tests/Support/HopCount.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTableRefusal.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti2/KanjiMulti2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiMulti;
using Pattern = WorkKanjiMulti1PatternMaster;
using PatternTable = MasterTableObject<Pattern>;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

TEST(KanjiMultiTables, TheWrongWordExchangesTheFirstOccurrencesOfTheTwoKanji) {
    struct Case {
        Pattern pattern;
        std::string wrong;
    };
    const std::vector<Case> cases{
        {Pattern(1, {"右", "手"}, "右手"), "手右"},
        {Pattern(2, {"手", "右"}, "右手"), "手右"},
        // Kana between and around the kanji stay where they are.
        {Pattern(3, {"女", "子"}, "女の子"), "子の女"},
        {Pattern(4, {"月", "日"}, "月よう日"), "日よう月"},
        // Only the first of a kanji written twice moves; entries past the second are not read.
        {Pattern(5, {"木", "林"}, "木木林"), "林木木"},
        {Pattern(6, {"小", "校", "学"}, "小学校"), "校学小"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.KanjiWord());
        EXPECT_EQ(KanjiMultiTables::SwappedWord(c.pattern), c.wrong);
    }
}

using KanjiTableTest::Refusal;

TEST(KanjiMultiTables, APatternWithoutTwoDifferentKanjiOfItsWordIsRefusedNamingTableAndPattern) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const Pattern good(1, {"右", "手"}, "右手");
    struct Case {
        Pattern pattern;
        std::string fault;  // empty: the table holds up
    };
    const std::vector<Case> cases{
        {Pattern(2, {"左", "手"}, "左手"), ""},
        {Pattern(2, {"左"}, "左手"), "multi: pattern 2: needs two kanji to exchange, has 1"},
        {Pattern(2, {}, "左手"), "multi: pattern 2: needs two kanji to exchange, has 0"},
        // Exchanging a kanji with itself would make both buttons right.
        {Pattern(2, {"手", "手"}, "左手"), "multi: pattern 2: exchanging 手 with itself leaves no wrong word"},
        {Pattern(2, {"左", "足"}, "左手"), "multi: pattern 2: 左手 does not hold 足"},
        {Pattern(2, {"左", "手"}, "左て"), "multi: pattern 2: 左て has no kanji_word row"},
        {Pattern(1, {"左", "手"}, "左手"), "multi: pattern 1: given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.ToString());
        EXPECT_EQ(Refusal([&] { KanjiMultiTables::CheckPatternRows(PatternTable({good, c.pattern}), "multi"); }), c.fault);
    }
}

TEST(KanjiMultiTables, ATaskWithoutPatternsOrNamingAnAbsentOneIsRefused) {
    const PatternTable patterns({Pattern(1, {"右", "手"}, "右手"), Pattern(2, {"左", "手"}, "左手")});
    struct Case {
        WorkTaskPatternMaster task;
        std::string fault;
    };
    const std::vector<Case> cases{
        {WorkTaskPatternMaster(2, {1, 2}), ""},
        {WorkTaskPatternMaster(2, {}), "tasks: task 2: names no pattern"},
        {WorkTaskPatternMaster(2, {2, 3}), "tasks: task 2: no pattern 3"},
        {WorkTaskPatternMaster(1, {2}), "tasks: task 1: given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task.TaskId());
        EXPECT_EQ(Refusal([&] {
                      KanjiMultiTables::CheckTaskRows(TaskTable({WorkTaskPatternMaster(1, {1}), c.task}), "tasks", patterns);
                  }),
                  c.fault);
    }
}

TEST(KanjiMultiContent, TheShippedTablesHoldUpAndNoTwoTasksShareAWord) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow shipped("kanji_multi_2_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(KanjiMultiTables::CheckPatternRows(*patterns, "patterns"));
    EXPECT_NO_THROW(KanjiMultiTables::CheckTaskRows(*tasks, "tasks", *patterns));
    std::set<int> ids;
    std::set<int> used;
    for (const WorkTaskPatternMaster& task : *tasks) {
        ids.insert(task.TaskId());
        for (int id : task.PatternIds()) EXPECT_TRUE(used.insert(id).second) << "pattern " << id << " in two tasks";
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

Platform::Node* ButtonOf(const KanjiMulti2::KanjiMulti2Controller& work, bool isRight) {
    const auto& buttons = work.Pick().Buttons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == work.Pick().CorrectIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

// The right word is read at once: neither the picture nor the chosen word hops at the tap; the word
// turns red while it and the hiragana word jump with its voice, then the picture hops once, and a
// second later the task is answered.
TEST(KanjiMultiScreen, TheRightWordIsReadAtOnceAndThePictureHopsOnceAfterIt) {
    TestSupport::ShippedWorkRow row("kanji_multi_2_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiMulti2::KanjiMulti2Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(work, nullptr);
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    ASSERT_TRUE(work->HasPick());
    const auto* chosen = work->Pick().Buttons().at(static_cast<size_t>(work->Pick().CorrectIndex()));
    TestSupport::HopCount picture(work->m_spriteButton.Get());
    TestSupport::HopCount word(chosen);
    board.TapNode(chosen->GetNode());
    int hopped = -1;
    int answered = -1;
    for (int frame = 0; frame < 1200 && answered < 0; ++frame) {
        board.engine.Step();
        picture.Sample();
        word.Sample();
        if (hopped < 0 && picture.hops > 0) hopped = frame;
        if (!board.host->answers.empty()) answered = frame;
    }
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(picture.hops, 1) << "after the word was read, not at the tap";
    EXPECT_EQ(word.hops, 0) << "the chosen word jumps, it does not hop";
    EXPECT_EQ(chosen->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_GE(hopped, 0);
    EXPECT_NEAR(answered - hopped, 60, 4) << "a second after the picture's hop";
}

TEST(KanjiMultiScreen, TheWordAndItsExchangedFormAreOfferedAndOnlyTheWrittenWordEndsTheTask) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("kanji_multi_2"), MissionNumber(1))) << player.Failure();
    // The task template and pictures load on workers on the wall clock while frames step far faster, so
    // a task change is waited for with the work player's generous bound.
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            Platform::Node* task = player.TaskRoot();
            const auto* shown = task ? task->GetComponent<KanjiMulti2::KanjiMulti2Controller>() : nullptr;
            return shown && shown->HasPick() && !TapBlocker::IsBlock();
        },
        200000, "the first task"))
        << player.Failure();
    const auto patterns = Pattern::LoadTableObject(TestSupport::ShippedWorkRow("kanji_multi_2_1").Row().TablePath("patterns"));
    std::set<std::string> words;
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        const auto* work = task->GetComponent<KanjiMulti2::KanjiMulti2Controller>();
        ASSERT_TRUE(work && work->HasPick());
        const std::string word = work->Pick().Words()[static_cast<size_t>(work->Pick().CorrectIndex())];
        EXPECT_TRUE(words.insert(word).second) << word << " came twice in the mission";
        const Pattern* pattern = nullptr;
        for (const Pattern& p : *patterns)
            if (p.KanjiWord() == word) pattern = &p;
        ASSERT_NE(pattern, nullptr) << word;
        const std::set<std::string> shown(work->Pick().Words().begin(), work->Pick().Words().end());
        EXPECT_EQ(shown, (std::set<std::string>{word, KanjiMultiTables::SwappedWord(*pattern)}));
        EXPECT_EQ(work->m_hiraganaWordText->text(), KanjiWordMasterTable::FindByKanjiWord(word)->HiraganaWord());
        Platform::Node* right = ButtonOf(*work, true);
        Platform::Node* wrong = ButtonOf(*work, false);
        if (t == 0) {
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_multi_2_task.png").string());
            // The picture reads the word; it never judges.
            Platform::UITestInput::Tap(task->Find("Picture"));
            player.Step(90);
            EXPECT_EQ(player.MissCount(), 0);
            EXPECT_EQ(player.TaskRoot(), task);
            Platform::UITestInput::Tap(wrong);
            EXPECT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 600, "the wrong word's miss")) << player.Failure();
            player.Step(30);
            EXPECT_EQ(player.MissCount(), 1);
            EXPECT_EQ(player.TaskRoot(), task) << "a wrong word keeps the task";
        }
        Platform::UITestInput::Tap(right);
        EXPECT_TRUE(player.WaitUntil([&] { return right->Find("Checkmark")->ActiveSelf(); }, 600, "the right word's checkmark")) << player.Failure();
        if (t == 0) {
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_multi_2_answered.png").string());
        }
        // The last right word ends the mission instead.
        if (t < 4) {
            EXPECT_TRUE(player.WaitUntil(
                [&] {
                    Platform::Node* next = player.TaskRoot();
                    const auto* shown = next && next != task ? next->GetComponent<KanjiMulti2::KanjiMulti2Controller>() : nullptr;
                    return shown && shown->HasPick() && !TapBlocker::IsBlock();
                },
                200000, "the right word ends the task"))
                << player.Failure();
        } else {
            player.Step(400);
        }
    }
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
