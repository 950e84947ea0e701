// The look-alike kana works: the no-repeat draw of their tasks and where it must stop, the names with
// the look-alike written in, and the circle screen and the name screen on their shipped templates.
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMasterTable/SelectSimilarNameMasterTable.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect1/SimilarCharacterSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect4/SimilarCharacterSelect4Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Stands for entering a new work scene: the signal makes UsedSimilarCharacterManager forget the
// names drawn so far. The tests send it before their first draw, so nothing left over from another
// test counts as used.
void StartWorkScene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
// Every row shares the same id and the same kana pair and differs only in name and missions. A
// draw that told rows apart by id would therefore fail the tests below.
SelectSimilarNameMaster Row(const char* name, std::vector<int> missions) { return SelectSimilarNameMaster("1", std::move(missions), "ぬ", "め", name); }

// A draw that kept trying until it met an unused row would hang in both cases; the test wants an
// exception whose text names the table, the mission and, where there is one, the row that blocks
// the draw.
TEST(UsedSimilarCharacterManager, AMissionWithoutARowOrWithOnlyTheRowJustAskedIsADataErrorNotAnEndlessDraw) {
    Platform::Engine engine;
    const std::vector<SelectSimilarNameMaster> rows{Row("いぬ", {1}), Row("ぬの", {2}), Row("たぬき", {2})};
    struct Case {
        int mission;
        int drawsBefore;
        const char* message;
    };
    // Mission 3 is in no row, so its first draw throws. Mission 1 has only いぬ: the one draw before
    // succeeds, and the next could only repeat it.
    for (const Case& c : {Case{3, 0, "t: mission 3: no row"}, Case{1, 1, "t: mission 1: only the row いぬ, asked just before"}}) {
        StartWorkScene();
        for (int i = 0; i < c.drawsBefore; ++i) UsedSimilarCharacterManager::Get(rows, "t", c.mission);
        try {
            UsedSimilarCharacterManager::Get(rows, "t", c.mission);
            // Reached only if the draw returned a row instead of throwing.
            ADD_FAILURE() << "mission " << c.mission << " drew a row";
        } catch (const MasterDataException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Two names take turns without end.
    StartWorkScene();
    // Each round draws twice and compares the two names, twelve draws in all from ぬの and たぬき.
    // Which operand is drawn first does not matter, since the check is the same both ways.
    for (int i = 0; i < 6; ++i) EXPECT_NE(UsedSimilarCharacterManager::Get(rows, "t", 2).CorrectName(), UsedSimilarCharacterManager::Get(rows, "t", 2).CorrectName());
}

TEST(UsedSimilarCharacterManager, NoNameRepeatsInAScenePassThenOnlyTheLastOneStaysOut) {
    Platform::Engine engine;
    const std::vector<SelectSimilarNameMaster> rows{Row("あ", {1}), Row("い", {1}), Row("う", {1}), Row("え", {2})};
    // The draw may fall out differently each time, so the pass is repeated over twenty scenes.
    for (int scene = 0; scene < 20; ++scene) {
        StartWorkScene();
        std::set<std::string> pass;
        // Three draws for three rows: the set is complete only if none of them repeated. え belongs
        // to mission 2 and would show up here if the mission were ignored.
        for (int i = 0; i < 3; ++i) pass.insert(UsedSimilarCharacterManager::Get(rows, "t", 1).CorrectName());
        ASSERT_EQ(pass, (std::set<std::string>{"あ", "い", "う"})) << "the mission's rows only, each once";
        // By now all three names are used, so the fourth and fifth draws show that drawing goes
        // on, and that the name just asked is still held back.
        const std::string last = UsedSimilarCharacterManager::Get(rows, "t", 1).CorrectName();
        const std::string next = UsedSimilarCharacterManager::Get(rows, "t", 1).CorrectName();
        EXPECT_NE(next, last);
    }
    // A new scene forgets: the single row of mission 2 is drawn again.
    StartWorkScene();
    // Mission 2 has え alone, so a second draw within one scene would throw as in the test above.
    // It succeeds after the signal, which shows that the last name is forgotten too.
    EXPECT_EQ(UsedSimilarCharacterManager::Get(rows, "t", 2).CorrectName(), "え");
    StartWorkScene();
    EXPECT_EQ(UsedSimilarCharacterManager::Get(rows, "t", 2).CorrectName(), "え");
}

TEST(UsedSimilarCharacterManager, AWorkIdHoldingKatakanaReadsTheKatakanaTableAndEveryMissionOfTheHiraganaOneHasFiveNames) {
    KanaCoreBoard board;
    for (const char* workId : {"similar_character_select_1", "a_katakana_work"}) {
        StartWorkScene();
        const WorkMixPatternSetupData data(board.host.get(), WorkId(workId), MissionNumber(2), 1, 1, false, true);
        const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(data);
        // The expected side is worked out from the work id: false for similar_character_select_1,
        // true for a_katakana_work. The row's first look-alike shows which table was read.
        EXPECT_EQ(KatakanaUtils::IsKatakana(row.SimilarCharacter1()), std::string(workId).find("katakana") != std::string::npos) << workId;
    }
    for (int mission = 1; mission <= 10; ++mission) {
        // A set, because two rows with the same name give only one task without a repeat.
        std::set<std::string> names;
        for (const SelectSimilarNameMaster& row : SelectSimilarNameHiraganaMasterTable::All()) {
            for (int m : row.MissionNumbers())
                if (m == mission) names.insert(row.CorrectName());
            // Runs for every row, whether or not it belongs to this mission, so a row whose
            // picture cannot be found fails the test by name.
            EXPECT_NO_THROW(UsedSimilarCharacterManager::Picture(row)) << row.CorrectName();
        }
        EXPECT_GE(names.size(), 5u) << "mission " << mission << ": five tasks without a repeat";
    }
}

TEST(SimilarNames, TheFirstOrEveryKanaIsReplacedCharacterByCharacter) {
    struct Case {
        const char* name;
        bool all;
        const char* expected;
    };
    // ぬいぐるみのぬの holds ぬ twice: without the flag only the one at the start turns into め, with it the
    // one before the last の does too. いか has no ぬ and comes back unchanged.
    for (const Case& c : {Case{"ぬいぐるみのぬの", false, "めいぐるみのぬの"}, Case{"ぬいぐるみのぬの", true, "めいぐるみのめの"}, Case{"いか", true, "いか"}}) {
        EXPECT_EQ(SimilarNames::Replace(c.name, "ぬ", "め", c.all), c.expected) << c.name;
    }
    // The index counts characters, not bytes: ぬ is at 1 in たぬき, although it starts at byte 3 in
    // UTF-8. A kana that is not in the name gives -1.
    EXPECT_EQ(SimilarNames::IndexOf("たぬき", "ぬ"), 1);
    EXPECT_EQ(SimilarNames::IndexOf("たぬき", "め"), -1);
}

TEST(SimilarCharacterSelect1, TheCircleIsAquaWrongTapsAreMissesAtOnceAndTheRightOneShowsTheNameAndAnswersOnce) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("similar_character_select_1_1");
    StartWorkScene();
    auto* work = board.Place<SimilarCharacterSelect1Controller>("Work/SimilarCharacterSelect1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    const std::string circle = ColorTagExtensionMethods::WithColorTag(shipped.Row().String("circle"), CommonSpriteColorType::AQUA);
    // The replacement is the circle with its colour tag around it, so it is longer than the one
    // character it stands for. Only the first occurrence is replaced; a later one stays readable
    // in the name.
    EXPECT_EQ(work->m_nameText->text(), SimilarNames::Replace(work->CorrectName(), work->CorrectCharacter(), circle, false));
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}, "hiragana").voices);
    ASSERT_EQ(work->SimilarCharacters().size(), 2u);

    ClickableCharacterText *right = nullptr, *wrong = nullptr;
    // The conditional picks which of the two pointers receives the button, so the test does not
    // depend on which side the right character was placed.
    for (const auto& button : work->m_characterButtons) (button->Text()->text() == work->CorrectCharacter() ? right : wrong) = button.Get();
    ASSERT_TRUE(right && wrong);
    board.TapNode(wrong->GetNode());
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a wrong tap blocks nothing";
    // The second wrong tap follows without a wait, and both have to be counted as misses.
    board.TapNode(wrong->GetNode());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));
    board.TapNode(right->GetNode());
    // Checked before any step of the engine: the name is completed by the tap itself, while the
    // answer may come later.
    EXPECT_EQ(work->m_nameText->text(), work->CorrectName()) << "the name whole, without the circle";
    ASSERT_TRUE(board.UntilAnswers(3, 1200));
    // The last taps have to fall when nothing blocks them; otherwise the blocker could swallow
    // them and the test would prove nothing about the work.
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(wrong->GetNode());
    board.TapNode(right->GetNode());
    // Leaves time for a late answer to arrive before the list is compared.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true})) << "taps after the right one change nothing";
}

TEST(SimilarCharacterSelect4, TheWrongNameHasOnlyItsFirstKanaReplacedAndTheHandShowsOnlyInTheRowsTutorialTask) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("similar_character_select_4_1");
    const int mission = shipped.Row().Int("tutorial_mission"), task = shipped.Row().Int("tutorial_task");
    struct Case {
        int mission, task;
    };
    // The first case matches the row's tutorial task; the other two move the task or the mission
    // by one. Together they show that both numbers have to match before the hand plays.
    for (const Case& c : {Case{mission, task}, Case{mission, task + 1}, Case{mission + 1, task}}) {
        StartWorkScene();
        auto* work = board.Place<SimilarCharacterSelect4Controller>("Work/SimilarCharacterSelect4");
        const WorkMixPatternSetupData data(board.host.get(), WorkId("similar_character_select_4"), MissionNumber(c.mission), 1, c.task, false, true);
        board.Await(work->SetupAsync(shipped.Attach(data)));
        SelectName1CoreController* core = work->m_coreController.Get();
        const std::string right = core->CorrectCard()->CharacterText()->text();
        for (DraggableTextCard* card : core->TextCards()) {
            if (card == core->CorrectCard()) continue;
            const std::string wrong = card->CharacterText()->text();
            EXPECT_NE(wrong, right);
            // Exactly one character differs.
            std::vector<std::string> a = Sorvel::StringExtensionMethods::SplitByOneCharacter(right), b = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong);
            ASSERT_EQ(a.size(), b.size());
            int differ = 0;
            for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
            EXPECT_EQ(differ, 1) << right << " / " << wrong;
        }
        EXPECT_EQ(core->m_dragTutorial->IsPlaying(), c.mission == mission && c.task == task) << c.mission << "-" << c.task;
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
    }
}

}  // namespace
}  // namespace MyProject
