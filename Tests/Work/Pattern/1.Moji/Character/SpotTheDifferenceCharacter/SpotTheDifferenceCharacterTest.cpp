// The different-kana grid on its shipped template: the shipped rows and missions, rows refused at load,
// the grid a row gives, and a miss on a copy against the answer on the different kana.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SpotTheDifferenceCharacter/SpotTheDifferenceCharacterController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SpotTheDifferenceCharacter::SpotTheDifferenceCharacterController;
using Table = SpotTheDifferenceCharacterController::Table;

// Tests the grid both as data and on screen. The shipped task table is validated and then followed
// through the mission table, while the refusal and screen tests feed the controller one-row tables
// made by OneRow. A screen is driven in a fixed order: Place the template on a KanaCoreBoard,
// SetMasterTable, await SetupAsync with the shipped work row attached, then read or tap
// CharacterButtons. Answers are collected by the board's host, and the tap block is read from
// TapBlocker.
constexpr const char* kTemplate = "Work/SpotTheDifferenceCharacter";

// The single row has task id 1, which is why the refusal messages below name task 1. Nothing is
// checked here, so a bad count or pair reaches SetMasterTable unchanged.
std::shared_ptr<const Table> OneRow(int count, int pair, bool isFirst, bool isKatakana) {
    return std::make_shared<const Table>(std::vector<WorkSpotTheDifferenceCharacterMaster>{WorkSpotTheDifferenceCharacterMaster(1, count, pair, isFirst, isKatakana)});
}

TEST(SpotTheDifferenceCharacter, EveryShippedTaskFitsTheGridWithAPairOfItsScriptAndNoMissionRepeatsAPair) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("spot_the_difference_character_1");
    const std::string path = row.Row().TablePath("tasks");
    const auto rows = WorkSpotTheDifferenceCharacterMaster::LoadTableObject(path);
    auto* work = board.Place<SpotTheDifferenceCharacterController>(kTemplate);
    EXPECT_NO_THROW(work->Validate(*rows, path));
    for (const WorkSpotTheDifferenceCharacterMaster& task : *rows) {
        EXPECT_GE(task.SimilarCharacterId(), 1) << "task " << task.TaskId();
        // The upper end depends on the script: 25 pairs for katakana, 29 for hiragana. These are
        // the same ends that the refusal test below steps over with 26 and 30.
        EXPECT_LE(task.SimilarCharacterId(), task.IsKatakana() ? 25 : 29) << "task " << task.TaskId();
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("spot_the_difference_character", rows->All());
    // Keyed by mission number. The script is part of the stored pair because both scripts count
    // from 1: hiragana 1 is あ / お and katakana 1 is ア / マ, so one mission may show both without
    // repeating itself.
    std::map<int, std::set<std::pair<bool, int>>> pairs;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        // The mission table is shared by all works, and another work's task ids would be looked up
        // in the wrong rows.
        if (mission.WorkId() != "spot_the_difference_character") continue;
        const auto* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId());
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(pairs[mission.MissionNumber()].insert({task->IsKatakana(), task->SimilarCharacterId()}).second)
            << "mission " << mission.MissionNumber() << " shows pair " << task->SimilarCharacterId() << " twice";
    }
}

TEST(SpotTheDifferenceCharacter, ARowThatCannotBeShownIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { int count; int pair; bool isKatakana; const char* message; };
    // The refused cases sit just past an end: 0 and 13 around 1 to 12, 30 after the last hiragana
    // pair, 26 after the last katakana pair. Pair 29 is refused as katakana but accepted as
    // hiragana, so the limit must follow the script. A null message marks a row that has to be
    // accepted.
    for (const Case& c : {Case{0, 1, false, "the given task table task 1: count 0 is outside 1 to 12"},
                          Case{13, 1, false, "the given task table task 1: count 13 is outside 1 to 12"},
                          Case{4, 30, false, "the given task table task 1: no look-alike hiragana pair 30"},
                          Case{4, 26, true, "the given task table task 1: no look-alike katakana pair 26"},
                          Case{4, 29, true, "the given task table task 1: no look-alike katakana pair 29"}, Case{12, 29, false, nullptr},
                          Case{1, 25, true, nullptr}}) {
        auto* work = board.Place<SpotTheDifferenceCharacterController>(kTemplate);
        try {
            // The refusal has to come from handing over the table, before any setup. If nothing is
            // thrown, the next line fails the cases that expected a message.
            work->SetMasterTable(OneRow(c.count, c.pair, true, c.isKatakana));
            EXPECT_EQ(c.message, nullptr) << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            ASSERT_NE(c.message, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SpotTheDifferenceCharacter, TheGridRepeatsThePairsOneKanaAndShowsTheOtherOnce) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("spot_the_difference_character_1");
    // isFirst tells which kana of the pair is repeated. Pair 1 with true and a count of 6 gives
    // five あ and one お; pair 21 with false and a count of 9 gives eight れ and one ね.
    struct Case { int count; int pair; bool isFirst; bool isKatakana; const char* same; const char* different; };
    // あ / お, ね / れ, ア / マ, ツ / ン
    for (const Case& c : {Case{6, 1, true, false, "あ", "お"}, Case{9, 21, false, false, "れ", "ね"}, Case{4, 1, true, true, "ア", "マ"},
                          Case{12, 20, false, true, "ン", "ツ"}, Case{1, 1, true, false, "", "お"}}) {
        SCOPED_TRACE(c.different);
        auto* work = board.Place<SpotTheDifferenceCharacterController>(kTemplate);
        work->SetMasterTable(OneRow(c.count, c.pair, c.isFirst, c.isKatakana));
        board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
        ASSERT_EQ(work->CharacterButtons().size(), static_cast<size_t>(c.count));
        std::map<std::string, int> shown;
        std::set<std::pair<float, float>> places;
        for (ClickableCharacterText* button : work->CharacterButtons()) {
            ++shown[button->Text()->text()];
            const glm::vec3 at = button->GetNode()->LocalPosition();
            // Two kana at the same spot collapse into one entry, which leaves the set smaller than
            // the count.
            places.insert({at.x, at.y});
        }
        std::map<std::string, int> expected{{c.different, 1}};
        // With a count of 1 the grid holds just the different kana. An entry of zero for the
        // repeated one would make the maps unequal, since shown has no key for a kana that never
        // appears.
        if (c.count > 1) expected[c.same] = c.count - 1;
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(places.size(), static_cast<size_t>(c.count)) << "every kana in a cell of its own";
        EXPECT_EQ(board.host->title.text, row.Title({}, c.isKatakana ? "katakana" : "hiragana").text);
    }
}

TEST(SpotTheDifferenceCharacter, ACopyIsOneMissWithoutABlockAndTheDifferentKanaAnswersOnce) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("spot_the_difference_character_1");
    auto* work = board.Place<SpotTheDifferenceCharacterController>(kTemplate);
    work->SetMasterTable(OneRow(6, 24, true, false));  // は among ほ
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    ClickableCharacterText* copy = nullptr;
    ClickableCharacterText* different = nullptr;
    // The conditional picks which pointer is assigned. Five of the six buttons go to copy, so it
    // ends up on the last は, while ほ is kept in different.
    for (ClickableCharacterText* button : work->CharacterButtons()) (button->Text()->text() == "ほ" ? different : copy) = button;
    ASSERT_TRUE(copy && different);
    board.TapNode(copy->GetNode());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a miss takes no tap block";
    // The same button is tapped again on purpose: a copy that stopped taking taps after its first
    // miss would leave one answer here instead of two.
    board.TapNode(copy->GetNode());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "the screen stays for another try";
    board.TapNode(different->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the right tap blocks until the host has the answer";
    // The right answer reaches the host some frames after the tap, unlike the misses, which are
    // read straight after theirs.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(board.UntilFree());
}

}  // namespace
}  // namespace MyProject
