// The fill-hiragana work on its shipped template: the choices for each button count, the pictures it
// may show, what it hands its core, the rows refused at load and the shipped rows against their rules.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/FillHiragana/FillHiraganaController.h"

namespace MyProject {
namespace {

using FillHiragana::FillHiraganaController;
using KanaCoreTest::KanaCoreBoard;

// Exercises FillHiraganaController at three levels: its static Choices, Candidates and Validate
// are called directly, a placed work is set up on a board, and the shipped task table is loaded
// and validated. OneTask builds a table of one row with task id 1, which goes either to
// SetMasterTable ahead of SetupAsync or straight to Validate. The name length and button limits
// come from the shipped template row, except in the refusal test, which passes its own.
std::shared_ptr<const FillHiraganaController::Table> OneTask(std::vector<int> counts, const char* kana) {
    return std::make_shared<const FillHiraganaController::Table>(
        std::vector<WorkCharacterFillHiragana1Master>{WorkCharacterFillHiragana1Master(1, std::move(counts), kana)});
}

TEST(FillHiragana, TheChoicesAreTheKanaAndOtherPlainHiraganaOnceEachUpToEveryOne) {
    const std::vector<std::string>& plain = HiraganaUtils::Hiraganas();
    struct Case { int count; size_t expected; };
    // A count of 0 still gives the asked kana, so the result never drops below one choice. 60
    // stops at 46, where the distinct plain hiragana run out.
    for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{4, 4}, Case{46, 46}, Case{60, 46}}) {
        const std::vector<std::string> choices = FillHiraganaController::Choices("ぬ", c.count);
        EXPECT_EQ(choices.size(), c.expected) << c.count;
        EXPECT_EQ(std::count(choices.begin(), choices.end(), "ぬ"), 1) << c.count;
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size()) << c.count << ": no kana twice";
        for (const std::string& kana : choices) EXPECT_NE(std::find(plain.begin(), plain.end(), kana), plain.end()) << kana << " is plain";
    }
}

TEST(FillHiragana, ThePicturesHaveShortNamesWithoutTheLongMarkThatHoldTheKanaAndTheCoreGetsTheRowsCount) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("fill_hiragana_1_1");
    const int maxName = shipped.Row().Int("max_name_length");
    for (const char* kana : {"あ", "う", "き", "ん"})
        for (const CommonSpriteMaster* picture : FillHiraganaController::Candidates(kana, maxName)) {
            // The length is counted in kana; size() would count bytes, and a kana takes three in
            // UTF-8.
            EXPECT_LE(MasterText::Length(picture->Name()), maxName) << picture->Name();
            EXPECT_EQ(picture->Name().find("ー"), std::string::npos) << picture->Name();
            EXPECT_NE(picture->Name().find(kana), std::string::npos) << picture->Name();
            EXPECT_TRUE(WorkMojiExcludeCommonSpriteIds::IsUse(*picture)) << picture->CommonSpriteId();
        }
    // ちーず holds ち but has the long mark; it is never a choice.
    for (const CommonSpriteMaster* picture : FillHiraganaController::Candidates("ち", maxName)) EXPECT_NE(picture->Name(), "ちーず");

    std::set<size_t> counts;
    // Kana and count are drawn anew at each setup. With even odds, twelve draws would leave one of
    // the two counts out in 2 of 4096 runs.
    for (int draw = 0; draw < 12; ++draw) {
        auto* work = board.Place<FillHiraganaController>("Work/FillHiragana");
        // The table has to be in place before SetupAsync, so that the draw is made from this one
        // row and not from the shipped tasks.
        work->SetMasterTable(OneTask({1, 3}, "かさ"));
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        EXPECT_TRUE(work->Kana() == "か" || work->Kana() == "さ") << work->Kana();
        std::vector<std::string> texts;
        for (auto* button : work->m_coreController->CharacterButtons()) texts.push_back(button->Text()->text());
        // Exactly one button may carry the answer, also when the row's count is 1 and it is the
        // only button.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), work->Kana()), 1);
        counts.insert(texts.size());
    }
    // Equality asks for two things: both counts were drawn, and no number between or beyond them,
    // such as 2, ever appeared.
    EXPECT_EQ(counts, (std::set<size_t>{1, 3}));
}

TEST(FillHiragana, ARowWithoutCountsOrKanaOrWithAKanaNoShortNameHoldsIsRefusedNamingItsTask) {
    struct Case { std::vector<int> counts; const char* kana; const char* message; };
    // 0 and 5 lie just outside the range of 1 to 4. In {3, 0} and あが the first entry is good, so
    // the check has to go through the whole row and not stop at its start.
    for (const Case& c : {Case{{}, "あ", "the given task table task 1: no button count"}, Case{{3, 0}, "あ", "the given task table task 1: a button count of 0 (the row holds 1 to 4)"},
                          Case{{5}, "あ", "the given task table task 1: a button count of 5 (the row holds 1 to 4)"},
                          Case{{3}, "", "the given task table task 1: no kana"},
                          Case{{3}, "あが", "the given task table task 1: が is no plain hiragana"},
                          Case{{3}, "を", "the given task table task 1: no name of at most 5 kana holds を"}}) {
        try {
            // The 5 is the longest name and the 4 the most buttons; both numbers return in the
            // expected messages.
            FillHiraganaController::Validate(*OneTask(c.counts, c.kana), "the given task table", 5, 4);
            // Reached only when Validate returned without throwing.
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(FillHiraganaContent, EveryShippedRowCanBeAskedWithoutWoInTenMissionsOfFive) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("fill_hiragana_1_1");
    const std::string path = shipped.Row().TablePath("tasks");
    const auto rows = WorkCharacterFillHiragana1Master::LoadTableObject(path);
    // The table is held to the limits of its own template row, so a change to either one is
    // checked against the other.
    EXPECT_NO_THROW(FillHiraganaController::Validate(*rows, path, shipped.Row().Int("max_name_length"), shipped.Row().Int("max_buttons")));
    // Hiraganas() is one string of kana here, so a single substring search covers the whole row.
    for (const WorkCharacterFillHiragana1Master& row : *rows) EXPECT_EQ(row.Hiraganas().find("を"), std::string::npos) << "task " << row.TaskId();
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("fill_hiragana_1", rows->All());
}

}  // namespace
}  // namespace MyProject
