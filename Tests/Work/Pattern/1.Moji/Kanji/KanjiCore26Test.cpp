// Kanji core 26 on its shipped template: two words as rows of character buttons, one kanji swapped in
// one of them, taps made through the event system; and the core run as a work row of its kind, its task
// rows read and checked from small fixture tables.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore26::KanjiCore26Controller;

// Each test builds a Board, lets it place the shipped template and set the core up with two kanji
// and word pairs, then reads button texts or taps through the event system. The core draws at
// random which word carries the wrong kanji, so a test that depends on the place asks Setup for a
// target word. Answers gathered by the board's host show how a tap was judged, and setups that
// must fail are checked by the text of their refusal.
constexpr const char* kTemplate = "Work/Common/KanjiCore26/KanjiCore26";

struct Board : KanjiDragTest::Board {
    // Set up until the wrong kanji stands in word `target` (the core draws it at random).
    void Setup(std::vector<WorkKanjiMissionData> datas, int target) {
        // A round that draws the other word is dropped and a new core is placed, so the draw is
        // repeated on a fresh template and not on a used one. If both words are equally likely,
        // two rounds are enough on average and 64 misses in a row are out of reach in practice.
        for (int round = 0; round < 64; ++round) {
            core = Place<KanjiCore26Controller>(kTemplate);
            Await(core->SetupAsync(SetupData(), datas));
            if (core->TargetIndex() == target) return;
        }
        // This records the failure without ending the test, which goes on with the core of the
        // last round.
        ADD_FAILURE() << "word " << target << " never carried the wrong kanji";
    }
    // The text holds the reading beside the kanji, so callers search it for a piece and don't
    // compare it whole.
    const std::string& Text(int word, int character) const { return core->Buttons(word)[static_cast<size_t>(character)]->Texts().at(0)->text(); }
    void Tap(int word, int character) {
        TapNode(core->Buttons(word)[static_cast<size_t>(character)]->GetNode());
        // The host's answers are settled only when taps are free again, so a test may compare them
        // straight after this call.
        UntilFree();
    }

    // Points at the core placed last; null until Setup or the test itself assigns it.
    KanjiCore26Controller* core = nullptr;
};

std::vector<WorkKanjiMissionData> Pairs(const char* kanji0, const char* word0, const char* kanji1, const char* word1) {
    return {WorkKanjiMissionData(kanji0, word0), WorkKanjiMissionData(kanji1, word1)};
}

TEST(KanjiCore26, TheWrongKanjiIsTheOtherWordsKanjiUnderTheReadingOfTheOneItReplaces) {
    for (int target : {0, 1}) {
        SCOPED_TRACE(target);
        Board board;
        board.Setup(Pairs("火", "火山", "花", "花火"), target);
        // 火山 reads 火 as か, 花火 reads 花 as はな.
        ASSERT_EQ(board.core->Buttons(0).size(), 2u);
        ASSERT_EQ(board.core->Buttons(1).size(), 2u);
        // Index 0 in both words: 火 leads 火山 and 花 leads 花火, so button 0 is the one that can be
        // swapped in either word.
        EXPECT_EQ(board.core->TargetKanjiIndex(0), 0);
        EXPECT_EQ(board.core->TargetKanjiIndex(1), 0);
        const std::string swapped = board.Text(target, 0);
        // With target 0, 火山 shows 花 under か; with target 1, 花火 shows 火 under はな. The kanji comes
        // from the other word, the reading stays with the place.
        EXPECT_NE(swapped.find(target == 0 ? "花" : "火"), std::string::npos) << swapped;
        EXPECT_NE(swapped.find(target == 0 ? "か" : "はな"), std::string::npos) << swapped;
        const std::string kept = board.Text(1 - target, 0);
        EXPECT_NE(kept.find(target == 0 ? "花" : "火"), std::string::npos) << "the other word keeps its own kanji: " << kept;
        EXPECT_NE(board.Text(0, 1).find("山"), std::string::npos);
        // The second 火 of 花火 is also the other word's kanji, yet it must stay as it is whichever
        // word is the target.
        EXPECT_NE(board.Text(1, 1).find("火"), std::string::npos);
        const WorkTitle title = WorkKindTitle::Of("KanjiCore26");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiCore26, OnlyTheSwappedKanjiIsRightTheSameKanjiInTheOtherWordIsAMissAndKanaDoNotAnswer) {
    struct Case {
        int word;
        int character;
        std::vector<bool> answers;  // what the host was told once taps are free again
    };
    // The wrong kanji stands in 日の出 (word 1): 月 under the reading ひ.
    for (const Case& c : {Case{1, 0, {true}}, Case{0, 0, {false}}, Case{0, 1, {false}}, Case{1, 2, {false}}, Case{1, 1, {}}}) {
        SCOPED_TRACE(std::to_string(c.word) + ":" + std::to_string(c.character));
        Board board;
        // Word 1 now reads 月の出 and word 0 still 月見. The same 月 is therefore right at 1:0 and a
        // miss at 0:0, 見 and 出 are misses too, and の gives no answer at all.
        board.Setup(Pairs("月", "月見", "日", "日の出"), 1);
        board.Tap(c.word, c.character);
        EXPECT_EQ(board.host->answers, c.answers);
        if (c.word == 1 && c.character == 1) {
            EXPECT_FALSE(TapBlocker::IsBlock()) << "a kana button starts nothing";
        }
    }
}

TEST(KanjiCore26, ARightTapShowsTheRightKanjiInRedReadsBothWordsAndAnswersOnce) {
    Board board;
    board.Setup(Pairs("月", "月見", "日", "日の出"), 1);
    // TapNode is used here and not Tap, because Tap would run on until taps are free and the
    // states in between could not be seen.
    board.TapNode(board.core->Buttons(1)[0]->GetNode());
    const Platform::TextMesh* text = board.core->Buttons(1)[0]->Texts().at(0);
    EXPECT_EQ(text->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    // The colour is checked right after the tap, the text only after 1.2 s, by when 日 must have
    // taken the place of 月 in the same text mesh.
    board.engine.Step(DragTest::FramesOf(1.2f));
    EXPECT_NE(text->text().find("日"), std::string::npos) << text->text();
    EXPECT_EQ(text->text().find("月"), std::string::npos) << "the wrong kanji is gone";
    board.ExpectReadThenAnsweredOnce();
}

TEST(KanjiCore26, PairsThatCannotShowAWrongKanjiFailTheSetupNamingTheCore) {
    struct Case {
        std::vector<WorkKanjiMissionData> datas;
        const char* named;
    };
    // In turn: one pair where two are needed, two words asking the same kanji, a word spelled in
    // kana that the word table lacks, and 右手, which does not hold the kanji 花 asked of it.
    for (const Case& c : {Case{{WorkKanjiMissionData("火", "火山")}, "1 words, not two"}, Case{Pairs("火", "火山", "火", "花火"), "the same kanji 火 twice"},
                          Case{Pairs("火", "火山", "花", "はなび"), "はなび has no row"}, Case{Pairs("火", "火山", "花", "右手"), "右手"}}) {
        SCOPED_TRACE(c.named);
        Board board;
        auto* core = board.Place<KanjiCore26Controller>(kTemplate);
        board.ExpectRefused(core->SetupAsync(board.SetupData(), c.datas), {"kanji core 26", c.named});
    }
}

TEST(KanjiCore26, AsAWorkRowItShowsItsTaskRowsTwoWordsAndRefusesATableAskingOneKanjiTwice) {
    {
        Board board;
        board.core = board.Place<KanjiCore26Controller>(kTemplate);
        board.SetupAsRow(board.core, "KanjiCore26", "KanjiCore26", "Master/kanji_core_26_test_tasks", 1).GetResult();
        EXPECT_EQ(board.core->Buttons(0).size(), 2u);
        // Which word carries the wrong kanji is left to chance here, so only the second characters
        // are checked; the swap touches the first ones.
        EXPECT_NE(board.Text(0, 1).find("山"), std::string::npos) << "word 0 is the row's first, 火山";
        EXPECT_NE(board.Text(1, 1).find("火"), std::string::npos) << "word 1 is the row's second, 花火";
    }
    Board board;
    board.core = board.Place<KanjiCore26Controller>(kTemplate);
    // Task 1 is the one asked for, but the refusal names task 2: the whole table is checked, not
    // just the row about to be shown.
    board.ExpectTableRefused(board.SetupAsRow(board.core, "KanjiCore26", "KanjiCore26", "Master/kanji_core_26_test_same_tasks", 1),
                             {"kanji_core_26_test_same_tasks: task 2: the same kanji 火 twice"});
}

}  // namespace
}  // namespace MyProject
