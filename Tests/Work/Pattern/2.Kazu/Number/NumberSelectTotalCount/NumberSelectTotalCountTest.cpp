// The total-count screens: their shared rules (choices, row checks, the connect screen's counts), their
// shipped tables, and the addition and how-many-more screens headless at 960 x 540. Frames go to
// $MYPROJECT_WORK_SHOTS.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectTotalFinders.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Master/Generated/Scripts/Runtime/WorkNumberSelectTotalCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/NumberSelectTotalCount1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/NumberSelectTotalCount2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/NumberSelectTotalCount3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/NumberSelectTotalCount4Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberSelectTotalCount;
using NumberSelectTotalCount1::NumberSelectTotalCount1Controller;
using NumberSelectTotalCount2::NumberSelectTotalCount2Controller;
using NumberSelectTotalCount3::NumberSelectTotalCount3Controller;
using NumberSelectTotalCount4::NumberSelectTotalCount4Controller;

// Used both to compare without regard to order and to find repeats, by comparing sizes.
std::set<int> AsSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

// (answer, lowest, highest, distance, others) -> the choices every draw gives, or the pool two are drawn from.
TEST(NumberSelectTotalCountRules, TheChoicesAreTheAnswerAndNeighboursInRange) {
    // size is the number of choices expected in a draw, while pool holds the numbers they may come
    // from. When the pool is larger than size, the draws may differ from each other.
    struct Case {
        int answer, lowest, highest, distance, others;
        std::set<int> pool;
        size_t size;
    };
    const Case cases[] = {
        {11, 1, 9, 2, 2, {9, 11}, 2},        // joining: 10, 12 and 13 are no numerals of the row
        {10, 1, 9, 2, 2, {8, 9, 10}, 3},     // joining: 8 and 9
        {2, 1, 10, 2, 2, {1, 2, 3, 4}, 3},   // addition: total 2 offers two of 1, 3 and 4
        {11, 1, 10, 2, 2, {9, 10, 11}, 3},   // addition: total 11 offers 9 and 10
        {1, 1, 9, 1, 1, {1, 2}, 2},          // how many more: answer 1 gives 1 and 2
        {9, 1, 9, 1, 1, {8, 9}, 2},          // how many more: answer 9 gives 8 and 9
    };
    // The choices are drawn at random, so each case is repeated and every draw must keep the
    // rules.
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> choices = Choices(c.answer, c.lowest, c.highest, c.distance, c.others);
            SCOPED_TRACE("answer " + std::to_string(c.answer));
            EXPECT_EQ(choices.size(), c.size);
            EXPECT_EQ(AsSet(choices).size(), choices.size()) << "a choice twice";
            // The answer must be among the choices exactly once, even where it lies above the
            // highest number, as 11 does with a highest of 9.
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.answer), 1);
            for (int n : choices) EXPECT_TRUE(c.pool.count(n)) << n;
        }
    }
}

// Starts from rows that pass, changes one thing at a time and expects the message for that one
// fault.
TEST(NumberSelectTotalCountRules, RowsThatCannotChangeThePairOrMissATaskAreRefused) {
    // The rows below pick from these lists by index: 4 is the total 9, 5 the left counts 1 to 3,
    // and 0 to 2 serve the broken rows.
    std::vector<std::vector<int>> lists{{2}, {1}, {3}, {1, 2}, {9}, {1, 2, 3}};
    std::vector<PairRow> rows;
    for (int id = 1; id <= 50; ++id) rows.push_back({id, lists[4], lists[5]});  // 9 from a left count of 1 to 3
    // rows is captured by reference, so each later check sees the changes made in between. largest
    // is captured by value because it is a parameter of the outer lambda.
    const auto check = [&](int largest) { return [&rows, largest] { CheckPairRows("Master/t", rows, largest); }; };
    // nullptr stands for no refusal. The pairs are 1 + 8, 2 + 7 and 3 + 6, each with addends up to
    // 9.
    TestSupport::ExpectRefusal(check(9), nullptr);
    // With addends to 6 only 3 + 6 is left: the second task could show nothing but it again.
    TestSupport::ExpectRefusal(check(6), "Master/t: task 1 admits 1 addition pairs with addends 1 to 6, fewer than two");
    rows[0] = {1, lists[0], lists[1]};  // 1 + 1 only
    TestSupport::ExpectRefusal(check(9), "Master/t: task 1 admits 1 addition pairs with addends 1 to 9, fewer than two");
    // A left count of 3 with a total of 2 would need a right count of -1, so no pair remains.
    rows[0] = {1, lists[0], lists[2]};  // a left count above the total
    TestSupport::ExpectRefusal(check(9), "Master/t: task 1 admits 0 addition pairs with addends 1 to 9, fewer than two");
    // The first row is put right again before the last is removed, so the missing task id is the
    // only thing left to refuse.
    rows[0] = {1, lists[4], lists[5]};
    rows.pop_back();
    TestSupport::ExpectRefusal(check(9), "Master/t: no row for task id 50");
}

// Every pair the connect screen can meet: exactly one shown left panel and one shown right panel make
// the total, the left one holding the pair's left count; the lower left panel shows only when asked.
TEST(NumberSelectTotalCountRules, TheConnectScreenShowsExactlyOnePairThatMakesTheTotal) {
    for (int left = 1; left <= 6; ++left) {
        // Both addends go up to 6 but the total stops at 11, so 6 + 6 is left out: 35 pairs, each
        // tried with and without the second left panel.
        for (int correct = 1; correct <= 6 && left + correct <= 11; ++correct) {
            for (bool isVisible : {false, true}) {
                // ChooseCounts draws the other counts at random, so each combination is tried
                // eight times.
                for (int draw = 0; draw < 8; ++draw) {
                    const int total = left + correct;
                    // Entries 0 and 1 are the left panels, 2 and 3 the right ones, and a count of
                    // 0 means that the panel is not shown.
                    const std::vector<int> counts = NumberSelectTotalCount2Controller::ChooseCounts(left, correct, total, isVisible);
                    SCOPED_TRACE(std::to_string(left) + " + " + std::to_string(correct) + (isVisible ? " with the second left" : ""));
                    ASSERT_EQ(counts.size(), 4u);
                    int pairs = 0;
                    // All six pairings of the four panels are counted, including two on the same
                    // side, so two left or two right panels must not make the total either. Hidden
                    // panels are passed over: otherwise a 0 beside a panel holding the total would
                    // count as a pair.
                    for (size_t i = 0; i < 4; ++i)
                        for (size_t j = i + 1; j < 4; ++j) pairs += counts[i] > 0 && counts[j] > 0 && counts[i] + counts[j] == total ? 1 : 0;
                    EXPECT_EQ(pairs, 1);
                    // The hint has to find the pair from the counts and the total alone. It must
                    // give the left panel first and the right one second, with the very counts
                    // that were asked for.
                    const auto hint = NumberSelectTotalCount2Controller::HintPair(counts, total);
                    ASSERT_TRUE(hint);
                    EXPECT_LT(hint->first, 2u);
                    EXPECT_GE(hint->second, 2u);
                    EXPECT_EQ(counts[hint->first], left);
                    EXPECT_EQ(counts[hint->second], correct);
                    if (!isVisible) {
                        EXPECT_EQ(counts[1], 0);
                    }
                    for (int c : counts) EXPECT_LE(c, 6);
                }
            }
        }
    }
    // 6 + 4: the wrong right-hand count can only be 5, and no second left count avoids 5 + 5.
    const std::vector<int> counts = NumberSelectTotalCount2Controller::ChooseCounts(6, 4, 10, true);
    // Although the second left panel is asked for, one left entry stays 0: dropping that panel is
    // preferred to showing a second pair that makes 10.
    EXPECT_EQ(std::count(counts.begin(), counts.begin() + 2, 0), 1);
    EXPECT_EQ(AsSet({counts[2], counts[3]}), (std::set<int>{4, 5}));
}

// path is given without its ending, relative to the resource root, and is also handed to
// ParseTable beside the text. Row is the generated master class, whose own parser reads the file.
template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

// The voices of names that have neither a recording nor a text to speak.
std::vector<std::string> SilentVoices(const std::vector<std::string>& names) {
    // A voice counts as present if the table lists it or a recording exists. The table is keyed by
    // the name without its ending, the recordings are files with it: common/054_common.ogg is
    // looked up as common/054_common.
    const std::filesystem::path root(Platform::Resources::DefaultRoot());
    std::ifstream in(root / "Voice/voice_table.json", std::ios::binary);
    const nlohmann::json table = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // The set removes repeats, as the same voice is asked for by many rows, and sorts the names
    // for a steady failure message.
    std::set<std::string> silent;
    for (const std::string& name : names) {
        const std::string stem = name.substr(0, name.rfind(".ogg"));
        if (!table.at("voices").contains(stem) && !std::filesystem::is_regular_file(root / "Audio/Voice" / name)) silent.insert(name);
    }
    return {silent.begin(), silent.end()};
}

// The tables name their second column differently, so the accessor comes in as a pointer to a
// member function. This brings all four row types into the one shape CheckPairRows takes.
template <class Row, class Lefts>
std::vector<PairRow> Pairs(const std::vector<Row>& rows, Lefts lefts) {
    std::vector<PairRow> out;
    for (const Row& row : rows) out.push_back({row.TaskId(), row.TotalCounts(), (row.*lefts)()});
    return out;
}

// Every shipped row of the four works passes its screen's check, and every total a row admits has the
// voice its title speaks: the number for the connect screen, the piece counter for how many more.
TEST(NumberSelectTotalCountContent, TheFourWorksShipFiftyPlayableTasksAndNoSilentTarget) {
    // Declared first, so that the engine exists before a table is loaded and outlives all that
    // follows.
    Platform::Engine engine;
    const auto path = [](const char* work) { return TestSupport::ShippedWorkRow(work).Row().TablePath("tasks"); };
    const auto join = ShippedTable<WorkNumberSelectTotalCount1Master>(path("number_select_total_count_1"));
    const auto connect = ShippedTable<WorkNumberSelectTotalCount2Master>(path("number_select_total_count_2"));
    const auto more = ShippedTable<WorkNumberSelectTotalCount3Master>(path("number_select_total_count_3"));
    const auto addition = ShippedTable<WorkNumberAdditionMaster>(path("number_select_total_count_4"));
    for (size_t size : {join.size(), connect.size(), more.size(), addition.size()}) EXPECT_EQ(size, 50u);
    // The last argument is the largest addend the check allows, and it differs between the
    // screens: 8 for joining, 6 for connecting, 9 for the other two.
    EXPECT_NO_THROW(CheckPairRows("join", Pairs(join, &WorkNumberSelectTotalCount1Master::LeftCounts), 8));
    EXPECT_NO_THROW(CheckPairRows("connect", Pairs(connect, &WorkNumberSelectTotalCount2Master::CorrectCounts), 6));
    EXPECT_NO_THROW(CheckPairRows("more", Pairs(more, &WorkNumberSelectTotalCount3Master::InvisibleCounts), 9));
    EXPECT_NO_THROW(CheckPairRows("addition", Pairs(addition, &WorkNumberAdditionMaster::FirstCounts), 9));
    // Voices are collected for each total a row admits, not for one drawn total, so a silent one
    // cannot hide behind a lucky draw.
    std::vector<std::string> voices;
    for (const auto& row : connect)
        for (int total : row.TotalCounts()) voices.push_back(VoiceUtils::GetVoiceFileName(total));
    for (const auto& row : more)
        for (int total : row.TotalCounts()) voices.push_back(VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(total));
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // names that are missing.
    EXPECT_EQ(SilentVoices(voices), std::vector<std::string>{});
    EXPECT_EQ(VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(11), "common/054_common.ogg");
}

// Adds to the shared screen fixture what these four screens need: opening a shipped task, reading
// a text or a number by node path, and waiting until a drag has played out.
class TotalCountShot : public AdditionCoreTest::CoreShot {
protected:
    template <class Controller>
    Controller* SetUpTask(const char* workId, const char* templatePath, int taskId) {
        // The last argument is the place of the task within its group of five: task 41 gives 1 and
        // task 45 gives 5.
        return SetUpShippedTask<Controller>(workId, templatePath, taskId, (taskId - 1) % 5 + 1);
    }
    // path must name an existing node that carries a text itself; the lookup is not checked, so a
    // wrong path stops the test here.
    std::string Text(const std::string& path) { return board->root->Find(path)->GetComponent<Platform::TextBase>()->text(); }
    int Number(const std::string& path) { return NumberSelectTotalFinders::NumberIn(board->root->Find(path)); }
    // The short run comes first, so that a tap block raised in answer to the release is already up
    // when the wait begins. Waiting at once could end before the block had started.
    void Settle() {
        board->Seconds(0.4f);
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    }
};

// A wrong total is a miss and leaves the question; the right one shows the total in its place and, after
// the formula and the count, answers.
TEST_F(TotalCountShot, TheAdditionKeepsItsQuestionUntilTheRightTotal) {
    // Task 41 is one whose totals lie from 9 to 11, which the range checks below confirm.
    SetUpTask<NumberSelectTotalCount4Controller>("number_select_total_count_4", "Work/Common/NumberSelectTotalCount/NumberSelectTotalCount4", 41);
    AdditionCoreTest::Board& b = *board;
    // The total is worked out from the two numbers on the screen, since the pair itself is drawn
    // at random.
    const int total = Number("First") + Number("Second");
    EXPECT_GE(total, 9);
    EXPECT_LE(total, 11);
    EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"work_header/192_work_header.ogg"}));
    // Before an answer, the pictures shown under the root are the two addends together, so their
    // number equals the total.
    EXPECT_EQ(AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(b.root).size(), static_cast<size_t>(total));
    Write("NumberSelectTotalCount4.png");
    NumberButton* right = AdditionCoreTest::ButtonShowing(b.root->Find("Buttons"), total);
    ASSERT_NE(right, nullptr);
    // The loop keeps the last button that is not the right one; which wrong total is tapped makes
    // no difference.
    NumberButton* wrong = nullptr;
    for (NumberButton* button : AdditionCoreTest::Shown<NumberButton>(b.root->Find("Buttons")))
        if (button != right) wrong = button;
    ASSERT_NE(wrong, nullptr);
    b.Tap(wrong->GetNode());
    // Checked directly after the tap: a miss is reported without waiting for an animation.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_TRUE(b.root->Find("Question")->ActiveSelf()) << "the question stays after a wrong total";
    b.Tap(right->GetNode());
    // The right answer is reported only after the formula and the counting, so the test runs the
    // engine until it arrives and fails if the limit is reached first.
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 3'000));
    EXPECT_FALSE(b.root->Find("Question")->ActiveSelf());
    EXPECT_EQ(Text("Total"), std::to_string(total));
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("Gathered")), AdditionCoreTest::OneTo(total)) << "the gathered pictures are counted 1 to the total";
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    Write("NumberSelectTotalCount4Right.png");
}

// Task 36 asks 10: the label and the title show 10 and the title speaks its piece counter. A group let go
// off the drop place costs nothing; the wrong group on it is a miss, the right one answers.
TEST_F(TotalCountShot, HowManyMoreSpeaksTheTargetsCounterAndJudgesOnlyDrops) {
    // The task is fixed so that the target is known to be 10, which lets the label, the title and
    // the voice be compared with literal values.
    SetUpTask<NumberSelectTotalCount3Controller>("number_select_total_count_3", "Work/Common/NumberSelectTotalCount/NumberSelectTotalCount3", 36);
    AdditionCoreTest::Board& b = *board;
    ASSERT_EQ(Number("Target"), 10);
    EXPECT_EQ(Text("Target"), "10<voffset=0.1875em><size=50%> に してね</size></voffset>");
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 4u);
    // The title opens with the picture its first voice names, by the catalogue's hiragana name.
    const CommonSpriteMaster* picture = nullptr;
    // The picture is random, so its row is found through the voice the title really uses. That
    // also ties the written name to the spoken one.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.VoiceFileName() == b.host.title.voiceFileNames[0]) picture = &row;
    ASSERT_NE(picture, nullptr) << b.host.title.voiceFileNames[0];
    EXPECT_EQ(b.host.title.text, picture->Name() + "は  <style=em>あと  なんこ</style>で  <style=em>10 こ</style>に  なるかな？\nゆびで  うごかして  こたえてね");
    EXPECT_EQ(b.host.title.voiceFileNames[1], "work_header/189_work_header.ogg");
    EXPECT_EQ(b.host.title.voiceFileNames[2], "common/053_common.ogg");
    EXPECT_EQ(b.host.title.voiceFileNames[3], "work_header/190_work_header.ogg");
    // The group that answers is the one that fills the gap: with 7 pictures shown, the right group
    // holds 3.
    const int answer = 10 - Number("Count");
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    // Each group is assigned to right or wrong by its count. If both or neither held the answer,
    // one pointer would stay null and the asserts below would stop the test.
    for (const char* name : {"Answers/Answer1", "Answers/Answer2"})
        (Number(std::string(name) + "/Count") == answer ? right : wrong) = b.root->Find(name);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    EXPECT_LE(std::abs(Number("Answers/Answer1/Count") - Number("Answers/Answer2/Count")), 1);
    Write("NumberSelectTotalCount3.png");
    // The right group is used for this drag on purpose. Even the correct count must give no answer
    // when it is released over the target label instead of the drop place.
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(right), Platform::UITestInput::ScreenPosition(b.root->Find("Target")), 12);
    Settle();
    EXPECT_TRUE(b.host.answers.empty()) << "a release off the drop place is no answer";
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(wrong), Platform::UITestInput::ScreenPosition(b.root->Find("Drop")), 12);
    // A drag begins where its node stands at that moment, so the released group must have come to
    // rest before the next one starts.
    Settle();
    b.Seconds(1.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    // The same group that was let go off the drop place now answers, which shows that the earlier
    // release left it usable.
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(right), Platform::UITestInput::ScreenPosition(b.root->Find("Drop")), 12);
    // The answer follows the counting of the joined pictures, so the run continues until it is
    // reported.
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 3'000));
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("Joined")), AdditionCoreTest::OneTo(10));
    Write("NumberSelectTotalCount3Right.png");
}

// Tapped pictures are numbered within their group; a wrong total shakes and is a miss; the right one
// clears those numbers, gathers the groups under the formula and counts 1 to the total, which shows.
TEST_F(TotalCountShot, JoiningNumbersEachGroupApartAndCountsThemTogetherAfterTheRightTotal) {
    // Task 31 is opened for this test, and the sizes of its groups are read from the labels
    // because the pair is drawn.
    SetUpTask<NumberSelectTotalCount1Controller>("number_select_total_count_1", "Work/Common/NumberSelectTotalCount/NumberSelectTotalCount1", 31);
    AdditionCoreTest::Board& b = *board;
    const int left = Number("LeftCount/Number"), right = Number("RightCount/Number");
    ASSERT_GE(left, 1);
    ASSERT_GE(right, 1);
    EXPECT_EQ(b.host.title.voiceFileNames.back(), "work_header/167_work_header.ogg");
    const auto leftPictures = AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(b.root->Find("LeftGroup/Pictures"));
    const auto rightPictures = AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(b.root->Find("RightGroup/Pictures"));
    // The numbers on the labels must agree with the pictures shown. The asserts also guarantee
    // that front and back below have a picture to give.
    ASSERT_EQ(leftPictures.size(), static_cast<size_t>(left));
    ASSERT_EQ(rightPictures.size(), static_cast<size_t>(right));
    // The taps go to the right group first and to opposite ends of the two lists, so neither the
    // side nor the position can explain the numbers that appear.
    b.Tap(rightPictures.front()->GetNode());
    b.Tap(leftPictures.back()->GetNode());
    // A 0 stands for a picture without a number. With three on the left the expected list is 0, 0,
    // 1, as only the last one was tapped.
    std::vector<int> leftNumbers(static_cast<size_t>(left), 0), rightNumbers(static_cast<size_t>(right), 0);
    leftNumbers.back() = 1;
    rightNumbers.front() = 1;
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("LeftGroup")), leftNumbers);
    // Both groups show a 1. One counter shared by the two would have given the second tap a 2.
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("RightGroup")), rightNumbers) << "each group counts its own taps";
    EXPECT_TRUE(b.host.answers.empty()) << "counting by touch is no answer";
    NumberButton* rightButton = AdditionCoreTest::ButtonShowing(b.root->Find("Buttons"), left + right);
    ASSERT_NE(rightButton, nullptr);
    NumberButton* wrongButton = nullptr;
    for (NumberButton* button : AdditionCoreTest::Shown<NumberButton>(b.root->Find("Buttons")))
        if (button != rightButton) wrongButton = button;
    ASSERT_NE(wrongButton, nullptr);
    b.Tap(wrongButton->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    b.Tap(rightButton->GetNode());
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 3'000));
    // The gathered pictures run from 1 to the sum, so the numbers given by touch are gone and the
    // counting has started afresh.
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("Gathered")), AdditionCoreTest::OneTo(left + right));
    EXPECT_EQ(Text("Total"), std::to_string(left + right));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    Write("NumberSelectTotalCount1Right.png");
}

// A line between two groups that do not make the target is a miss and goes; the line between the two
// that do stays, and their pictures gather and are counted to the target.
TEST_F(TotalCountShot, ConnectingJudgesEachLineByTheTwoGroupsItJoins) {
    // Plays a wrong line and then a right one on the same screen, so it also shows that a miss
    // leaves the groups ready to be connected.
    SetUpTask<NumberSelectTotalCount2Controller>("number_select_total_count_2", "Work/Common/NumberSelectTotalCount/NumberSelectTotalCount2", 26);
    AdditionCoreTest::Board& b = *board;
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 4u);
    EXPECT_EQ(b.host.title.voiceFileNames[1], "work_header/183_work_header.ogg");
    EXPECT_EQ(b.host.title.voiceFileNames[3], "work_header/184_work_header.ogg");
    // The target is taken from the number voice: the three characters after the slash are its
    // digits, and stoi reads them as decimal, so 010 gives 10.
    const int total = std::stoi(b.host.title.voiceFileNames[2].substr(b.host.title.voiceFileNames[2].find('/') + 1, 3));
    // The size of a group is the number of pictures it shows, so a hidden group counts as 0.
    const auto shown = [&](const char* name) { return AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(b.root->Find(name)).size(); };
    // Each array holds a left and a right node name and stays null until a fitting pair is found.
    const char* rightPair[2] = {nullptr, nullptr};
    const char* wrongPair[2] = {nullptr, nullptr};
    for (const char* l : {"Left1", "Left2"})
        for (const char* r : {"Right1", "Right2"}) {
            // A left group without pictures is not on the screen and cannot be joined by a line.
            if (shown(l) == 0) continue;
            // The reference selects the array to fill, and the next line writes only if it is
            // still empty, so the first pair found of each kind is kept.
            auto& pair = static_cast<int>(shown(l) + shown(r)) == total ? rightPair : wrongPair;
            if (!pair[0]) pair[0] = l, pair[1] = r;
        }
    // Both kinds are needed: without a wrong pair there would be no miss to test.
    ASSERT_TRUE(rightPair[0] && wrongPair[0]);
    Write("NumberSelectTotalCount2.png");
    // The line runs between the dots of the two groups, and Settle lets its judgement finish
    // before the answers are read.
    const auto draw = [&](const char* pair[2]) {
        const glm::vec2 from = Platform::UITestInput::ScreenPosition(b.root->Find(std::string(pair[0]) + "/Dot"));
        const glm::vec2 to = Platform::UITestInput::ScreenPosition(b.root->Find(std::string(pair[1]) + "/Dot"));
        Platform::UITestInput::DragScreen(from, to, 12);
        Settle();
    };
    // The wrong line comes first, because the right one completes the task.
    draw(wrongPair);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    draw(rightPair);
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 3'000));
    // The joined pictures must be counted up to the target that was spoken, which links the title,
    // the judged pair and the final count.
    EXPECT_EQ(AdditionCoreTest::CountShown(b.root->Find("Joined")), AdditionCoreTest::OneTo(total));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    Write("NumberSelectTotalCount2Right.png");
}

}  // namespace
