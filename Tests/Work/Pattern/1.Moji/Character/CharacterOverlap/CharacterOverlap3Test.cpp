// The write-the-coloured-kana work: the shipped rows, rows refused at load, the title's colour on
// the shipped template, and a wrong and a right writing played through the event system.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap3/CharacterOverlap3Controller.h"

namespace MyProject {
namespace {

using CharacterOverlap::CharacterOverlap3::CharacterOverlap3Controller;
using KanaCoreTest::KanaCoreBoard;
using Row = WorkCharacterOverlap1Master;

// Takes the rows by value and moves them into one shared, read-only table, so a test can hand
// SetMasterTable a table made on the spot.
std::shared_ptr<const CharacterOverlapText::Table> Rows(std::vector<Row> rows) { return std::make_shared<const CharacterOverlapText::Table>(std::move(rows)); }

// The table path comes from the shipped work row's own "tasks" entry, so the test reads the table
// that row points to. The same path goes to Validate as the table's name.
TEST(CharacterOverlap3, EveryShippedTaskHasPicturesToOverlapAndTenMissionsOfFive) {
    KanaCoreBoard board;
    const std::string path = TestSupport::ShippedWorkRow("character_overlap_3_1").Row().TablePath("tasks");
    const auto rows = Row::LoadTableObject(path);
    EXPECT_NO_THROW(CharacterOverlap3Controller::Validate(*rows, path));
    // The candidates depend on the row's script and kana count, so each row is measured by itself.
    // EXPECT lets the loop go on and name each short task.
    for (const Row& row : *rows) EXPECT_GE(CharacterOverlapText::Candidates(row.IsKatakana(), row.CharacterCount()).size(), 5u) << "task " << row.TaskId();
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_overlap_3", rows->All());
}

TEST(CharacterOverlap3, AKanaCountThatCannotBeOverlappedIsRefusedAndTheChoiceCountIgnored) {
    KanaCoreBoard board;
    auto* work = board.Place<CharacterOverlap3Controller>("Work/CharacterOverlap3");
    // The screen has no choices: a row with none is taken.
    EXPECT_NO_THROW(work->SetMasterTable(Rows({Row(1, 3, 0, false)})));
    // One and five kana are both refused, while the rows of two and three kana in this test are
    // taken.
    for (int count : {1, 5}) {
        try {
            // The first row is acceptable, so the refusal has to come from the second. The message
            // must give its task id, 6, and not its place in the table: for a count of 5 it reads
            // "the given task table task 6: 5 kana cannot be overlapped".
            work->SetMasterTable(Rows({Row(1, 2, 4, false), Row(6, count, 8, false)}));
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // and fails the test by itself.
            ADD_FAILURE() << count;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), "the given task table task 6: " + std::to_string(count) + " kana cannot be overlapped");
        }
    }
}

// The title names the colour of the asked kana's first text (a repeated kana has two), and the
// canvas asks that kana among the name's kana.
TEST(CharacterOverlap3, TheTitleNamesTheColourOfTheAskedKanasFirstText) {
    KanaCoreBoard board;
    // Both ends are included, and each count gets a newly placed controller, so no texts or
    // colours are carried over from the count before.
    for (int count = CharacterOverlapText::kMinCharacterCount; count <= CharacterOverlapText::kMaxCharacterCount; ++count) {
        SCOPED_TRACE(count);
        auto* work = board.Place<CharacterOverlap3Controller>("Work/CharacterOverlap3");
        // The table is set before SetupAsync, so the setup works on this single row with the
        // loop's kana count.
        work->SetMasterTable(Rows({Row(1, count, 0, false)}));
        const TestSupport::ShippedWorkRow shipped("character_overlap_3_1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        const std::vector<Platform::TextMesh*>& texts = work->CharacterTexts();
        ASSERT_EQ(texts.size(), static_cast<size_t>(count));
        const int at = work->CorrectIndex();
        // The index is used to reach into the texts below, so a negative one has to end the test
        // here.
        ASSERT_GE(at, 0);
        EXPECT_EQ(texts[static_cast<size_t>(at)]->text(), work->CorrectCharacter());
        // With the texts か, い, か and か asked, index 0 passes without a round, while index 2 would
        // fail at k = 0.
        for (int k = 0; k < at; ++k) EXPECT_NE(texts[static_cast<size_t>(k)]->text(), work->CorrectCharacter()) << "not the first text of the kana";
        const CommonSpriteColorMaster* color = nullptr;
        // Works back from the drawn colour to its master row: each type the work holds is turned
        // into a colour and compared with the text's. Without a match the pointer stays null.
        for (const CommonSpriteColorType type : work->m_colorTypes)
            if (CommonSpriteColorTypeExtensionMethods::GetColor(type) == texts[static_cast<size_t>(at)]->color())
                color = CommonSpriteColorTypeExtensionMethods::GetColorMaster(type);
        ASSERT_NE(color, nullptr);
        // The expected title is the shipped template with its "colour" slot filled by this
        // colour's name and voice file. Text and voices are then compared with what the host
        // received.
        const WorkTitle title = shipped.Title({{"colour", color->NameWithColor(), color->VoiceFileName()}}, "hiragana");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        // front() on an empty list is undefined, so this check comes first.
        ASSERT_FALSE(title.voices.empty());
        EXPECT_EQ(title.voices.front(), color->VoiceFileName()) << "the colour is spoken first";
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        EXPECT_EQ(title.text.rfind(color->NameWithColor(), 0), 0u) << "the title begins with the colour";
        EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), work->CorrectCharacter());
    }
}

// Another kana of the name is a retry, not a miss; the asked one hops while the others shrink away.
TEST(CharacterOverlap3, AnotherKanaOfTheNameIsRetriedAndTheRightOneLeavesItAlone) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("character_overlap_3"), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    auto* work = task->GetComponent<CharacterOverlap3Controller>();
    auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
    // The list is copied, but its pointers still lead to the live texts, so the scales read later
    // are current.
    const std::vector<Platform::TextMesh*> texts = work->CharacterTexts();
    // A name made of one repeated kana has no other text. The search then gives end() and the
    // wrong writing is skipped.
    const auto other = std::find_if(texts.begin(), texts.end(), [&](const Platform::TextMesh* t) { return t->text() != work->CorrectCharacter(); });
    if (other != texts.end()) {
        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, (*other)->text()));
        // Waits for the tap block to lift as well as for the retry, because the next writing is
        // sent as input straight afterwards.
        ASSERT_TRUE(player.WaitUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000, "the other kana was not refused")) << player.Failure();
    }
    ASSERT_TRUE(DrawCharacterWorks::Write(player, task, work->CorrectCharacter()));
    Platform::TextMesh* correct = texts[static_cast<size_t>(work->CorrectIndex())];
    ASSERT_TRUE(player.WaitUntil([&] {
        // The asked text is left out by its pointer and not by its kana, so a second copy of the
        // same kana has to shrink too.
        return std::all_of(texts.begin(), texts.end(), [&](Platform::TextMesh* t) { return t == correct || t->GetNode()->LocalScale().x < 0.01f; });
    }, 2000, "the other kana did not shrink")) << player.Failure();
    EXPECT_NEAR(correct->GetNode()->LocalScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 3000, "task 2 did not come")) << player.Failure();
    // The wrong writing above must have left the miss count at zero.
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
