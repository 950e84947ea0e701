// The first-katakana work on its shipped template: the title and its voices, the pictures and their
// labels, what a wrong and a right tap do, the bounded letter draw and the shipped rows.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName3/SelectKatakanaName3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectKatakanaName3::SelectKatakanaName3Controller;

// One row with task id 1, so the given letters are all that the work can draw from. The id is also
// the one seen in the error texts below.
std::shared_ptr<const SelectKatakanaName3Controller::Table> OneTask(std::string katakanas) {
    return std::make_shared<const SelectKatakanaName3Controller::Table>(
        std::vector<WorkKatakanaLevel3Master>{WorkKatakanaLevel3Master(1, std::move(katakanas))});
}

// Keeps the shipped row as a member and not as a local of Start, because Start returns while the
// setup may still be running.
struct Board : KanaCoreBoard {
    // Hands back the setup unfinished, so that a test can look at its error itself. Setup below is
    // the short way for rows that must succeed. Each call points work at the newly placed
    // controller.
    Platform::Task<> Start(const std::string& katakanas) {
        work = Place<SelectKatakanaName3Controller>("Work/SelectKatakanaName3");
        work->SetMasterTable(OneTask(katakanas));
        return work->SetupAsync(shipped.Attach(SetupData(1)));
    }
    void Setup(const std::string& katakanas) { Await(Start(katakanas)); }
    Platform::Node* Button(size_t index) const { return work->m_spriteButtons[index]->GetNode(); }
    std::string Label(size_t index) const { return Button(index)->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }
    // Finds the right picture by pointer, as the pictures are entries of the catalogue. 99 lies
    // outside the three pictures and means that none was right.
    size_t Right() const {
        for (size_t i = 0; i < work->Pictures().size(); ++i)
            if (work->Pictures()[i] == work->Correct()) return i;
        return 99;
    }
    TestSupport::ShippedWorkRow shipped{"select_katakana_name_3_1"};
    SelectKatakanaName3Controller* work = nullptr;
};

TEST(SelectKatakanaName3, TheTitleNamesAndSpeaksTheLetterAndOnlyTheRightPictureBeginsWithIt) {
    // Each row has a single letter, so the draw is certain and the title can be worked out
    // beforehand.
    for (const char* letters : {"セ", "ツ", "ム", "ル", "ノ", "ワ", "ア"}) {
        Board board;
        board.Setup(letters);
        const std::string letter = letters;
        EXPECT_EQ(board.work->Katakana(), letter);
        // Builds the expected title from the shipped row with the letter put in for "kana". A
        // letter without a voice file gives an empty name here and not an error.
        const WorkTitle title = board.shipped.Title({{"kana", letter, VoiceUtils::GetVoiceFileName(letter).value_or("")}});
        EXPECT_EQ(board.host->title.text, title.text);
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 2u);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices) << "the kana first, then the phrase";
        ASSERT_EQ(board.work->Pictures().size(), 3u);
        // The tag is built round the letter only to be cut off before it: what is left is the
        // opening that marks red text, whatever follows it in the label.
        const std::string red = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, letter);
        // The red tag's opening: the labels carry readings, so the letter itself is looked for in the tag.
        const std::string redOpen = red.substr(0, red.find(letter));
        for (size_t i = 0; i < 3; ++i) {
            const CommonSpriteMaster* picture = board.work->Pictures()[i];
            // Checks both directions at once: the right picture must begin with the letter, and a
            // wrong one must not, or the task would have two right answers.
            EXPECT_EQ(picture->IsKatakanaNameStartsWith(letter), picture == board.work->Correct()) << picture->KatakanaName();
            // A wrong picture may hold the letter later in its name: it is red there too.
            EXPECT_EQ(board.Label(i).find(redOpen) != std::string::npos, picture->IsKatakanaNameContains(letter)) << board.Label(i) << " " << red;
        }
    }
}

TEST(SelectKatakanaName3, AWrongTapIsOneMissThatFreesTapsAndARightOneAnswersWithoutACheckmark) {
    Board board;
    board.Setup("カ");
    const size_t right = board.Right();
    // With three pictures this is always another one: right 0 gives 1, and right 2 wraps round to
    // 0.
    const size_t wrong = (right + 1) % 3;
    board.TapNode(board.Button(wrong));
    // The label is looked at a few frames after the tap, before the wait below lets the miss run
    // to its end.
    board.engine.Step(10);
    EXPECT_GT(board.Button(wrong)->Find("Label")->LocalScale().x, 0.0f) << "the tapped name pops";
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});

    board.TapNode(board.Button(right));
    board.engine.Step(20);
    EXPECT_FALSE(board.Button(right)->Find("Checkmark")->ActiveSelf()) << "no checkmark";
    // A right tap keeps taps blocked, unlike the miss above, so no second tap can add an answer
    // while the task ends.
    EXPECT_TRUE(TapBlocker::IsBlock());
    // The miss is already in the list, so the wait is for two answers and the second is the right
    // one.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// Two guards are tested for the same trouble: Validate refuses a row with no usable letter at
// load, and the draw itself stops after a fixed number of tries if such a row is played all the
// same.
TEST(SelectKatakanaName3, LettersThatBeginNoNameAreDrawnAgainAndARowOfNoneIsRefused) {
    Board board;
    // ン begins no name and ユ and ヲ are never asked: ワ is the letter every time.
    for (int draw = 0; draw < 4; ++draw) {
        board.Setup("ユヲンワ");
        // Four setups in a row must ask ワ, though it is one letter of four. A draw that stopped at
        // its first pick would fail sooner or later.
        EXPECT_EQ(board.work->Katakana(), "ワ");
    }
    try {
        SelectKatakanaName3Controller::Validate(*OneTask("ヲン"), "t");
        // Reached only if Validate let the row through. ADD_FAILURE does not throw, so the handler
        // below is not entered by it.
        ADD_FAILURE() << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "t task 1: no picture for any letter of ヲン");
    }
    // A row that reached play unchecked ends, bounded, in an error naming it.
    auto setup = board.Start("ヲン");
    // Finish only runs the task to its end, which also shows that the draw does not go on for
    // ever. The error comes out at GetResult, inside the try.
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& e) {
        // Two letters give 4 draws here. The number is part of the text, so a change of the bound
        // has to be made here too.
        EXPECT_STREQ(e.what(), "the given task table task 1: no letter of ヲン found a picture in 4 draws");
    }
}

TEST(SelectKatakanaName3Content, EveryMissionPlaysRowsWithALetterThatBeginsAName) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("select_katakana_name_3_1");
    const std::string path = shipped.Row().TablePath("tasks");
    const auto rows = WorkKatakanaLevel3Master::LoadTableObject(path);
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_katakana_name_3", rows->All());
    // Only rows that some mission plays are gathered for the check of the whole table; the loop at
    // the end looks at every shipped row.
    std::vector<WorkKatakanaLevel3Master> played;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
        if (mission.WorkId() == "select_katakana_name_3")
            if (const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId())) played.push_back(*row);
    EXPECT_NO_THROW(SelectKatakanaName3Controller::Validate(SelectKatakanaName3Controller::Table(std::move(played)), path));
    // Every letter but ヲ and ン (and ユ, never asked) begins a name, so no task waits on the bounded draw alone.
    for (const WorkKatakanaLevel3Master& row : *rows)
        for (const std::string& letter : Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Katakanas())) {
            // The three letters left out here are the ones that a row may carry beside usable
            // ones, as "ユヲンワ" does above.
            if (letter == "ヲ" || letter == "ン" || letter == "ユ") continue;
            // Each letter is checked as a row of its own. In a row of several, one usable letter
            // is enough for Validate to pass, and it would hide the others.
            EXPECT_NO_THROW(SelectKatakanaName3Controller::Validate(*OneTask(letter), path)) << letter;
        }
}

}  // namespace
}  // namespace MyProject
