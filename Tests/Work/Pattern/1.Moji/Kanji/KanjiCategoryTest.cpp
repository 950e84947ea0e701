// The kanji category works: the task rows' load checks, and each work's draw, title and taps on its template.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory1/KanjiCategory1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory2/KanjiCategory2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory3/KanjiCategory3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory4/KanjiCategory4Controller.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"

namespace MyProject {
namespace {

using Kanji::KanjiCategory::KanjiCategory1::KanjiCategory1Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// Only the task table is replaced by a fixture. The patterns stay on the shipped table, so the
// numbers in the expected faults below depend on that data and change with it.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiCategory1",
    "tables": {"tasks": "Master/category_fixture", "patterns": "Master/work_kanji_category_1_pattern"},
    "title": {"text": "t", "voices": []}}]})";

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The category the shown title names, the title checked against the row's title of it; null (a
// failure) when the title names none.
const WorkKanjiCategory1PatternMaster* TitledCategory(const TestSupport::ShippedWorkRow& row, const WorkMixPatternSetupData& data,
                                                      const KanaCoreTest::KanaCoreBoard& board) {
    // Takes the first category whose name occurs in the shown title, then fills the row's title
    // with that category's name and voice. Both the whole text and the voice list must match, so a
    // title with the right name but another category's voice still fails.
    for (const auto& c : data.Tables().Get<WorkKanjiCategory1PatternMaster>("patterns").All()) {
        if (board.host->title.text.find(c.CategoryName()) == std::string::npos) continue;
        const auto title = row.Title({{"category", c.CategoryName(), c.VoiceFileName()}});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        return &c;
    }
    // ADD_FAILURE does not stop the test, so callers assert on the returned pointer before they
    // use it.
    ADD_FAILURE() << "no category in " << board.host->title.text;
    return nullptr;
}

// Category 2 of the shipped categories has 5 kanji and 14 others.
TEST(KanjiCategory1, ATaskRowThatCouldShowNoRightKanjiOrTooFewWrongOnesIsRejectedAtLoadNamingTableTaskAndFault) {
    struct Case {
        const char* row;
        const char* fault;  // empty: the row holds up
    };
    // In each row "b" is the button count, "c" the allowed right counts and "d" the categories.
    // Counts [5, 9] pass because 5 still fits a category of 5 kanji, while [6, 7] and [0] leave no
    // usable count. One missing category refuses the row even beside a good one, as in [2, 99]. In
    // the last case 16 buttons less 1 right kanji need 15 wrong ones, one more than the 14 there
    // are.
    const std::vector<Case> cases{
        {R"({"a": 1, "b": 6, "c": [2, 3], "d": [2]})", ""},
        {R"({"a": 1, "b": 6, "c": [5, 9], "d": [2]})", ""},
        {R"({"a": 1, "b": 6, "c": [6, 7], "d": [2]})", "category 2 has 5 kanji: no right count from 1 up to it"},
        {R"({"a": 1, "b": 6, "c": [0], "d": [2]})", "category 2 has 5 kanji: no right count from 1 up to it"},
        {R"({"a": 1, "b": 6, "c": [], "d": [2]})", "category 2 has 5 kanji: no right count from 1 up to it"},
        {R"({"a": 1, "b": 6, "c": [2, 3], "d": [2, 99]})", "category 99 is missing"},
        {R"({"a": 1, "b": 6, "c": [2], "d": []})", "no category"},
        {R"({"a": 1, "b": 16, "c": [1], "d": [2]})", "category 2 has 14 other kanji for 15 wrong buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The case's row is wrapped in brackets because a master table is a JSON array. Each case
        // gets a fixture and board of its own, so a refused set-up leaves nothing behind for the
        // next case.
        KanjiRowFixture fixture({"moji_kanji_category.json"}, kRows, {{"Master/category_fixture", std::string("[") + c.row + "]"}});
        RowBoard board(fixture, "t");
        auto* work = board.Place<KanjiCategory1Controller>(fixture.Row("t").Kind().templatePath);
        ASSERT_NE(work, nullptr);
        // The set-up is kept as a task instead of being awaited, because a refusal is an expected
        // outcome here. It is first run to its end, and only then is the result compared with the
        // fault, an empty fault meaning that the row must be taken.
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/category_fixture", c.fault);
    }
}

// The test does not fix which category a task shows. It reads the category back from the title and
// holds the buttons against that, so title and buttons are also checked for agreeing with each
// other.
TEST(KanjiCategory1, TheButtonsHoldTheDrawnCountOfTheCategorysKanjiAndTheTitleNamesIt) {
    TestSupport::ShippedWorkRow row("kanji_category_1_1");
    for (int taskId : {1, 5, 9}) {
        SCOPED_TRACE(taskId);
        KanaCoreTest::KanaCoreBoard board;
        auto* work = board.Place<KanjiCategory1Controller>(row.Row().Kind().templatePath);
        const WorkMixPatternSetupData data = row.Attach(board.SetupData(taskId));
        board.Await(work->SetupAsync(data));
        const WorkKanjiCategory1Master& taskRow =
            *IHasTaskIdMasterExtensionMethods::FindByTaskId(data.Tables().Get<WorkKanjiCategory1Master>("tasks").All(), data);
        const auto& buttons = work->Buttons();
        ASSERT_EQ(static_cast<int>(buttons.size()), taskRow.ChoiceCount());
        const WorkKanjiCategory1PatternMaster* category = TitledCategory(row, data, board);
        ASSERT_NE(category, nullptr);
        int rights = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const std::string kanji = buttons[i]->Text()->text();
            // The flag has to equal membership in both directions: a category kanji flagged wrong
            // fails just as an outsider flagged right does.
            EXPECT_EQ(Contains(category->Kanjis(), kanji), work->Rights()[i]) << kanji;
            // Not being in the category is not enough for a wrong button. Its kanji must also come
            // from the category's own list of incorrect ones, which catches a kanji that stands in
            // neither list.
            if (!work->Rights()[i]) {
                EXPECT_TRUE(Contains(category->IncorrectKanjis(), kanji)) << kanji;
            }
            rights += work->Rights()[i];
        }
        // The flags were summed as 0 or 1, and the sum may be any of the row's counts. With counts
        // {2, 3}, two or three right buttons pass and four fail.
        EXPECT_TRUE(std::find(taskRow.CorrectCounts().begin(), taskRow.CorrectCounts().end(), rights) != taskRow.CorrectCounts().end())
            << rights << " right";
    }
}

TEST(KanjiCategory1, AWrongTapIsOneMissAndTheTaskIsAnsweredOnlyOnceEveryRightKanjiIsFoundEvenWhenOneIsTappedTwice) {
    TestSupport::ShippedWorkRow row("kanji_category_1_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiCategory1Controller>(row.Row().Kind().templatePath);
    board.Await(work->SetupAsync(row.Attach(board.SetupData(5))));
    std::vector<Platform::Node*> rights, wrongs;
    // The conditional yields a reference to one of the two vectors, so push_back adds to the
    // chosen one and button order is kept within each.
    for (size_t i = 0; i < work->Buttons().size(); ++i) (work->Rights()[i] ? rights : wrongs).push_back(work->Buttons()[i]->GetNode());
    // Two right kanji are the least this test can work with. With a single one, the first tap on
    // it would already complete the task, and the checks on the second tap and on the unfinished
    // state would have nothing to show.
    ASSERT_GE(rights.size(), 2u);
    ASSERT_FALSE(wrongs.empty());

    board.TapNode(wrongs.front());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    for (int twice = 0; twice < 2; ++twice) {
        board.TapNode(rights.front());
        ASSERT_TRUE(board.UntilFree());
    }
    // With three right kanji, two taps on the first must leave two remaining, not one.
    EXPECT_EQ(work->Remaining().size(), rights.size() - 1) << "a right kanji counts once";
    // Taps the right kanji between the first and the last. With four of them i takes the values 1
    // and 2 and index 3 is left over; with two the loop does not run at all.
    for (size_t i = 1; i + 1 < rights.size(); ++i) {
        board.TapNode(rights[i]);
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "not answered while one is left";
    board.TapNode(rights.back());
    // Waits for two answers because the earlier miss already stands in the list as the first.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

// The kanji of works 1 and 2 are the answers: they stand at full size as soon as the screen is built,
// with no pop-in before the child may tap them.
template <class Work>
void ExpectButtonsStandOnceBuilt(const char* rowId) {
    SCOPED_TRACE(rowId);
    TestSupport::ShippedWorkRow row(rowId);
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<Work>(row.Row().Kind().templatePath);
    const WorkMixPatternSetupData data = row.Attach(board.SetupData(1));
    // The task is finished first and its result fetched afterwards. GetResult throws if the set-up
    // failed, so a broken set-up is reported as such and not as a wrong button scale.
    Platform::Task<> setup = work->SetupAsync(data);
    ASSERT_TRUE(board.Finish(setup));
    setup.GetResult();
    // Just two steps pass before the scale is read, which leaves a growing animation little time
    // to reach 1 unnoticed. Raising this number would weaken the check.
    board.engine.Step(2);
    // An empty button list would let the loop below pass without checking anything.
    ASSERT_FALSE(work->Buttons().empty());
    for (const ClickableCharacterText* button : work->Buttons()) EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 1.0f) << button->Text()->text();
}
TEST(KanjiCategory, TheKanjiToTapStandAtFullSizeOnceTheScreenIsBuilt) {
    ExpectButtonsStandOnceBuilt<KanjiCategory1Controller>("kanji_category_1_1");
    ExpectButtonsStandOnceBuilt<Kanji::KanjiCategory::KanjiCategory2::KanjiCategory2Controller>("kanji_category_2_1");
}

// A category of three kanji and two others.
constexpr const char* kSmallCategory =
    R"([{"a": 1, "b": "かずの  かんじ", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "山川", "f": []}])";

// Both tables point to names that the caller's fixture has to supply, and the row id is "t", which
// the tests look up. The arguments are pasted into the JSON unescaped, so they must not contain
// quotes or backslashes.
std::string WorkRows(const char* kind, const char* patterns) {
    return std::string(R"({"rows": [{"id": "t", "name": "T", "kind": ")") + kind + R"(",
        "tables": {"tasks": "Master/category_fixture", "patterns": ")" + patterns + R"("}, "title": {"text": "t", "voices": []}}]})";
}

TEST(KanjiCategory2, ATaskRowWithNoOddKanjiOrOneButtonIsRejectedAtLoadNamingTableTaskAndFault) {
    struct Case {
        const char* row;
        const char* patterns;
        const char* fault;  // empty: the row holds up
    };
    // The empty "c" is accepted in the first case, so this work needs no right counts. In the
    // third case the only other kanji, 二, is itself one of 一二三, which leaves nothing to serve as
    // the odd one. The fourth has an odd kanji but is refused for a category character without a
    // voice.
    const std::vector<Case> cases{
        {R"({"a": 1, "b": 6, "c": [], "d": [1]})", kSmallCategory, ""},
        {R"({"a": 1, "b": 1, "c": [], "d": [1]})", kSmallCategory, "category 1 is shown on 1 button"},
        {R"({"a": 1, "b": 6, "c": [], "d": [1]})", R"([{"a": 1, "b": "x", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "二", "f": []}])",
         "category 1 has no other kanji"},
        {R"({"a": 1, "b": 6, "c": [], "d": [1]})", R"([{"a": 1, "b": "x", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二ゞ", "e": "山", "f": []}])",
         "category 1: no voice for ゞ"},
    };
    for (const Case& c : cases) {
        // Three of the cases share the same task row and differ only in their patterns, so the
        // trace needs both to tell which one failed.
        SCOPED_TRACE(std::string(c.row) + " " + c.patterns);
        KanjiRowFixture fixture({"moji_kanji_category.json"}, WorkRows("KanjiCategory2", "Master/category_patterns_fixture"),
                                {{"Master/category_fixture", std::string("[") + c.row + "]"}, {"Master/category_patterns_fixture", c.patterns}});
        RowBoard board(fixture, "t");
        auto* work = board.Place<Kanji::KanjiCategory::KanjiCategory2::KanjiCategory2Controller>(fixture.Row("t").Kind().templatePath);
        ASSERT_NE(work, nullptr);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/category_fixture", c.fault);
    }
}

TEST(KanjiCategory2, ASmallCategoryShowsAllItsKanjiAndTheOddOneWhichAloneAnswersAfterAMiss) {
    KanjiRowFixture fixture({"moji_kanji_category.json"}, WorkRows("KanjiCategory2", "Master/category_patterns_fixture"),
                            {{"Master/category_fixture", R"([{"a": 1, "b": 6, "c": [], "d": [1]}])"}, {"Master/category_patterns_fixture", kSmallCategory}});
    RowBoard board(fixture, "t");
    auto* work = board.Place<Kanji::KanjiCategory::KanjiCategory2::KanjiCategory2Controller>(fixture.Row("t").Kind().templatePath);
    board.Await(work->SetupAsync(board.Data(1)));
    ASSERT_EQ(work->Buttons().size(), 4u) << "three of the category and the odd one, whatever the task's six";
    std::vector<std::string> shown;
    // Each turn of the loop overwrites one of these two, so they end on the last button of their
    // kind. The later check for exactly one right flag makes `odd` unambiguous.
    Platform::Node* odd = nullptr;
    Platform::Node* other = nullptr;
    for (size_t i = 0; i < work->Buttons().size(); ++i) {
        shown.push_back(work->Buttons()[i]->Text()->text());
        (work->Rights()[i] ? odd : other) = work->Buttons()[i]->GetNode();
        // The flag means the reverse of what it means in work 1: here it marks the kanji outside
        // the category. Either 山 or 川 may be the one shown, so both are accepted.
        EXPECT_EQ(work->Rights()[i], shown.back() == "山" || shown.back() == "川") << shown.back();
    }
    for (const char* kanji : {"一", "二", "三"}) EXPECT_TRUE(Contains(shown, kanji)) << kanji;
    ASSERT_EQ(std::count(work->Rights().begin(), work->Rights().end(), true), 1);

    board.TapNode(other);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.TapNode(odd);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(KanjiCategory2, TheShippedTitleNamesTheCategoryDrawn) {
    TestSupport::ShippedWorkRow row("kanji_category_2_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<Kanji::KanjiCategory::KanjiCategory2::KanjiCategory2Controller>(row.Row().Kind().templatePath);
    const WorkMixPatternSetupData data = row.Attach(board.SetupData(2));
    board.Await(work->SetupAsync(data));
    const WorkKanjiCategory1PatternMaster* category = TitledCategory(row, data, board);
    ASSERT_NE(category, nullptr);
    // A kanji of the titled category must not be flagged right, as the answer in this work is the
    // outsider.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        EXPECT_EQ(Contains(category->Kanjis(), work->Buttons()[i]->Text()->text()), !work->Rights()[i]);
}

using Kanji::KanjiCategory::KanjiCategory3::KanjiCategory3Controller;
using Kanji::KanjiCategory::KanjiCategory4::KanjiCategory4Controller;

// Category 1 of three kanji beside category 2 of two; the work shows them against each other.
constexpr const char* kTwoCategories =
    R"([{"a": 1, "b": "かずの  かんじ", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "山川", "f": [2]},
        {"a": 2, "b": "しぜんの  かんじ", "c": "work_header_2/1112_work_header_2.ogg", "d": "山川", "e": "一二", "f": [1]}])";

TEST(KanjiCategory3, ACategoryWithoutAnotherToNameBesideItIsRejectedAtLoadNamingTableTaskAndFault) {
    struct Case {
        const char* patterns;
        const char* fault;  // empty: the row holds up
    };
    // The "f" list holds the ids of the categories that may stand beside this one. In the accepted
    // table category 1 names 2, which exists under another name. An empty list, the unknown id 9
    // and the category's own id 1 are each refused with a message of their own.
    const std::vector<Case> cases{
        {kTwoCategories, ""},
        {R"([{"a": 1, "b": "x", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "山", "f": []}])", "category 1 has no other category"},
        {R"([{"a": 1, "b": "x", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "山", "f": [9]}])",
         "category 1 names other category 9, which is missing"},
        {R"([{"a": 1, "b": "x", "c": "work_header_2/1110_work_header_2.ogg", "d": "一二三", "e": "山", "f": [1]}])",
         "category 1 names other category 1, which has its own name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        KanjiRowFixture fixture({"moji_kanji_category.json"}, WorkRows("KanjiCategory3", "Master/category_patterns_fixture"),
                                {{"Master/category_fixture", R"([{"a": 1, "b": 6, "c": [], "d": [1]}])"}, {"Master/category_patterns_fixture", c.patterns}});
        RowBoard board(fixture, "t");
        auto setup = board.Place<KanjiCategory3Controller>(fixture.Row("t").Kind().templatePath)->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/category_fixture", c.fault);
    }
}

TEST(KanjiCategory3, EveryKanjiOfASmallCategoryIsShownAndTheTwoNamesComeInEitherOrder) {
    KanjiRowFixture fixture({"moji_kanji_category.json"}, WorkRows("KanjiCategory3", "Master/category_patterns_fixture"),
                            {{"Master/category_fixture", R"([{"a": 1, "b": 6, "c": [], "d": [1]}])"}, {"Master/category_patterns_fixture", kTwoCategories}});
    std::set<std::string> firstNames;
    // Every run builds a new board, and both orders must turn up within the 16. If the two orders
    // are equally likely, all runs agreeing by chance happens about once in 32768 times, so
    // lowering the count makes false failures more frequent.
    for (int run = 0; run < 16; ++run) {
        RowBoard board(fixture, "t");
        auto* work = board.Place<KanjiCategory3Controller>(fixture.Row("t").Kind().templatePath);
        board.Await(work->SetupAsync(board.Data(1)));
        // A multiset keeps repeats, so 一 shown twice fails the comparison, where a plain set would
        // hide it.
        std::multiset<std::string> shown;
        for (const ClickableCharacterText* button : work->KanjiButtons()) shown.insert(button->Text()->text());
        EXPECT_EQ(shown, (std::multiset<std::string>{"一", "二", "三"})) << "as many as the category has, whatever the task's six";
        ASSERT_EQ(work->NameButtons().size(), 2u);
        // The task row lists category 1 alone, so the right category is the same in every run and
        // only the order of the names varies.
        EXPECT_EQ(work->Right()->PatternId(), 1);
        std::set<std::string> names;
        for (size_t i = 0; i < 2; ++i) {
            names.insert(work->NameButtons()[i]->Text()->text());
            // Name buttons and categories run in parallel. The next test relies on this when it
            // finds the button to tap from the index of the right category.
            EXPECT_EQ(work->NameButtons()[i]->Text()->text(), work->Categories()[i]->CategoryName());
        }
        EXPECT_EQ(names, (std::set<std::string>{"かずの  かんじ", "しぜんの  かんじ"}));
        firstNames.insert(work->NameButtons()[0]->Text()->text());
    }
    EXPECT_EQ(firstNames.size(), 2u) << "the right name stands first or second";
}

TEST(KanjiCategory3, AKanjiOnlySpeaksTheWrongNameIsOneMissAndTheRightOneAnswers) {
    TestSupport::ShippedWorkRow row("kanji_category_3_1");
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiCategory3Controller>(row.Row().Kind().templatePath);
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    // The title is built without any filled-in category, unlike in works 1 and 2, where the title
    // names it.
    const auto title = row.Title({});
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    // The count is taken before the tap because set-up may already have raised it; only the rise
    // afterwards matters.
    const int stops = board.host->stops;
    board.TapNode(work->KanjiButtons().front()->GetNode());
    board.engine.Step(10);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_TRUE(board.host->answers.empty()) << "a kanji is no answer";
    EXPECT_GT(board.host->stops, stops) << "it is read";
    // Compares category pointers to find the right index. With two names, 1 - right is the other
    // one: 0 becomes 1 and 1 becomes 0.
    const size_t right = work->Categories()[0] == work->Right() ? 0 : 1;
    board.TapNode(work->NameButtons()[1 - right]->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.TapNode(work->NameButtons()[right]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(KanjiCategory4, FiveKanjiOneOfTheNamedCategoryWhoseWritingAloneAnswersAndTurnsItRed) {
    TestSupport::ShippedWorkRow row("kanji_category_4_1");
    KanjiWriteTest::KanjiWriteBoard board;
    auto* work = board.Place<KanjiCategory4Controller>(row.Row().Kind().templatePath);
    const WorkMixPatternSetupData data = row.Attach(board.SetupData(2));
    board.Await(work->SetupAsync(data));
    const WorkKanjiCategory1PatternMaster* category = TitledCategory(row, data, board);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(work->Buttons().size(), 5u) << "five whatever the task's buttons";
    // Counts the shown kanji that belong to the titled category. A second one would be an equally
    // valid answer, so the count must come to exactly 1.
    int ofCategory = 0;
    std::string other;
    for (size_t i = 0; i < 5; ++i) {
        const std::string kanji = work->Buttons()[i]->Text()->text();
        EXPECT_EQ(kanji, work->Kanjis()[i]);
        ofCategory += Contains(category->Kanjis(), kanji);
        // Ends on the last shown kanji that is not the answer, so the wrong attempt below writes a
        // kanji the child can really see on the board.
        if (kanji != work->RightKanji()) other = kanji;
    }
    EXPECT_EQ(ofCategory, 1);
    EXPECT_TRUE(Contains(category->Kanjis(), work->RightKanji()));

    // A wrong writing asks for another try and records no answer, whereas a wrong tap in the other
    // works adds a false. That is why the answer list must still be empty here, and why a single
    // right answer is expected at the end.
    board.Write(other);
    ASSERT_TRUE(board.UntilRetry()) << "another kanji shown is one more try";
    EXPECT_TRUE(board.host->answers.empty());
    board.Write(work->RightKanji());
    const ClickableCharacterText* right = nullptr;
    for (const ClickableCharacterText* button : work->Buttons())
        if (button->Text()->text() == work->RightKanji()) right = button;
    // The red colour is waited for, within the limit given, as it need not be there as soon as the
    // writing ends. The answer is checked after it.
    ASSERT_TRUE(board.engine.RunUntil([&] { return KanjiCircleTest::IsRed(right->Text()); }, 600));
    board.ExpectAnsweredRightOnce();
}

}  // namespace
}  // namespace MyProject
