// The voiced-mark works on their shipped templates: the buttons of the marked kana (ranges, titles by
// case, misses and the one answer), the gap and line screens' pairs and pictures, and the rows refused
// at load.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect1/DakutenHandakutenSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect2/DakutenHandakutenSelect2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect3/DakutenHandakutenSelect3Controller.h"

namespace MyProject {
namespace {

using DakutenHandakutenSelect1::DakutenHandakutenSelect1Controller;
using DakutenHandakutenSelect2::DakutenHandakutenSelect2Controller;
using DakutenHandakutenSelect3::DakutenHandakutenSelect3Controller;
using KanaCoreTest::KanaCoreBoard;

// A shipped row's kind with other parameters, as a row file would give them, and its own tables.
struct OwnRow {
    // The kind and the tables come from the shipped row and only the parameters are replaced. A
    // test therefore has to give every parameter its work reads, or at least those read before the
    // point it checks.
    OwnRow(const std::string& patternId, std::map<std::string, WorkParamValue, std::less<>> params)
        : shipped(patternId),
          row(patternId, shipped.Row().Name(), &shipped.Row().Kind(), std::move(params), shipped.Row().Tables(), {}, "test"),
          tables(row) {}
    // The data receives pointers to this object's own members, so the OwnRow has to stay alive
    // until the setup is done with them.
    WorkMixPatternSetupData Attach(WorkMixPatternSetupData data) {
        data.SetRow(&row, &tables);
        return data;
    }
    // Members are built in the order of declaration: row reads from shipped, and tables is built
    // from row. Another order would use members that do not exist yet.
    TestSupport::ShippedWorkRow shipped;
    WorkRow row;
    WorkRowTables tables;
};

// Fills in the work id by hand, for setups that have to look up the tasks which the missions of
// that work play.
WorkMixPatternSetupData OfWork(const KanaCoreBoard& board, const char* workId, int taskId) {
    return WorkMixPatternSetupData(board.host.get(), WorkId(workId), MissionNumber(1), taskId, 1, false, true);
}

std::vector<std::string> Texts(const std::vector<ClickableCharacterText*>& buttons) {
    std::vector<std::string> out;
    for (auto* button : buttons) out.push_back(button->Text()->text());
    return out;
}

// Repeats the random draw for four kana and checks every screen against the row's ranges, then
// checks that each count within the ranges really occurs.
TEST(DakutenHandakutenSelect1, ButtonsHoldTheNumberedKanaAndItsPlainKanaWithinTheRowsRangesUnderTheTitleOfTheirCase) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("dakuten_handakuten_select_1_1");
    const WorkRow& row = shipped.Row();
    // Each mark of each script: が, ぱ, ガ, ポ.
    for (int taskId : {1, 21, 26, 50}) {
        const DakutenHandakutenMaster& kana = DakutenHandakutenMasterTable::FindByNumber(taskId);
        std::set<int> markedCounts, totals;
        // Both ends of the range count: a minimum of 1 and a maximum of 2 give 2 - 1 + 1 = 2
        // kinds.
        const size_t markedKinds = static_cast<size_t>(row.Int("max_marked") - row.Int("min_marked") + 1);
        const size_t totalKinds = static_cast<size_t>(row.Int("max_buttons") - row.Int("min_buttons") + 1);
        // Draws are random: at least 24, then on until every count has come (a miss after 400 is a fault).
        for (int draw = 0; draw < 400 && (draw < 24 || markedCounts.size() < markedKinds || totals.size() < totalKinds); ++draw) {
            auto* work = board.Place<DakutenHandakutenSelect1Controller>("Work/DakutenHandakutenSelect1");
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            const std::vector<std::string> texts = Texts(work->CharacterButtons());
            const int marked = static_cast<int>(std::count(texts.begin(), texts.end(), kana.Character()));
            const int plain = static_cast<int>(std::count(texts.begin(), texts.end(), kana.OriginalCharacter()));
            // The two counts add up to the number of buttons only if no third kana is on the
            // screen.
            ASSERT_EQ(marked + plain, static_cast<int>(texts.size())) << "task " << taskId << ": only the two kana";
            EXPECT_GE(static_cast<int>(texts.size()), row.Int("min_buttons"));
            EXPECT_LE(static_cast<int>(texts.size()), row.Int("max_buttons"));
            EXPECT_GE(marked, row.Int("min_marked"));
            EXPECT_LE(marked, row.Int("max_marked"));
            // The case follows from the marked buttons counted on this screen, because the title
            // has to fit the draw and not just the task.
            const std::string titleCase = DakutenHandakutenSelect1Controller::TitleCase(kana.IsHandakuten(), kana.IsKatakana(), marked);
            EXPECT_EQ(board.host->title.text, shipped.Title({}, titleCase).text) << titleCase;
            EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}, titleCase).voices) << titleCase;
            markedCounts.insert(marked);
            totals.insert(static_cast<int>(texts.size()));
        }
        // If the loop gave up after 400 draws with a count still missing, the set is too small and
        // the test fails here.
        EXPECT_EQ(markedCounts.size(), markedKinds) << "task " << taskId;
        EXPECT_EQ(totals.size(), totalKinds) << "task " << taskId;
    }
    // The wording of two right buttons says "all"; that of one does not.
    for (const char* mark : {"voiced_", "semi_voiced_"})
        for (const char* script : {"hiragana", "katakana"}) {
            const std::string base = std::string(mark) + script;
            EXPECT_NE(shipped.Title({}, base + "_all").text, shipped.Title({}, base + "_one").text) << base;
            EXPECT_NE(shipped.Title({}, base + "_all").voices, shipped.Title({}, base + "_one").voices) << base;
        }
    // The loop above takes its expected case from TitleCase itself, so two of its results are
    // pinned here as plain strings.
    EXPECT_EQ(DakutenHandakutenSelect1Controller::TitleCase(true, true, 2), "semi_voiced_katakana_all");
    EXPECT_EQ(DakutenHandakutenSelect1Controller::TitleCase(false, false, 1), "voiced_hiragana_one");
}

TEST(DakutenHandakutenSelect1, EachWrongTapIsOneMissWithoutABlockAndOnlyTheLastMarkedButtonAnswersOnce) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("dakuten_handakuten_select_1_1");
    // Draw until two buttons carry the mark, so a found one can be tapped again before the last.
    DakutenHandakutenSelect1Controller* work = nullptr;
    // The number of marked buttons is random, so the work is placed anew until ぐ, the kana of task
    // 3, stands on two buttons. After 60 draws without luck the assertion below stops the test.
    for (int draw = 0; draw < 60; ++draw) {
        work = board.Place<DakutenHandakutenSelect1Controller>("Work/DakutenHandakutenSelect1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(3))));
        const auto& texts = work->Texts();
        if (std::count(texts.begin(), texts.end(), "ぐ") == 2) break;
    }
    const std::vector<std::string> texts = work->Texts();
    ASSERT_EQ(std::count(texts.begin(), texts.end(), "ぐ"), 2);
    std::vector<size_t> marked;
    size_t plain = 0;
    // Sorts the indexes: those of ぐ go into marked, while plain keeps the last other one. The cast
    // to void gives both branches the same type, as push_back returns nothing.
    for (size_t i = 0; i < texts.size(); ++i) (texts[i] == "ぐ" ? marked.push_back(i) : void(plain = i));
    auto tap = [&](size_t i) { board.TapNode(work->CharacterButtons()[i]->GetNode()); };

    // The same wrong button is tapped twice on purpose: the second tap has to count as a miss of
    // its own.
    tap(plain);
    tap(plain);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "one miss per wrong tap";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a wrong tap blocks nothing";
    // Tapping a found button again must be neither a miss nor the second find. The exact list of
    // answers at the end would show an extra miss, the check after the steps an early right
    // answer.
    tap(marked[0]);
    tap(marked[0]);
    // Time passes before the check, so an answer that arrives with a delay would be seen as well.
    board.engine.Step(90);
    EXPECT_EQ(board.Answers(true), 0) << "one marked button is still to find";
    tap(marked[1]);
    // The right answer comes some steps after the tap, so the test waits for the third answer and
    // then for the tap block to end.
    ASSERT_TRUE(board.UntilAnswers(3));
    ASSERT_TRUE(board.UntilFree());
    // More steps after the block is gone would bring a second report to light, and the comparison
    // of the whole list would then fail.
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(DakutenHandakutenSelect1, RangesThatLeaveNoPlainButtonOrAreEmptyAreRefusedNamingTheRow) {
    KanaCoreBoard board;
    struct Case { int minButtons, maxButtons, minMarked, maxMarked; const char* message; };
    // 5 to 4 buttons and 2 to 1 marked ones are ranges with no number in them. In the last case
    // both ranges are valid alone, but 3 buttons with 3 marked could be drawn together, which
    // leaves no wrong button to tap.
    for (const Case& c : {Case{5, 4, 1, 2, "dakuten_handakuten_select_1_1: an empty range"},
                          Case{4, 6, 2, 1, "dakuten_handakuten_select_1_1: an empty range"},
                          Case{3, 6, 1, 3, "dakuten_handakuten_select_1_1: as many marked buttons as buttons leave no plain one"}}) {
        OwnRow own("dakuten_handakuten_select_1_1",
                   {{"min_buttons", c.minButtons}, {"max_buttons", c.maxButtons}, {"min_marked", c.minMarked}, {"max_marked", c.maxMarked}});
        auto* work = board.Place<DakutenHandakutenSelect1Controller>("Work/DakutenHandakutenSelect1");
        auto setup = work->SetupAsync(own.Attach(board.SetupData(1)));
        // Runs the setup to its end first; the refusal is then thrown by GetResult inside the try
        // block, where its message can be compared.
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Reads the name back from the slots of the screen, with the blank slot marking the answer, and
// compares the place, the length and the cards with the table's pair of kana.
TEST(DakutenHandakutenSelect2, TheGapHoldsTheMarkedOrThePlainKanaAtItsFirstPlaceInANameOfTheScriptAndTheOtherIsTheWrongCard) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("dakuten_handakuten_select_2_1");
    const int maxName = shipped.Row().Int("max_name_length");
    // づ and ぢ, whose names the catalogue has only a few of, and a voiced and a half-voiced katakana.
    for (int taskId : {12, 13, 1, 26, 46}) {
        const DakutenHandakutenMaster& kana = DakutenHandakutenMasterTable::FindByNumber(taskId);
        std::set<std::string> answers;
        for (int draw = 0; draw < 16; ++draw) {
            auto* work = board.Place<DakutenHandakutenSelect2Controller>("Work/DakutenHandakutenSelect2");
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            std::vector<std::string> name;
            // Stays -1 if no slot shows its blank. The assertion after the loop catches that
            // before the value is used as an index.
            int blank = -1;
            for (auto* slot : work->m_coreController->Slots()) {
                // The size before the push is the index of the current slot.
                if (slot->GetNode()->Find("Blank")->ActiveSelf()) blank = static_cast<int>(name.size());
                name.push_back(slot->CharacterText()->text());
            }
            ASSERT_GE(blank, 0) << "task " << taskId;
            // The blank slot's text still holds the hidden kana, which is how the test learns the
            // answer without playing.
            const std::string answer = name[static_cast<size_t>(blank)];
            EXPECT_TRUE(answer == kana.Character() || answer == kana.OriginalCharacter()) << answer;
            // find stops at the first match, so a gap at a later repeat fails: in ここのつ a gap for こ
            // would have to be at 0 and not at 1.
            EXPECT_EQ(std::find(name.begin(), name.end(), answer) - name.begin(), blank) << "the answer's first place";
            EXPECT_LE(static_cast<int>(name.size()), maxName);
            std::set<std::string> cards;
            for (auto* card : work->m_coreController->Cards()) cards.insert(card->CharacterText()->text());
            // As sets, the texts are compared without regard to the order in which the cards lie.
            EXPECT_EQ(cards, (std::set<std::string>{kana.Character(), kana.OriginalCharacter()})) << "task " << taskId;
            answers.insert(answer);
        }
        // Over 16 draws both the marked and the plain kana must have been the answer at least
        // once.
        EXPECT_EQ(answers.size(), 2u) << "task " << taskId << ": the answer is either kana of the pair";
    }
}

// Covers two refusals at setup: a length limit that leaves a kana without a picture, and a task
// number beyond the table.
TEST(DakutenHandakutenSelect2, ATaskTheMissionsPlayWithoutANumberedKanaOrAPictureForItIsRefusedNamingTheTask) {
    KanaCoreBoard board;
    {
        // Names of two kana at most: が has none.
        OwnRow own("dakuten_handakuten_select_2_1", {{"max_name_length", 2}});
        auto* work = board.Place<DakutenHandakutenSelect2Controller>("Work/DakutenHandakutenSelect2");
        try {
            // The real work id is given here because the refusal concerns a task that the missions
            // of this work play.
            board.Await(work->SetupAsync(own.Attach(OfWork(board, "dakuten_handakuten_select_2", 1))));
            ADD_FAILURE() << "refused";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "dakuten_handakuten_select_2_1: task 1: no picture of at most 2 kana holds が");
        }
    }
    {
        const TestSupport::ShippedWorkRow shipped("dakuten_handakuten_select_2_1");
        auto* work = board.Place<DakutenHandakutenSelect2Controller>("Work/DakutenHandakutenSelect2");
        try {
            // 51 is the first number past the table's end, so it tests the upper edge of 1 to 50.
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(51))));
            ADD_FAILURE() << "refused";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "dakuten_handakuten_select_2_1: task 51 numbers no voiced kana (1 to 50)");
        }
    }
}

// Checks the replacement alone on fixed words first, then every task of the shipped table on the
// real screen.
TEST(DakutenHandakutenSelect3, TheWrongWordIsTheNameWithTheAnswersFirstOccurrenceSwappedForTheOtherKana) {
    struct Case { const char* name; const char* kana; const char* replacement; const char* expected; };
    // ここのつ holds こ twice and only the first is swapped, giving ごこのつ. いぬ does not hold が at all and
    // comes back unchanged.
    for (const Case& c : {Case{"ぶどう", "ぶ", "ふ", "ふどう"}, Case{"はなぢ", "ぢ", "ち", "はなち"}, Case{"ここのつ", "こ", "ご", "ごこのつ"},
                          Case{"パンダ", "ダ", "タ", "パンタ"}, Case{"いぬ", "が", "か", "いぬ"}})
        EXPECT_EQ(DakutenHandakutenSelect3Controller::ReplaceFirst(c.name, c.kana, c.replacement), c.expected) << c.name;

    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("dakuten_handakuten_select_3_1");
    const auto reviews = WorkDakutenHandakutenHiraganaReviewMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    // Goes through the table's own rows and not a range of numbers, so a row added later is tested
    // too.
    for (const WorkDakutenHandakutenHiraganaReviewMaster& review : *reviews) {
        auto* work = board.Place<DakutenHandakutenSelect3Controller>("Work/DakutenHandakutenSelect3");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(review.TaskId()))));
        std::vector<std::string> words;
        for (const char* panel : {"Core/TextPanel1/Body/Text", "Core/TextPanel2/Body/Text"})
            words.push_back(board.task->Find(panel)->GetComponent<Platform::TextMesh>()->text());
        // Exactly one match means that the other panel shows a different word, and it leaves open
        // which of the two panels is right.
        ASSERT_EQ(std::count(words.begin(), words.end(), work->CorrectText()), 1) << "task " << review.TaskId();
        const std::vector<std::string> right = MasterText::Characters(work->CorrectText());
        // Split into kana and not bytes, so that the index found below is a place in the word.
        const std::vector<std::string> wrong = MasterText::Characters(words[0] == work->CorrectText() ? words[1] : words[0]);
        // Equal lengths are needed before the loop, which uses one index for both words.
        ASSERT_EQ(right.size(), wrong.size());
        std::vector<size_t> differ;
        for (size_t i = 0; i < right.size(); ++i)
            if (right[i] != wrong[i]) differ.push_back(i);
        ASSERT_EQ(differ.size(), 1u) << work->CorrectText() << " / " << words[0] << " " << words[1];
        const size_t at = differ[0];
        // Looks for the differing kana in the right word: if it also stood further to the front,
        // the swap would have hit a later occurrence.
        EXPECT_EQ(std::find(right.begin(), right.end(), right[at]) - right.begin(), static_cast<long>(at)) << "the first occurrence";
        // The two kana at that place are a marked kana of the row and its plain kana.
        const DakutenHandakutenMaster* voiced = DakutenHandakutenMasterTable::FindByCharacter(right[at]);
        // The table is searched by the marked kana, so a plain one is not found. If the right word
        // holds the plain kana, as in ふ against ぶ, the marked one has to be in the wrong word.
        if (!voiced) voiced = DakutenHandakutenMasterTable::FindByCharacter(wrong[at]);
        ASSERT_NE(voiced, nullptr) << right[at] << wrong[at];
        EXPECT_NE(review.Characters().find(voiced->Character()), std::string::npos) << "task " << review.TaskId();
        // Comparing sets accepts the pair either way round, since the right word may hold the
        // marked or the plain kana.
        EXPECT_EQ(std::set<std::string>({right[at], wrong[at]}), std::set<std::string>({voiced->Character(), voiced->OriginalCharacter()}));
    }
}

TEST(DakutenHandakutenSelect3, AReviewRowWithoutKanaWithAKanaOutsideTheTableOrWithoutAPictureIsRefusedNamingItsTask) {
    struct Case { const char* characters; int maxName; const char* message; };
    // The first two cases allow names of 6 kana, so length cannot be the reason for the refusal.
    // In がか the first kana is accepted and the message names か, the one that fails.
    for (const Case& c : {Case{"", 6, "the given task table task 1: no kana"}, Case{"がか", 6, "the given task table task 1: か is no voiced or half-voiced kana"},
                          Case{"ぢ", 2, "the given task table task 1: no picture of at most 2 kana holds ぢ"}}) {
        // The table is built in memory and checked directly, without a screen; the name passed
        // along with it becomes the start of the message.
        const DakutenHandakutenPictures::ReviewTable table(
            std::vector<WorkDakutenHandakutenHiraganaReviewMaster>{WorkDakutenHandakutenHiraganaReviewMaster(1, c.characters)});
        try {
            DakutenHandakutenPictures::ValidateReview(table, "the given task table", c.maxName);
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The shipped rows against the rules of the works: ten missions of five, kana of the table only,
// pictures for every kana a task may ask, and no ヂ or ヅ where a name must hold the kana.
TEST(DakutenHandakutenWorksContent, EveryShippedTaskCanBeAskedAndNoWordTaskAsksDiOrDuInKatakana) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow select3("dakuten_handakuten_select_3_1");
    const std::string path = select3.Row().TablePath("tasks");
    const auto reviews = WorkDakutenHandakutenHiraganaReviewMaster::LoadTableObject(path);
    // Uses the limit from the shipped row, so lowering that parameter can make this check fail
    // although the table has not changed.
    EXPECT_NO_THROW(DakutenHandakutenPictures::ValidateReview(*reviews, path, select3.Row().Int("max_name_length")));
    for (const WorkDakutenHandakutenHiraganaReviewMaster& review : *reviews)
        for (const char* never : {"ヂ", "ヅ"}) EXPECT_EQ(review.Characters().find(never), std::string::npos) << "task " << review.TaskId();
    for (const char* work : {"dakuten_handakuten_select_3", "dakuten_handakuten_draw_1"})
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, reviews->All());

    // The works whose task id numbers the table: every task of the missions can be drawn.
    std::vector<WorkDakutenHandakutenHiraganaReviewMaster> numbered;
    // Works without a task table use the task id as the number of a kana. One row is made for each
    // number from 1 to 50, so the same mission check can be used for them.
    for (int n = 1; n <= 50; ++n) numbered.emplace_back(n, DakutenHandakutenMasterTable::FindByNumber(n).Character());
    for (const char* work : {"dakuten_handakuten_select_1", "dakuten_handakuten_trace_1", "dakuten_handakuten_trace_sample_1",
                             "dakuten_handakuten_draw_sample_1"})
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, numbered);
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("dakuten_handakuten_select_2", numbered);
    // The missions hold only task ids, so each one is looked up in the kana table to see which
    // kana it really asks.
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
        if (mission.WorkId() == "dakuten_handakuten_select_2") {
            const std::string& kana = DakutenHandakutenMasterTable::FindByNumber(mission.TaskId()).Character();
            EXPECT_TRUE(kana != "ヂ" && kana != "ヅ") << "mission " << mission.MissionNumber() << " asks " << kana;
        }
    const TestSupport::ShippedWorkRow select2("dakuten_handakuten_select_2_1");
    auto* work = board.Place<DakutenHandakutenSelect2Controller>("Work/DakutenHandakutenSelect2");
    // Setting up task 1 with the real work id is enough here, because the setup also refuses when
    // another task of the missions has no picture.
    EXPECT_NO_THROW(board.Await(work->SetupAsync(select2.Attach(OfWork(board, "dakuten_handakuten_select_2", 1)))))
        << "every played task has pictures for both kana";
}

}  // namespace
}  // namespace MyProject
