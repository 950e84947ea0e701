// The find-every-overlapped-kana work: the shipped rows, rows refused at load, and the screen on its
// shipped template (the kana drawn in their own colours, a wrong kana, every right one, the reveal).
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlap2/CharacterOverlap2Controller.h"

namespace MyProject {
namespace {

using CharacterOverlap::CharacterOverlap2::CharacterOverlap2Controller;
using KanaCoreTest::KanaCoreBoard;
using Row = WorkCharacterOverlap1Master;

// Takes the rows by value and moves them into the shared const table that SetMasterTable expects.
std::shared_ptr<const CharacterOverlapText::Table> Rows(std::vector<Row> rows) { return std::make_shared<const CharacterOverlapText::Table>(std::move(rows)); }

TEST(CharacterOverlap2, EveryShippedTaskHasPicturesToOverlapAndTenMissionsOfFive) {
    KanaCoreBoard board;
    const std::string path = TestSupport::ShippedWorkRow("character_overlap_2_1").Row().TablePath("tasks");
    const auto rows = Row::LoadTableObject(path);
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(CharacterOverlap2Controller::Validate(*rows, path));
    for (const Row& row : *rows) {
        // The same call supplies the pictures for a task, so whatever it lets through could be
        // drawn on screen.
        const auto pictures = CharacterOverlapText::Candidates(row.IsKatakana(), row.CharacterCount());
        EXPECT_GE(pictures.size(), 5u) << "task " << row.TaskId();
        for (const CommonSpriteMaster* picture : pictures) {
            // A picture whose name holds the long vowel mark must already have been left out, and
            // the next check asks the same of names with voiced marks.
            for (const std::string& kana : picture->GetNameCharacters(row.IsKatakana())) EXPECT_NE(kana, "ー") << picture->Name();
            EXPECT_FALSE(picture->HasDakutenOrHandakuten(row.IsKatakana())) << picture->Name();
        }
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_overlap_2", rows->All());
}

TEST(CharacterOverlap2, ARowThatCannotBeShownOrAnsweredIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { Row bad; const char* message; };
    // The arguments are task id, kana count, choice count and the katakana flag. Row 7 offers 8
    // choices for 5 kana, so only its kana count is wrong. Row 8 has 2 choices for 3 kana, while
    // row 9 could hold its kana but has too many buttons.
    for (const Case& c : {Case{Row(7, 5, 8, false), "the given task table task 7: 5 kana cannot be overlapped"},
                          Case{Row(8, 3, 2, false), "the given task table task 8: 2 choices do not hold the kana or do not fit the screen"},
                          Case{Row(9, 2, 9, false), "the given task table task 9: 9 choices do not hold the kana or do not fit the screen"}}) {
        // A newly placed controller for each case, so nothing carries over from a refused table.
        auto* work = board.Place<CharacterOverlap2Controller>("Work/CharacterOverlap2");
        try {
            // The valid row stands first, so the message has to name the second row's task and not
            // simply the first one read.
            work->SetMasterTable(Rows({Row(1, 2, 4, false), c.bad}));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CharacterOverlap2, AWrongKanaIsOneMissAndTheLastRightOneLinesTheKanaUpInReadingOrder) {
    KanaCoreBoard board;
    auto* work = board.Place<CharacterOverlap2Controller>("Work/CharacterOverlap2");
    // Three kana among six buttons leaves three wrong ones, so there is something to miss with.
    work->SetMasterTable(Rows({Row(1, 3, 6, false)}));
    const TestSupport::ShippedWorkRow shipped("character_overlap_2_1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    EXPECT_EQ(board.host->title.text, shipped.Title({}, "hiragana").text);
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}, "hiragana").voices);
    // The texts come in reading order. The list is kept because the same objects are measured
    // again after the reveal.
    const std::vector<Platform::TextMesh*> texts = work->CharacterTexts();
    ASSERT_EQ(texts.size(), 3u);
    // The set only answers whether a kana belongs to the name; the order stays in texts.
    std::set<std::string> name;
    for (auto* text : texts) name.insert(text->text());
    ASSERT_EQ(work->CharacterButtons().size(), 6u);

    ClickableCharacterText* wrong = nullptr;
    std::vector<ClickableCharacterText*> right;
    // Right buttons are gathered in the order of the buttons, not of the name. The taps below
    // therefore need not follow the reading order, and the work has to accept them anyway.
    for (ClickableCharacterText* button : work->CharacterButtons()) {
        if (name.count(button->Text()->text())) right.push_back(button);
        else if (!wrong) wrong = button;
    }
    // The button is used right below, so a grid made of name kana alone stops the test here.
    ASSERT_NE(wrong, nullptr);
    ASSERT_EQ(right.size(), 3u);
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});

    // Taps all but the last right button, here the first two of three. Comparing k + 1 with the
    // size avoids subtracting from an unsigned zero.
    for (size_t k = 0; k + 1 < right.size(); ++k) {
        board.TapNode(right[k]->GetNode());
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a kana is still to find";
    // Read after the button was found, since the check is about the colour it takes on then.
    const auto* plate = right[0]->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>();
    Platform::TextMesh* firstText = nullptr;
    // Looks up the overlapped text that shows the same kana as the tapped button. If a kana came
    // twice, the first text would be used.
    for (auto* text : texts)
        if (!firstText && text->text() == right[0]->Text()->text()) firstText = text;
    ASSERT_NE(firstText, nullptr);
    EXPECT_EQ(plate->color(), firstText->color()) << "a found button takes its kana's colour";

    board.TapNode(right.back()->GetNode());
    // The last right tap brings the only true answer, so the two found before it were not reported
    // one by one.
    ASSERT_TRUE(board.UntilAnswers(2, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Neighbours in the list must be one spacing apart with x rising, which proves the kana stand
    // in reading order whatever order they were tapped in.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        EXPECT_NEAR(texts[i + 1]->GetNode()->LocalPosition().x - texts[i]->GetNode()->LocalPosition().x, work->m_correctCharacterTextLayoutSpacing, 0.01f);
        // The kana are revealed on one level line, so any vertical offset from the overlapped
        // drawing has to be gone.
        EXPECT_NEAR(texts[i]->GetNode()->LocalPosition().y, 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace MyProject
