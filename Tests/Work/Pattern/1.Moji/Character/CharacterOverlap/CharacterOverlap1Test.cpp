// The which-picture overlapped kana work: the shipped rows, the pictures beside the answer, and the
// screen on its shipped template (another picture is a miss, the right one reveals the name).
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap1/CharacterOverlap1Controller.h"

namespace MyProject {
namespace {

using CharacterOverlap::CharacterOverlap1::CharacterOverlap1Controller;
using KanaCoreTest::KanaCoreBoard;
using Row = WorkCharacterOverlap1Master;

TEST(CharacterOverlap1, EveryShippedTaskFitsItsPicturesAndTheWorkHasTenMissionsOfFive) {
    KanaCoreBoard board;
    const std::string path = TestSupport::ShippedWorkRow("character_overlap_1_1").Row().TablePath("tasks");
    const auto rows = Row::LoadTableObject(path);
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(CharacterOverlap1Controller::Validate(*rows, path));
    // Any candidate may be drawn as the answer, so each one needs enough others beside it: a row
    // of 4 choices needs at least 3 wrong pictures for every possible answer.
    for (const Row& row : *rows)
        for (const CommonSpriteMaster* answer : CharacterOverlapText::Candidates(row.IsKatakana(), row.CharacterCount()))
            ASSERT_GE(CharacterOverlap1Controller::WrongChoices(*answer, row.IsKatakana()).size(), static_cast<size_t>(row.ChoiceCount() - 1)) << answer->Name();
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_overlap_1", rows->All());
    // The arguments are task id, kana count, picture count and the katakana flag, so only the 5
    // pictures are at fault here.
    const std::vector<Row> tooMany{Row(1, 2, 5, false)};
    EXPECT_THROW(CharacterOverlap1Controller::Validate(CharacterOverlapText::Table(tooMany), "rows"), Platform::InvalidOperationException)
        << "five pictures do not fit the screen";
}

TEST(CharacterOverlap1, ANameReadBackwardsOrOfTheSameGroupNeverStandsBesideTheAnswer) {
    KanaCoreBoard board;
    const CommonSpriteMaster* squid = KanaCoreBoard::Picture("61");  // いか; かい is "67"
    // The pointer is dereferenced below, so the test stops here if the picture is not in the
    // table.
    ASSERT_NE(squid, nullptr);
    // Overlapped kana have no order, so いか and かい look the same on screen and both would be right.
    for (const CommonSpriteMaster* other : CharacterOverlap1Controller::WrongChoices(*squid, false)) {
        EXPECT_NE(other->Name(), "かい");
        EXPECT_NE(other->CommonSpriteGroupId(), squid->CommonSpriteGroupId());
        // A wrong picture has as many kana as the answer, so counting the overlapped shapes does
        // not give the answer away.
        EXPECT_EQ(other->GetNameCharacters(false).size(), 2u);
    }
}

TEST(CharacterOverlap1, AnotherPictureIsOneMissAndTheRightOneLinesTheKanaUp) {
    KanaCoreBoard board;
    auto* work = board.Place<CharacterOverlap1Controller>("Work/CharacterOverlap1");
    // Three kana and four pictures, which are the two counts asserted after the set-up. The table
    // goes in before SetupAsync, which builds the screen from it.
    work->SetMasterTable(std::make_shared<const CharacterOverlapText::Table>(std::vector<Row>{Row(1, 3, 4, false)}));
    const TestSupport::ShippedWorkRow shipped("character_overlap_1_1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    EXPECT_EQ(board.host->title.text, shipped.Title({}, "hiragana").text);
    ASSERT_EQ(work->SpriteButtons().size(), 4u);
    ASSERT_EQ(work->CharacterTexts().size(), 3u);
    // Each comparison adds 0 or 1, so the sum is the number of times the answer is offered. Two
    // would mean the same picture on two buttons.
    int answers = 0;
    for (const CommonSpriteMaster* choice : work->Choices()) answers += choice == work->Answer();
    EXPECT_EQ(answers, 1);
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    // Choices and buttons run in the same order, so one index serves both. The conditional picks
    // the variable to assign, and wrong ends up as the last picture that is not the answer.
    for (size_t i = 0; i < work->Choices().size(); ++i) (work->Choices()[i] == work->Answer() ? right : wrong) = work->SpriteButtons()[i]->GetNode();

    board.TapNode(wrong);
    // The screen must accept input again before the right picture is tapped, so the second tap is
    // not lost.
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.TapNode(right);
    // Waits for a second answer in total, the first being the miss. Tapping the wrong picture
    // therefore did not end the task.
    ASSERT_TRUE(board.UntilAnswers(2, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Positions are read only after the right answer, when the overlapped kana have been spread
    // out. Three kana give two gaps, each equal to the controller's own spacing.
    const auto& texts = work->CharacterTexts();
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        EXPECT_NEAR(texts[i + 1]->GetNode()->LocalPosition().x - texts[i]->GetNode()->LocalPosition().x, work->m_correctCharacterTextLayoutSpacing, 0.01f);
}

}  // namespace
}  // namespace MyProject
