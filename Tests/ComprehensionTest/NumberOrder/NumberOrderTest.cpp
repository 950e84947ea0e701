/*
 * Checks the number-order levels from their table rows through question drawing and the level
 * screens to the result cells and dialog. Board supplies the engine and a host that collects the
 * title and the answers, and setup data made by its Question method ties a creator or a screen to
 * that host. The screen tests instantiate a template, run the engine until setup completes, tap
 * the nodes picked by NumberOrderFinders and read the answer from the host. The creator tests draw
 * repeatedly and feed a recorded result back as a review, while the load-check and result-cell
 * tests use small handmade rows with known outcomes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Controller/NumberOrderControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/ResultCell/NumberOrderResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/ResultDialog/NumberOrderResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/NumberOrder/NumberOrderFinder.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"

namespace MyProject {
namespace {

using namespace NumberOrder;
using R = ComprehensionTestAnswerResultType;
using L = ComprehensionTestNumberOrder1Master;
using P = ComprehensionTestNumberOrder1PatternMaster;

constexpr const char* kLevels = "Master/comprehension_test_number_order_1";
constexpr const char* kPatterns = "Master/comprehension_test_number_order_1_pattern";
constexpr const char* kFamily = "number_order_";

using ShippedFiles::IsSpoken;

// The result points at the rows All() walks, not at copies, so it is good only while those rows
// stay in place. Searching backwards from position 0 makes rfind a plain starts-with test.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Lets a test name the screen it needs and take the level id from the catalogue. The first match
// is returned, and null when the family has no such template.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster* level : FamilyLevels())
        if (level->TemplateName() == templateName) return level;
    return nullptr;
}

// Holds what one test or one pass of a loop needs. A fresh Board starts with a fresh host, so
// answers collected earlier cannot be counted again.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review the creator draws a new question; with one it is handed the recorded result
    // to rebuild from. The setup data keeps a pointer to this Board's host, so the Board must
    // outlive any screen set up with it.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberOrderTestRows, TheShippedRowsPassTheLoadChecksAndEveryNumberAndTitleIsSpoken) {
    Board board;
    Tables tables;
    // The tables are declared outside the macro because the rest of the test reads them. A
    // throwing load check ends the test here, before the pointers are followed.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    const auto levels = FamilyLevels();
    // With an empty family the loop below would run no checks and still pass.
    ASSERT_FALSE(levels.empty());
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        // Stays null when no level row carries the catalogue id, which the assertion below reports
        // before the row is used.
        const L* row = nullptr;
        for (const L& r : *tables.levels)
            if (r.ComprehensionTestId() == level->ComprehensionTestId()) row = &r;
        ASSERT_NE(row, nullptr) << "a level of the family without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // A test shows no sequence twice.
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount());
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    for (const P& row : *tables.patterns) {
        SCOPED_TRACE(row.PatternId());
        // The wrong numbers are checked along with the sequence, since the questions put them on
        // the screen too.
        for (const auto* list : {&row.Numbers(), &row.IncorrectNumbers()})
            for (const int n : *list) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(n))) << n << " has no voice";
    }
}

// Each case departs from a fixture that passes, and the refusal must name the table, the row and
// the fault. The fixture itself is validated at the end, so a refusal can be put down to the
// changed row.
TEST(NumberOrderTestRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    // A real catalogue id is needed, or each level row would already fail for lacking a catalogue
    // row. The keypad case also relies on this first level being a tapped one.
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    const P one(1, {1, 2, 3, 4, 5}, {6, 7}, 1);
    const P two(2, {2, 4, 6, 8, 10}, {5, 7}, 2);
    const std::vector<P> patterns{one, two};
    // The arguments are the level id, the number of choices, the pattern ids and the keypad flag.
    const std::vector<L> oneLevel{L(level, 3, {1, 2}, false)};
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::string table, row, fault;
    };
    // Each case sets one fault. In the fourth, the wrong numbers 4 and 6 both stand in 2, 4, 6, 8,
    // 10, so nothing is left to serve as an outsider. In the ninth, id 7 is missing because the
    // patterns hold just 1 and 2.
    const Case cases[] = {
        {"a pattern id twice", oneLevel, {one, two, one}, "patterns", "1", "used twice"},
        {"a sequence too short for the cell", oneLevel, {one, P(2, {2, 4, 6, 8}, {5}, 2)}, "patterns", "2", "fewer than five numbers"},
        {"a number twice", oneLevel, {one, P(2, {2, 4, 6, 4, 10}, {5}, 2)}, "patterns", "2", "stands twice"},
        {"every wrong number already in the sequence", oneLevel, {one, P(2, {2, 4, 6, 8, 10}, {4, 6}, 2)}, "patterns", "2", "no wrong number outside"},
        {"no wrong number at all", oneLevel, {one, P(2, {2, 4, 6, 8, 10}, {}, 2)}, "patterns", "2", "no wrong number outside"},
        {"a level the catalogue lacks", {L("number_order_9", 3, {1}, false)}, patterns, "levels", "number_order_9", "no catalogue row"},
        {"no choice", {L(level, 0, {1}, false)}, patterns, "levels", level, "no choice"},
        {"an empty pattern list", {L(level, 3, {}, false)}, patterns, "levels", level, "the pattern list is empty"},
        {"an id without row", {L(level, 3, {1, 7}, false)}, patterns, "levels", level, "pattern id 7 has no row"},
        {"a keypad flag on a tapped level", {L(level, 3, {1}, true)}, patterns, "levels", level, "keypad flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The table names are passed in so that they can appear in the message that is
            // compared below.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            // Reached only when Validate did not throw. The failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Searching at position 0 pins the start of the message, for example "patterns row 2:
            // ". The fault text may stand anywhere after it.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Validate(LevelTable(oneLevel), "levels", PatternTable(patterns), "patterns")) << "the unbroken fixture passes";
    // One choice is the lowest count accepted; the case with 0 above is refused.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 1, {1}, false)}), "levels", PatternTable(patterns), "patterns")) << "one choice: the right number alone";
}

// --- question picker --------------------------------------------------------------------------------------

TEST(NumberOrderTestCreators, TheGapIsNeverTheFirstNumberAndTheChoicesAreTheGapAndListedWrongNumbers) {
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController1");
    ASSERT_NE(level, nullptr);
    // The first set collects the button indexes of the right number, the second the places of the
    // gap in the sequence.
    std::set<int> places, positions;
    int choiceCount = 0;
    // Sequences are told apart by the address of their pattern row, so two rows with equal numbers
    // would count as two.
    std::set<const P*> sequences;
    // Choices are drawn afresh in each round, so the spread is judged over many draws instead of
    // one.
    for (int k = 0; k < 80; ++k) {
        SCOPED_TRACE(k);
        // k % 5 + 1 runs through the task numbers 1 to 5 and starts over: k = 4 asks task 5 and k
        // = 5 asks task 1.
        const SetupData1 a = one->Create(board.Question(level->ComprehensionTestId(), k % 5 + 1));
        // Must hold before the correct index is used to look into the list.
        ASSERT_EQ(static_cast<int>(a.m_choiceNumbers.size()), a.m_master->ChoiceCount());
        const int position = PositionOf(*a.m_patternMaster, a.m_correctNumber);
        EXPECT_GT(position, 0) << "the first number stays shown";
        EXPECT_EQ(a.m_choiceNumbers[static_cast<size_t>(a.m_correctIndex)], a.m_correctNumber);
        // Every button but the right one has to come from this list of the pattern row, not from
        // the sequence or from numbers made up on the spot.
        const auto& wrong = a.m_patternMaster->IncorrectNumbers();
        for (size_t i = 0; i < a.m_choiceNumbers.size(); ++i)
            if (static_cast<int>(i) != a.m_correctIndex) {
                EXPECT_NE(std::find(wrong.begin(), wrong.end(), a.m_choiceNumbers[i]), wrong.end()) << a.m_choiceNumbers[i] << " is a listed wrong number";
            }
        // A set drops repeats, so equal sizes mean that all the choices differ.
        EXPECT_EQ(std::set<int>(a.m_choiceNumbers.begin(), a.m_choiceNumbers.end()).size(), a.m_choiceNumbers.size()) << "no number twice";
        places.insert(a.m_correctIndex);
        choiceCount = a.m_master->ChoiceCount();
        positions.insert(position);
        sequences.insert(a.m_patternMaster);
    }
    EXPECT_EQ(static_cast<int>(places.size()), choiceCount) << "the right number stands on every button";
    // A sequence of five numbers, the shortest the load check allows, leaves four places for the
    // gap once the first is ruled out, so four can be reached even with such rows.
    EXPECT_GE(positions.size(), 4u) << "the gap moves through the sequence";
    // Five is what a single run of five tasks gives when none of them repeats a sequence.
    EXPECT_GE(sequences.size(), 5u);
}

TEST(NumberOrderTestCreators, ATestShowsNoSequenceTwiceAndAReviewRebuildsTheVeryQuestion) {
    Board board;
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    const std::string id = LevelWithTemplate("NumberOrderController1")->ComprehensionTestId();
    std::set<const P*> asked;
    // Kept whole, since it is both the first sequence of the run and the question the review has
    // to bring back.
    SetupData1 first = one->Create(board.Question(id, 1));
    asked.insert(first.m_patternMaster);
    // insert reports false in second when the row is already in the set. Together with task 1 this
    // covers five tasks drawn by the same creator.
    for (int task = 2; task <= 5; ++task) EXPECT_TRUE(asked.insert(one->Create(board.Question(id, task)).m_patternMaster).second) << "a sequence twice";
    // The record carries the complete question as well as the chosen index 0, and that is what
    // makes a rebuild possible.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(id, WorkType::KAZU, 1, false), false, first, 0);
    const SetupData1 again = one->Create(board.Question(id, 1, review));
    // The very same row is expected, not just one with equal numbers.
    EXPECT_EQ(again.m_patternMaster, first.m_patternMaster);
    EXPECT_EQ(again.m_choiceNumbers, first.m_choiceNumbers) << "the same buttons in the same order";
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    EXPECT_EQ(again.m_correctNumber, first.m_correctNumber);
    // A review of another record type fails with the cast error, no new question.
    const auto other = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(id, WorkType::KAZU, 1, false), false, std::string("x"), 0);
    // The record holds a string where the creator needs its own setup data. The check accepts
    // anything derived from std::exception and does not pin the exact type.
    EXPECT_THROW(one->Create(board.Question(id, 1, other)), std::exception);
}

TEST(NumberOrderTestCreators, OneOfTwoSequencesIsStoredTheOtherSwapsTwoOrTakesAnOutsideNumberNeverAtTheFirst) {
    Board board;
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* four = node->AddComponent<SetupDataCreator4>();
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController4");
    ASSERT_NE(level, nullptr);
    std::set<int> storedAt;
    int swaps = 0, replaces = 0;
    // Many rounds are needed because both kinds of disturbance and both places of the stored
    // sequence have to turn up.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData4 d = four->Create(board.Question(level->ComprehensionTestId(), k % 5 + 1));
        // The index of the other sequence is found as 1 minus the correct index, which works only
        // for exactly two.
        ASSERT_EQ(d.m_numbersArray.size(), 2u);
        const auto& stored = d.m_patternMaster->Numbers();
        EXPECT_EQ(d.m_numbersArray.at(static_cast<size_t>(d.m_correctIndex)), stored);
        const auto& other = d.m_numbersArray.at(static_cast<size_t>(1 - d.m_correctIndex));
        // The lengths must agree before the two sequences are walked with one index.
        ASSERT_EQ(other.size(), stored.size());
        EXPECT_EQ(other.front(), stored.front()) << "the first number never moves";
        // The number of differing places tells the two disturbances apart: two for a swap, one for
        // a replacement.
        std::vector<size_t> differ;
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i] != other[i]) differ.push_back(i);
        if (differ.size() == 2) {
            // In a swap each place holds the other's number. If 2, 4, 6, 8, 10 becomes 2, 8, 6, 4,
            // 10, the places are 1 and 3, with 8 and 4 exchanged.
            EXPECT_EQ(other[differ[0]], stored[differ[1]]);
            EXPECT_EQ(other[differ[1]], stored[differ[0]]);
            ++swaps;
        } else {
            ASSERT_EQ(differ.size(), 1u) << "two swapped or one replaced";
            const int n = other[differ[0]];
            const auto& wrong = d.m_patternMaster->IncorrectNumbers();
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), n), wrong.end());
            // Being a listed wrong number is not enough. Had the intruder already stood elsewhere
            // in the sequence, the count would be 2.
            EXPECT_EQ(std::count(other.begin(), other.end(), n), 1) << "the intruder is not already in the sequence";
            ++replaces;
        }
        storedAt.insert(d.m_correctIndex);
    }
    // If one kind never came up, its checks above would have passed without being run, so both
    // counters must have moved.
    EXPECT_GT(swaps, 0);
    EXPECT_GT(replaces, 0);
    EXPECT_EQ(storedAt.size(), 2u) << "the stored sequence stands above and below";
    const SetupData4 first = four->Create(board.Question(level->ComprehensionTestId(), 1));
    const ComprehensionTestWorkPatternStatus status(level->ComprehensionTestId(), WorkType::KAZU, 1, false);
    // The review must return the same two sequences in the same order, as the correct index means
    // nothing without it.
    const SetupData4 again = four->Create(board.Question(level->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status, true, first, 0)));
    EXPECT_EQ(again.m_numbersArray, first.m_numbersArray);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    // A review of another kind is passed over and a new question drawn.
    SetupData4 drawn = first;
    // Unlike the creators for the gap and for the wrong number, this one must not throw on a
    // foreign record.
    ASSERT_NO_THROW(drawn = four->Create(board.Question(level->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status, false, std::string("x"), 0))));
    ASSERT_EQ(drawn.m_numbersArray.size(), 2u);
    // The replacement question has to be complete: the stored sequence at the correct index and a
    // different one beside it. Whether it equals the earlier question is left open, since a new
    // draw may repeat it.
    EXPECT_EQ(drawn.m_numbersArray.at(static_cast<size_t>(drawn.m_correctIndex)), drawn.m_patternMaster->Numbers());
    EXPECT_NE(drawn.m_numbersArray.at(static_cast<size_t>(1 - drawn.m_correctIndex)), drawn.m_patternMaster->Numbers());
}

TEST(NumberOrderTestCreators, TheWrongNumberReplacesOneNumberButTheFirstByAListedWrongNumber) {
    Board board;
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* two = node->AddComponent<SetupDataCreator2>();
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController2");
    ASSERT_NE(level, nullptr);
    std::set<int> positions;
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData2 b = two->Create(board.Question(level->ComprehensionTestId(), k % 5 + 1));
        const auto& stored = b.m_patternMaster->Numbers();
        // Stored and shown sequences are compared place by place below, so they must be equally
        // long.
        ASSERT_EQ(b.m_choiceNumbers.size(), stored.size());
        std::vector<int> differ;
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i] != b.m_choiceNumbers[i]) differ.push_back(static_cast<int>(i));
        // The braces build a list holding the one index; in parentheses it would be taken as a
        // length. The comparison also fails when nothing differs, so the replacement must really
        // change the number.
        ASSERT_EQ(differ, std::vector<int>{b.m_correctIndex}) << "exactly the answer's place differs";
        // With the first number intact, the sequence has a true starting point from which the
        // break can be seen.
        EXPECT_GT(b.m_correctIndex, 0);
        const auto& wrong = b.m_patternMaster->IncorrectNumbers();
        EXPECT_NE(std::find(wrong.begin(), wrong.end(), b.m_choiceNumbers[static_cast<size_t>(b.m_correctIndex)]), wrong.end());
        positions.insert(b.m_correctIndex);
    }
    // Four is the most a five-number sequence can give, as the places left are 1 to 4.
    EXPECT_GE(positions.size(), 4u) << "the wrong number moves through the sequence";
    const SetupData2 first = two->Create(board.Question(level->ComprehensionTestId(), 1));
    // This record is of a right answer, so the chosen index equals the correct one. The rebuilt
    // question has to match all the same.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), true, first,
                                                             first.m_correctIndex);
    const SetupData2 again = two->Create(board.Question(level->ComprehensionTestId(), 1, review));
    EXPECT_EQ(again.m_choiceNumbers, first.m_choiceNumbers);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    const auto other = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), false,
                                                            std::string("x"), 0);
    EXPECT_THROW(two->Create(board.Question(level->ComprehensionTestId(), 1, other)), std::exception) << "the cast error, no new question";
}

// The expected starts follow the index minus 2, held between 0 and 10 - 5 = 5. Index 1 would give
// -1 and is held at 0, index 6 gives 4, and index 8 would give 6 and is held at 5.
TEST(NumberOrderTestResultCells, TheCentredWindowOfFiveKeepsThePlaceInsideTheSequence) {
    const std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int index, start;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{5, 3}, Case{6, 4}, Case{7, 5}, Case{8, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.index);
        // The start comes back with the window because a cell needs it to turn a place in the
        // sequence into a place among its five texts: index 8 with start 5 is text 3.
        const auto [start, window] = ResultCellUtils::GetCenteredNumbers(ten, 5, c.index);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(window, std::vector<int>(ten.begin() + c.start, ten.begin() + c.start + 5));
    }
    const std::vector<int> five{3, 4, 5, 6, 7};
    // With exactly five numbers there is just one window, so the index must make no difference.
    for (int index = 0; index < 5; ++index) EXPECT_EQ(ResultCellUtils::GetCenteredNumbers(five, 5, index).second, five);
}

// --- level screen -----------------------------------------------------------------------------------------

TEST(NumberOrderTestLevels, TheGapIsMarkedUntilARightAnswerPopsTheNumberInInRed) {
    // The same steps run once with a right and once with a wrong tap. Board is created inside the
    // loop, so the second pass starts with no answers.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController1");
        ASSERT_NE(level, nullptr);
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        auto* controller = root->GetComponent<NumberOrderGapController>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
        // Setup runs over engine frames, so the engine has to be driven until it is done. The
        // limit turns a setup that hangs into a failed test.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        // A setup that failed also counts as completed; its exception comes out here, before the
        // question is read.
        setup.GetResult();
        // A reference into the controller, good until the screen is destroyed at the end of the
        // pass.
        const SetupData1& asked = *controller->Question();
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(level->ComprehensionTestId());
        EXPECT_EQ(board.host.titleText, title.text);
        EXPECT_EQ(board.host.titleVoices, title.voices);

        // Every number of the sequence is shown, in order, the hidden one at scale 0 under the ○.
        std::vector<std::string> shown;
        // The mark for the gap has a label under the same parent, so it is left out by its node
        // name. The hidden number does belong to the list: it is scaled to nothing but still
        // active.
        for (Platform::TextMesh* label : root->Find("Numbers")->GetComponentsInChildren<Platform::TextMesh>(false))
            if (label->GetNode()->Name() != "Question") shown.push_back(std::string(label->text()));
        std::vector<std::string> expected;
        for (const int n : asked.m_patternMaster->Numbers()) expected.push_back(std::to_string(n));
        EXPECT_EQ(shown, expected);
        Platform::TextMesh* hidden = controller->HiddenLabel();
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(std::string(hidden->text()), std::to_string(asked.m_correctNumber));
        EXPECT_FLOAT_EQ(hidden->GetNode()->LocalScale().x, 0.0f);
        Platform::Node* mark = root->Find("Numbers/Question");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->LocalPosition(), hidden->GetNode()->LocalPosition()) << "the ○ stands in the gap";
        const size_t arrows = root->Find("Arrows")->GetComponentsInChildren<Platform::TextMesh>(false).size();
        // Six arrow places a row of five numbers; the first and last lead nowhere.
        const size_t count = asked.m_patternMaster->Numbers().size();
        // Ten numbers fill two rows of six places, and 12 - 2 = 10. Five numbers fill one row, and
        // 6 - 2 = 4. The formula fits sequences whose length is a multiple of five.
        EXPECT_EQ(arrows, count + count / 5 - 2) << "an arrow from each number to the next, also across a line break";

        Platform::Node* target = NumberOrderFinders::NumberChoice(root, right);
        // The opposite button is looked up before any tap, so that it can be pressed while the
        // first answer is still being judged.
        Platform::Node* other = NumberOrderFinders::NumberChoice(root, !right);
        ASSERT_TRUE(target && other);
        target->GetComponent<ButtonEvent>()->Click();
        // The block must be up as soon as the click returns, with no engine step in between, or a
        // quick second tap could get through.
        EXPECT_TRUE(TapBlocker::IsBlock());
        other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        // The extra steps give a second answer time to show up before the count, and let the
        // pop-in of the number run to its end.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
        EXPECT_FALSE(TapBlocker::IsBlock());
        EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(board.host.answers[0].second);
        ASSERT_NE(data, nullptr);
        // Checks both directions: a right tap stores the correct index, and a wrong tap must store
        // a different one.
        EXPECT_EQ(data->ChoiceIndex() == asked.m_correctIndex, right);
        EXPECT_EQ(mark->ActiveSelf(), !right) << "a right answer takes the ○ away";
        // The scale is the end of an animation, so a small tolerance is allowed. After a wrong
        // answer the number must stay hidden.
        EXPECT_NEAR(hidden->GetNode()->LocalScale().x, right ? 1.0f : 0.0f, 0.01f);
        // The screen goes before this pass's Board, whose host it was set up with.
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberOrderTestLevels, EveryNumberIsAButtonAndOnlyTheWrongOneIsRight) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController2");
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        auto* controller = root->GetComponent<NumberOrderController2>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const SetupData2& asked = *controller->Question();
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::ShippedLevelTitle(level->ComprehensionTestId()).text);
        // The expected list is the question's own numbers, intruder included, and not the stored
        // sequence of the pattern row.
        std::vector<std::string> shown, expected;
        for (ChoiceButtonComponent* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false))
            shown.push_back(std::string(button->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text()));
        for (const int n : asked.m_choiceNumbers) expected.push_back(std::to_string(n));
        EXPECT_EQ(shown, expected) << "the shown sequence, one button per number in order";
        // For the wrong pass the finder gives the first button, as the intruder does not stand at
        // the start.
        Platform::Node* target = NumberOrderFinders::WrongNumber(root, right);
        Platform::Node* other = NumberOrderFinders::WrongNumber(root, !right);
        ASSERT_TRUE(target && other);
        target->GetComponent<ButtonEvent>()->Click();
        // The second tap lands while the first is being judged and must leave no answer of its
        // own.
        other->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u);
        EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(board.host.answers[0].second);
        ASSERT_NE(data, nullptr);
        // In the wrong pass the stored place is 0, which cannot equal the intruder's place.
        EXPECT_EQ(data->ChoiceIndex() == asked.m_correctIndex, right) << "the tapped position is stored";
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberOrderTestLevels, TwoSequenceButtonsShowTheirSequencesAndOnlyTheStoredOneIsRight) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Board board;
        const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController4");
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        auto* controller = root->GetComponent<NumberOrderController4>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        const SetupData4& asked = *controller->Question();
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::ShippedLevelTitle(level->ComprehensionTestId()).text);
        const auto buttons = root->GetComponentsInChildren<ChoiceButton>(false);
        // The loop below uses the button number as an index into the question's two sequences, so
        // the count must be right first.
        ASSERT_EQ(buttons.size(), 2u);
        for (size_t b = 0; b < buttons.size(); ++b) {
            std::vector<std::string> shown, expected;
            for (const Platform::TextMesh* text : buttons[b]->NumberTexts()) shown.emplace_back(text->text());
            for (const int n : asked.m_numbersArray[b]) expected.push_back(std::to_string(n));
            // Button and sequence are matched by index, which is also how the correct index is
            // read when the answer is judged.
            EXPECT_EQ(shown, expected) << "button " << b << " shows its sequence in order";
        }
        // A larger y is higher up, so the first sequence is the upper one.
        EXPECT_GT(buttons[0]->GetNode()->Position().y, buttons[1]->GetNode()->Position().y) << "one above the other";
        Platform::Node* target = NumberOrderFinders::SequenceChoice(root, right);
        Platform::Node* other = NumberOrderFinders::SequenceChoice(root, !right);
        // The two nodes must differ, otherwise the second tap would only repeat the first and
        // prove nothing about the other button.
        ASSERT_TRUE(target && other && target != other);
        target->GetComponent<ButtonEvent>()->Click();
        other->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "taps are blocked until the answer";
        EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
        const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(board.host.answers[0].second);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ChoiceIndex() == asked.m_correctIndex, right) << "the tapped sequence is stored";
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberOrderTestLevels, TheWrittenLevelCirclesTheGapAndNamesTheCandidatesInItsTitle) {
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController5_1");
    ASSERT_NE(level, nullptr);
    Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
    auto* controller = root->GetComponent<NumberOrderGapController>();
    ASSERT_NE(controller, nullptr);
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    // The setup result is kept because it can produce the data of a right answer, which lets the
    // test check the stored form without writing anything.
    const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
    const SetupData1& asked = *controller->Question();
    std::vector<std::string> candidates;
    for (const int n : asked.m_choiceNumbers) candidates.push_back(std::to_string(n));
    // The title is built from this question's candidates and so changes with the draw, unlike the
    // fixed titles of the tapped levels.
    EXPECT_EQ(board.host.titleText, WriteFillControllerCore1::DefaultTitleText(candidates)) << "the write core's title naming the candidates";
    EXPECT_EQ(static_cast<int>(candidates.size()), asked.m_master->ChoiceCount());
    Platform::TextMesh* hidden = controller->HiddenLabel();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(std::string(hidden->text()), std::to_string(asked.m_correctNumber));
    EXPECT_NE(hidden->GetNode()->GetComponent<HideText>(), nullptr) << "the gap's label follows the writing";
    // The written screen marks its gap with a node called Circle, where the tapped and keypad
    // screens use Question.
    Platform::Node* circle = root->Find("Numbers/Circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->LocalPosition(), hidden->GetNode()->LocalPosition()) << "the ○ stands on the gap";
    EXPECT_GT(PositionOf(*asked.m_patternMaster, asked.m_correctNumber), 0) << "never the first number";
    const auto right = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceCorrectData());
    ASSERT_NE(right, nullptr);
    // The index points into the candidates, as on the tapped level; the keypad level stores its
    // answer in another way.
    EXPECT_EQ(right->ChoiceIndex(), asked.m_correctIndex) << "the stored answer is the index of the written candidate";
    Platform::DestroyImmediate(root);
}

TEST(NumberOrderTestLevels, AGapScreenWithoutItsInputIsRefusedNamingIt) {
    // Level 1's screen with its number buttons gone holds no input: it fails rather than ask a question nobody can answer.
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController1");
    ASSERT_NE(level, nullptr);
    Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
    auto* controller = root->GetComponent<NumberOrderGapController>();
    ASSERT_NE(controller, nullptr);
    // Removed at once and before setup, so that setup meets a screen that holds no input.
    Platform::DestroyImmediate(root->Find("Choices/Choice"));
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
    // The failure does not escape from the engine loop. Setup is reported as completed, and the
    // exception waits for GetResult.
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    try {
        setup.GetResult();
        ADD_FAILURE() << "a screen without input was set up";
    } catch (const Platform::InvalidOperationException& e) {
        // The message must name the controller, so that the faulty screen can be found from the
        // error alone.
        EXPECT_NE(std::string(e.what()).find("NumberOrderGapController"), std::string::npos) << e.what();
    }
    // The refusal has to come before the title is handed to the host.
    EXPECT_TRUE(board.host.titleText.empty()) << "no question shown";
    Platform::DestroyImmediate(root);
}

TEST(NumberOrderTestLevels, TheKeypadLevelPutsTheDigitBoxesOnTheGapAndStoresTheNumberMinusOne) {
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberOrderController5_2");
    ASSERT_NE(level, nullptr);
    Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
    auto* controller = root->GetComponent<NumberOrderGapController>();
    ASSERT_NE(controller, nullptr);
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1)));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
    const SetupData1& asked = *controller->Question();
    EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::ShippedLevelTitle(level->ComprehensionTestId()).text);
    Platform::TextMesh* hidden = controller->HiddenLabel();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FLOAT_EQ(hidden->GetNode()->LocalScale().x, 0.0f) << "the gap shows no number";
    // Taken as a copy, to be compared with both the mark and the digit boxes.
    const glm::vec3 gap = hidden->GetNode()->LocalPosition();
    EXPECT_EQ(root->Find("Numbers/Question")->LocalPosition(), gap);
    const glm::vec3 boxes = root->Find("Numbers/Answer")->LocalPosition();
    // Just x and y are compared; the boxes are free to have a depth of their own.
    EXPECT_FLOAT_EQ(boxes.x, gap.x) << "the digit boxes stand on the gap";
    EXPECT_FLOAT_EQ(boxes.y, gap.y);
    auto* display = root->GetComponentInChildren<ResultNumber>(true);
    ASSERT_NE(display, nullptr);
    // The boxes follow the length of the number as text: 16 needs two, 7 needs one.
    EXPECT_EQ(display->Units().size(), std::to_string(asked.m_correctNumber).size()) << "one box per digit";
    const auto right = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceCorrectData());
    ASSERT_NE(right, nullptr);
    // A hidden 16 is stored as 15. Whatever reads the record has to know that it came from the
    // keypad and add the one back, as the result cell does.
    EXPECT_EQ(right->ChoiceIndex(), asked.m_correctNumber - 1);
    EXPECT_TRUE(asked.m_master->UseKeypad());
    Platform::DestroyImmediate(root);
}

// --- result cell and dialog -------------------------------------------------------------------------------

TEST(NumberOrderTestResultCells, TheCellShowsTheAnswerInTheGapAndItsDialogTheWholeSequence) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // The questions below keep the address of this row, so it has to live as long as they do.
    // Place i holds 2 * (i + 1), which puts 16 at place 7.
    const P ten(1, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {3, 5, 7}, 2);
    // The two level rows differ in the keypad flag alone, and that flag decides how a stored index
    // is read: as a place among the choices or as the number minus one.
    const L tapped("number_order_1", 3, {1}, false);
    const L keypad("number_order_1", 3, {1}, true);
    const ComprehensionTestWorkPatternStatus status("number_order_1", WorkType::KAZU, 2, false);
    // 16 hidden at position 7: the window is positions 5 to 9.
    const SetupData1 onTap(1, {7, 16, 5}, &ten, &tapped);
    const SetupData1 onKeys(1, {7, 16, 5}, &ten, &keypad);
    // Level 2: 12 replaced by 13 at position 5.
    const SetupData2 replaced(5, {2, 4, 6, 8, 10, 13, 14, 16, 18, 20}, &ten);
    // Level 4: 6 and 8 swapped in the upper sequence, the stored one below.
    const SetupData4 pair(1, {{2, 4, 8, 6, 10, 12, 14, 16, 18, 20}, ten.Numbers()}, &ten);
    // The defaults suit the gap cases, where the cell shows place 7 as its text 2, since 7 - 5 =
    // 2.
    struct Case {
        const char* what;
        ComprehensionTestResultPtr result;
        std::vector<std::string> shown;
        const char* cell = "NumberOrderResultCell1";
        // -1: nothing in red.
        int red = 2;
        // Counted in the whole sequence, while red counts within the five shown numbers.
        int dialogRed = 7;
    };
    // In the second case place 1 was tapped, so the window starts at 0 with its text 1 in red,
    // while the dialog still marks place 5, the one asked for. On the keypad, index 16 reads as 17
    // and -1 as 0. A written answer outside the candidates also has index -1, but there the text
    // that was read is shown instead.
    const Case cases[] = {
        {"level 2, the wrong number tapped", ChoiceIndexResultDataCreator::Create(status, true, replaced, 5), {"8", "10", "13", "14", "16"},
         "NumberOrderResultCell2", 2, 5},
        {"level 2, a right number tapped near the start", ChoiceIndexResultDataCreator::Create(status, false, replaced, 1), {"2", "4", "6", "8", "10"},
         "NumberOrderResultCell2", 1, 5},
        {"level 4, the disturbed sequence tapped", ChoiceIndexResultDataCreator::Create(status, false, pair, 0), {"2", "4", "8", "6", "10"},
         "NumberOrderResultCell4", -1, -1},
        {"level 4, the stored sequence tapped", ChoiceIndexResultDataCreator::Create(status, true, pair, 1), {"2", "4", "6", "8", "10"},
         "NumberOrderResultCell4", -1, -1},
        {"a tapped wrong choice", ChoiceIndexResultDataCreator::Create(status, false, onTap, 2), {"12", "14", "5", "18", "20"}},
        {"the tapped right choice", ChoiceIndexResultDataCreator::Create(status, true, onTap, 1), {"12", "14", "16", "18", "20"}},
        {"a keypad entry is its index plus one", ChoiceIndexResultDataCreator::Create(status, false, onKeys, 16), {"12", "14", "17", "18", "20"}},
        {"an entered 0 shows 0", ChoiceIndexResultDataCreator::Create(status, false, onKeys, -1), {"12", "14", "0", "18", "20"}},
        {"a written number outside the candidates shows as read",
         ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, onTap, -1, std::string("17")), {"12", "14", "17", "18", "20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Node* cell = screen.Cell<ResultCell1, ResultCell2, ResultCell4>(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        // The three cell classes are separate components, so the one found on the node supplies
        // the texts.
        const auto& texts = cell->GetComponent<ResultCell1>()   ? cell->GetComponent<ResultCell1>()->NumberTexts()
                            : cell->GetComponent<ResultCell2>() ? cell->GetComponent<ResultCell2>()->NumberTexts()
                                                                : cell->GetComponent<ResultCell4>()->NumberTexts();
        std::vector<std::string> shown;
        for (const Platform::Text* text : texts) shown.push_back(std::string(text->text()));
        EXPECT_EQ(shown, c.shown);
        // The colour check below looks up texts by index, so the count must hold first.
        ASSERT_EQ(texts.size(), 5u);
        // The reference colour must come from a text that is not expected to be red, so it moves
        // to text 1 when text 0 is the red one.
        const size_t plain = c.red == 0 ? 1 : 0;
        // Each text must differ from the reference exactly when it is the red one. With red at -1
        // no index matches, so all five must share one colour.
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i]->color() != texts[plain]->color(), static_cast<int>(i) == c.red) << "only the answer in red, at " << i;
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The dialog is fetched as the first child, so there must be exactly one. A dialog left
        // over from an earlier case would break this count.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> all;
        for (const Platform::Text* text : dialog->NumberTexts()) all.push_back(std::string(text->text()));
        // One list serves all cases because each question is built on the same pattern row,
        // whatever was answered.
        EXPECT_EQ(all, (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"})) << "the dialog shows the true sequence";
        const auto& numbers = dialog->NumberTexts();
        // The first number can serve as the plain colour here, since no case expects place 0 in
        // red.
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i]->color() != numbers[0]->color(), static_cast<int>(i) == c.dialogRed) << "the asked place in red";
        // Dialog and cell are removed at once, so the next case starts with an empty dialog
        // parent.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

}  // namespace
}  // namespace MyProject
