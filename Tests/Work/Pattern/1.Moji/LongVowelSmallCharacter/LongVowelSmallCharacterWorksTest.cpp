// The long vowel and small kana sentence works: the shipped tables, tables refused at load, and the
// choose-the-sentence screen on its shipped template (red kana, a wrong tap, the right one).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacter1/LongVowelSmallCharacter1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Patterns = LongVowelSmallCharacterPatterns;

// Checks the shipped data without opening a screen: which tables the works share, that their rows
// pass Validate, and that the missions have rows to draw on.
TEST(LongVowelSmallCharacterWorks, EveryShippedTaskHasSentencesAndTheWrittenWorkAsksNoSmallKana) {
    KanaCoreBoard board;
    // The three works read one sentence table; the written one its own task table.
    const TestSupport::ShippedWorkRow choose("long_vowel_small_character_1_1"), tap("long_vowel_small_character_2_1"), write("long_vowel_small_character_3_1");
    const std::string& sentences = choose.Row().TablePath("sentences");
    EXPECT_EQ(tap.Row().TablePath("sentences"), sentences);
    EXPECT_EQ(write.Row().TablePath("sentences"), sentences);
    EXPECT_EQ(tap.Row().TablePath("tasks"), choose.Row().TablePath("tasks"));
    // Loaded once, because the checks above hold all three works to the same sentence table; each
    // task table is then validated against it.
    const auto patterns = WorkLongVowelSmallCharacter1PatternMaster::LoadTableObject(sentences);
    for (const std::string& name : {choose.Row().TablePath("tasks"), write.Row().TablePath("tasks")}) {
        const auto rows = WorkLongVowelSmallCharacter1Master::LoadTableObject(name);
        // An empty table would let the loops below pass without checking a row, so it ends the
        // test here.
        ASSERT_FALSE(rows->All().empty()) << name;
        EXPECT_NO_THROW(Patterns::Validate(*rows, *patterns, name));
        // The choose and tap works may ask small kana, so only the written work's table goes on to
        // the check below.
        if (name != write.Row().TablePath("tasks")) continue;
        // Small kana are told apart by size alone, which the handwriting cannot see.
        for (const WorkLongVowelSmallCharacter1Master& row : *rows)
            for (const std::string& category : row.Categories()) {
                EXPECT_FALSE(SmallCharacterUtils::HasSmallCharacter(category)) << row.TaskId();
            }
    }
    for (const WorkLongVowelSmallCharacter1PatternMaster& pattern : *patterns) {
        // The tap screen leaves only the first space out and holds twelve kana.
        const std::string sentence = pattern.SentenceText();
        // Counting bytes is exact here: in UTF-8 no byte of a kana equals the space character.
        EXPECT_EQ(std::count(sentence.begin(), sentence.end(), ' '), 1) << sentence;
        EXPECT_LE(MasterText::Length(sentence), 12) << sentence;
    }
    const auto chooseRows = WorkLongVowelSmallCharacter1Master::LoadTableObject(choose.Row().TablePath("tasks"));
    // Both works are checked against one list of rows, which holds because their task tables were
    // found equal above.
    for (const char* work : {"long_vowel_small_character_1", "long_vowel_small_character_2"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, chooseRows->All());
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("long_vowel_small_character_3",
                                                      WorkLongVowelSmallCharacter1Master::LoadTableObject(write.Row().TablePath("tasks"))->All());
}

// Feeds SetTables one bad row at a time and compares the whole message, so the table, the task or
// sentence, and the reason must all be named.
TEST(LongVowelSmallCharacterWorks, ATaskOrSentenceWithoutARightAnswerIsRefusedNamingIt) {
    using Row = WorkLongVowelSmallCharacter1Master;
    using Pattern = WorkLongVowelSmallCharacter1PatternMaster;
    // The x marks the place of the deciding kana: this row reads ぞうが with its right form う and ぞおが
    // with its wrong form お.
    const Pattern good("ぞxが  あるく", "う", "お", "common_sprite/id4.png", "v.ogg");
    struct Case { std::vector<Row> rows; std::vector<Pattern> patterns; const char* message; };
    // Each case keeps a row that is in order beside the bad one where it can. In the first, task 1
    // asks う, which the good sentence answers, so the refusal must come from task 2, whose ょ is
    // the right form of no sentence. The others have an empty category, a sentence without an x,
    // and a right form equal to the wrong one.
    const Case cases[] = {
        {{Row(1, "う"), Row(2, "ょ")}, {good}, "the given task table task 2: no sentence is right with ょ"},
        {{Row(3, "")}, {good}, "the given task table task 3: no category"},
        {{Row(1, "う")}, {good, Pattern("ぞうが  あるく", "う", "お", "", "")}, "the given task table sentence \"ぞうが  あるく\": needs one \"x\""},
        {{Row(1, "う")}, {good, Pattern("ぞxが  あるく", "う", "う", "", "")},
         "the given task table sentence \"ぞxが  あるく\": the right and the wrong form must be two different kana"},
    };
    for (const Case& c : cases) {
        // A new object for each case, so tables from an earlier case cannot affect the next.
        Patterns patterns;
        try {
            patterns.SetTables(std::make_shared<const Patterns::Table>(c.rows), std::make_shared<const Patterns::PatternTable>(c.patterns));
            // Reached only when SetTables accepts the tables; the message then tells which refusal
            // did not come.
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Plays one known sentence through a miss and then the right answer, checking the markup before
// and after.
TEST(LongVowelSmallCharacterWorks, BothSentencesShowTheirKanaInRedAndOnlyTheRightOneAnswers) {
    KanaCoreBoard board;
    auto* work = board.Place<LongVowelSmallCharacter1Controller>("Work/LongVowelSmallCharacter1");
    const WorkLongVowelSmallCharacter1PatternMaster pattern("らxこが  うかぶ", "っ", "つ", "common_sprite/id70.png", "v.ogg");
    // The test's own tables go in before SetupAsync, so the expected texts can be written out; the
    // shipped row still supplies the title and voices.
    work->Patterns().SetTables(std::make_shared<const Patterns::Table>(std::vector<WorkLongVowelSmallCharacter1Master>{WorkLongVowelSmallCharacter1Master(1, "っ")}),
                               std::make_shared<const Patterns::PatternTable>(std::vector<WorkLongVowelSmallCharacter1PatternMaster>{pattern}));
    const TestSupport::ShippedWorkRow shipped("long_vowel_small_character_1_1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    ASSERT_EQ(work->TextButtons().size(), 2u);
    ClickableCharacterText* right = nullptr;
    ClickableCharacterText* wrong = nullptr;
    // The buttons are told apart by their text, so the test does not depend on which of them
    // stands first.
    for (ClickableCharacterText* button : work->TextButtons()) {
        const std::string text = button->Text()->text();
        // Only the deciding kana carries the red tag, and the two spaces of the row show as one.
        if (text == "ら" + ColorTagExtensionMethods::MarkAsRed("っ") + "こが うかぶ") right = button;
        if (text == "ら" + ColorTagExtensionMethods::MarkAsRed("つ") + "こが うかぶ") wrong = button;
    }
    // A null pointer here means that no button had the exact expected text, so the test stops
    // before tapping through it.
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);

    // The wrong button goes first because a miss leaves the task open, while the right tap
    // finishes it.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss, the task stays";
    board.TapNode(right->GetNode());
    // The count includes the earlier miss, so two answers means one more after the right tap.
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(right->Text()->text(), "らっこが うかぶ") << "the whole sentence in red, the inner tag gone";
}

}  // namespace
}  // namespace MyProject
