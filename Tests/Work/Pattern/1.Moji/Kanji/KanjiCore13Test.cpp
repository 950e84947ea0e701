// Kanji core 13 on its shipped template, handed task rows over words of the shipped kanji word table:
// the word with its red kanji, the reading buttons, and the child's taps through to the host's answer.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiChoiceCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore13/KanjiCore13Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore13::KanjiCore13Controller;

// Builds task rows in code, sets the core up on them and follows taps from the reading buttons to
// the host's answers. Rows made here carry task number 3, which the refusal messages must repeat.
// Board keeps the placed core, and its helpers read the buttons and word texts through it, so
// Place or Setup has to come first. The order of the readings is asked from the core through
// CorrectIndex and not assumed. Tap does not wait, so a test chooses between looking at the
// blocked time and running on with UntilFree or UntilAnswers.
WorkKanjiMissionMaster Row(std::vector<std::string> kanjis, std::vector<std::string> words, std::vector<std::string> wrongReadings) {
    return WorkKanjiMissionMaster(3, std::move(kanjis), std::move(words), std::move(wrongReadings), {});
}

// An empty part is found in any text, so a check that something is absent needs a part that is not
// empty.
bool Holds(const Platform::TextMesh* text, const std::string& part) { return text->text().find(part) != std::string::npos; }

struct Board : KanaCoreTest::KanaCoreBoard {
    // This Place hides the template of the same name in the base, hence the qualified call. It
    // returns the core so that the refusal test can start the setup without awaiting it.
    KanjiCore13Controller* Place() { return core = KanaCoreBoard::Place<KanjiCore13Controller>("Work/Common/KanjiCore13/KanjiCore13"); }
    void Setup(const WorkKanjiMissionMaster& row) {
        Place();
        Await(core->SetupAsync(SetupData(), row));
    }
    // The index counts the template's buttons, the hidden ones included. An index past the last
    // one throws instead of reading beyond the list.
    ClickableCharacterText* Button(int index) const { return core->m_rubyButtons.at(static_cast<size_t>(index)).Get(); }
    void Tap(int index) { TapNode(Button(index)->GetNode()); }
    const std::vector<Platform::TextMesh*>& Texts() const { return core->m_kanjiRubyWordText->Texts(); }
    // Gives 1 when the right reading is on button 0, and 0 otherwise. It needs at least two
    // readings on the screen: with the right one alone, index 1 is a hidden button.
    int WrongIndex() const { return core->CorrectIndex() == 0 ? 1 : 0; }

    KanjiCore13Controller* core = nullptr;
};

TEST(KanjiCore13, TheWordsFirstOccurrenceOfTheKanjiIsRedWithoutReadingsBesideItsReadingAndTheWrongOnes) {
    struct Case {
        const char* kanji;
        const char* word;
        int questionIndex;
        const char* reading;
    };
    // 日よう日 holds the kanji twice, which shows that the first place is taken: index 0 with its
    // reading にち. In 花火 and 右手 the kanji is the second piece, so the index is 1. The row also
    // lists 水, which is in none of the three words, so the core has to pick the kanji that the
    // word holds.
    for (const Case& c : {Case{"火", "花火", 1, "び"}, Case{"日", "日よう日", 0, "にち"}, Case{"手", "右手", 1, "て"}}) {
        SCOPED_TRACE(c.word);
        Board board;
        // The right reading among the wrong ones is never offered as a wrong one.
        const WorkKanjiMissionMaster row = Row({"水", c.kanji}, {c.word}, {"あ", c.reading, "い", "う"});
        board.Setup(row);
        ASSERT_EQ(board.core->Word(), KanjiWordMasterTable::FindByKanjiWord(c.word));
        EXPECT_EQ(board.core->QuestionIndex(), c.questionIndex);
        const auto& texts = board.Texts();
        // Texts and reading data are walked with one index below, so the test stops here if their
        // numbers differ.
        ASSERT_EQ(texts.size(), board.core->Word()->KanjiRubyDatas().size());
        const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
        for (size_t i = 0; i < texts.size(); ++i) {
            // Comparing two truth values checks both directions: the asked piece must be red, and
            // no other piece may be.
            EXPECT_EQ(texts[i]->color() == red, static_cast<int>(i) == c.questionIndex) << i;
            const std::string reading = board.core->Word()->KanjiRubyDatas()[i].Ruby().value_or("");
            // A piece may have no reading. Its empty string would count as held by the text and
            // fail the check, so such pieces are left out.
            if (!reading.empty()) {
                EXPECT_FALSE(Holds(texts[i], reading)) << "no reading above any piece: " << texts[i]->text();
            }
        }
        const auto& rubies = board.core->Rubies();
        // あ, い and う are the wrong readings left once the right one is taken from the row's four.
        // With the right one added that makes four, and the next check finds it there just once.
        ASSERT_EQ(rubies.size(), 4u);
        EXPECT_EQ(std::count(rubies.begin(), rubies.end(), std::string(c.reading)), 1);
        EXPECT_EQ(rubies.at(static_cast<size_t>(board.core->CorrectIndex())), c.reading);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(board.Button(i)->Text()->text(), rubies[static_cast<size_t>(i)]);
        for (int i = 4; i < 6; ++i) EXPECT_FALSE(board.Button(i)->GetNode()->ActiveSelf()) << "more buttons than readings stay hidden";
        const WorkTitle title = WorkKindTitle::Of("KanjiCore13");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

// At most the template's buttons less one wrong readings; with none but the right one, its button
// alone shows and answers.
TEST(KanjiCore13, AsManyWrongReadingsAsTheTemplateHasButtonsLessOneAndTheRightOneAlways) {
    struct Case {
        std::vector<std::string> wrongReadings;
        size_t shown;  // 0: every button
    };
    // The eight readings of the first case all differ from び, so they can fill the buttons beside
    // the right one. In the second case both entries are the right reading of 火 in 花火, so no wrong
    // one is left and a single button shows.
    for (const Case& c : {Case{{"あ", "い", "う", "え", "お", "か", "き", "く"}, 0}, Case{{"び", "び"}, 1}}) {
        SCOPED_TRACE(c.wrongReadings.size());
        Board board;
        board.Setup(Row({"火"}, {"花火"}, c.wrongReadings));
        // The full number is read from the template, so the first case holds for however many
        // buttons it has, as long as eight wrong readings are enough to fill them.
        const size_t shown = c.shown ? c.shown : board.core->m_rubyButtons.size();
        EXPECT_EQ(board.core->Rubies().size(), shown);
        for (size_t i = 0; i < board.core->m_rubyButtons.size(); ++i) EXPECT_EQ(board.Button(static_cast<int>(i))->GetNode()->ActiveSelf(), i < shown) << i;
        // Only the case with a single button is played on to its answer. There the right reading
        // can be on no button but the first.
        if (c.shown != 1) continue;
        EXPECT_EQ(board.Button(0)->Text()->text(), "び");
        board.Tap(0);
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    }
}

TEST(KanjiCore13, AWrongTapIsOneMissAndShowsNothingTheRightOneWritesTheReadingAboveTheRedKanjiAndAnswers) {
    Board board;
    // 花火 has two pieces: 花 with はな at index 0 and 火 with び at index 1. The checks on Texts below
    // rest on this order.
    board.Setup(Row({"火"}, {"花火"}, {"ひ", "か"}));
    const int wrong = board.WrongIndex();
    // The same wrong button is tapped twice, and both taps are misses: one false after the first,
    // two after the second. A wrong button is therefore not used up by its miss.
    for (int tap = 1; tap <= 2; ++tap) {
        board.Tap(wrong);
        // Without this wait the second tap could fall into a blocked time and be lost, and the
        // count of misses would be one short.
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(tap), false));
    }
    EXPECT_FALSE(Holds(board.Texts()[1], "び"));
    EXPECT_FALSE(board.Button(wrong)->Checkmark()->GetNode()->ActiveSelf());

    ClickableCharacterText* right = board.Button(board.core->CorrectIndex());
    // No wait follows this tap. The reading, the checkmark and the colour are checked while the
    // answer is still on its way.
    board.Tap(board.core->CorrectIndex());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(Holds(board.Texts()[1], "び")) << board.Texts()[1]->text();
    EXPECT_FALSE(Holds(board.Texts()[0], "はな")) << "only the red kanji gets its reading";
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_EQ(right->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    // The host still has the two earlier misses, so the right answer has not arrived yet. Had this
    // tap got through, a third false would stand here.
    board.Tap(wrong);
    EXPECT_EQ(board.host->answers.size(), 2u) << "a tap while the answer runs does nothing";
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(KanjiCore13, TappingThePictureReadsTheWordAndDoesNotAnswer) {
    Board board;
    board.Setup(Row({"火"}, {"花火"}, {"ひ"}));
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture"));
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    // Thirty more frames give an answer set off by the tap time to reach the host before its
    // absence is checked.
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore13, ARowTheScreenCannotBeBuiltFromFailsTheSetupNamingTaskAndWord) {
    struct Case {
        const char* fault;
        WorkKanjiMissionMaster row;
        const char* named;
    };
    // Each row is at fault in one way. The first has a kanji but no word, so the message can name
    // only the task. ひばな is not in the word table. 花火 is in the table but does not hold 水.
    const std::vector<Case> cases{
        {"no word", Row({"火"}, {}, {"ひ"}), "task 3"},
        {"a word without a row", Row({"火"}, {"ひばな"}, {"ひ"}), "ひばな"},
        {"a word without the kanji", Row({"水"}, {"花火"}, {"ひ"}), "花火"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Board board;
        KanjiChoiceCoreTest::ExpectRefused(board, board.Place()->SetupAsync(board.SetupData(), c.row), {"kanji core 13: task 3", c.named});
    }
}

}  // namespace
}  // namespace MyProject
