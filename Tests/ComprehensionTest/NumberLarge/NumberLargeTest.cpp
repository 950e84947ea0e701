/*
 * Tests the levels that ask for the larger or smaller number, from their table rows to the dialog
 * that shows a finished answer. Small JSON tables built by Question and Range are written through
 * the fixture, and the name that Write returns is handed to the loader or to a creator in place of
 * the shipped table. Open does this for a whole screen, runs its setup to the end and returns it
 * for the finder functions to tap. Table names must differ between cases because a table is read
 * once per name. Screens are destroyed by the tests themselves, while their fixture is still
 * alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/Controller/NumberLargeControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/ResultCell/NumberLargeResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/ResultDialog/NumberLargeResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberLarge/NumberLargeFinder.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace NumberLarge;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;

// The shipped tables: the questions of the levels, and the number ranges those questions point to
// by id.
constexpr const char* kLevels = "Master/comprehension_test_number_large_1";
constexpr const char* kPatterns = "Master/comprehension_test_number_large_1_pattern";

// Collects pointers to the catalogue rows, not copies. Searching backwards from position 0 can
// match only at the start of the id, so this is a prefix test.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind("number_large_", 0) == 0) out.push_back(&level);
    return out;
}


struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-large") {}
};

// Builds one question row as JSON text. Question(1, 3, "[1]", true) gives {"a": "number_large_1",
// "b": 1, "c": 3, "d": [1], "e": true}: level id, question number, choice count, range ids, and
// whether the larger side is asked. The ranges argument goes in unquoted, so it must already be a
// JSON list.
std::string Question(int task, int choices, const std::string& ranges, bool large, const std::string& id = "number_large_1") {
    return R"({"a": ")" + id + R"(", "b": )" + std::to_string(task) + R"(, "c": )" + std::to_string(choices) + R"(, "d": )" + ranges + R"(, "e": )" +
           (large ? "true" : "false") + "}";
}
// Builds one range row: id, first number, and how many numbers follow on from it. Range(1, 9, 2)
// holds 9 and 10.
std::string Range(int id, int start, int count) {
    return R"({"a": )" + std::to_string(id) + R"(, "b": )" + std::to_string(start) + R"(, "c": )" + std::to_string(count) + "}";
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberLargeRows, TheShippedRowsPassTheLoadCheckAndEveryNumberAndTitleTheyCanShowSpeaks) {
    ComprehensionTestSupport::Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    const auto levels = FamilyLevels();
    // The count is fixed, so adding or removing a level with the family prefix fails here until
    // the number is changed.
    ASSERT_EQ(levels.size(), 3u);
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // Questions are numbered from 1, so the last one equals QuestionCount and each needs a row
        // of its own.
        for (int task = 1; task <= level->QuestionCount(); ++task) {
            const auto* row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
                std::span<const LevelRow>(tables.levels->All()), level->ComprehensionTestId(), task);
            ASSERT_NE(row, nullptr) << "question " << task << " has no row";
            // A row names its ranges only by id, so each id is looked up among all ranges and
            // every number in a matching range must have a voice.
            for (const int id : row->PatternIds()) {
                for (const auto& range : *tables.patterns) {
                    if (range.PatternId() != id) continue;
                    for (const int n : range.Numbers()) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(n))) << n;
                }
            }
            // The choices find a layout on the written level.
            EXPECT_NE(CommonLayoutLoaderStatic::LoadExcludeNames(row->ChoiceCount(), ColumnRowData(2, 2)), nullptr);
        }
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
}

TEST(NumberLargeRows, TheLoadCheckRefusesARowAQuestionCouldNotShowNamingTableRowAndFault) {
    Fixture fixture;
    // One pair of tables with a single fault, the table the message must blame, and a piece of the
    // text it must contain.
    struct Case {
        const char* name;
        std::string levels;
        std::string ranges;
        const char* table;  // "levels" or "ranges"
        const char* fault;
    };
    // The sound range used by the cases whose fault lies in the question row: the numbers 1 to 10.
    const std::string range = "[" + Range(1, 1, 10) + "]";
    // Five choices exceed the four places of a 2 x 2 layout, and Range(1, 1, 2) holds only 1 and 2
    // where three choices are wanted. In the last case no question uses range 2, yet it must be
    // refused, so the check covers unused ranges as well.
    const Case cases[]{
        {"no choice", "[" + Question(1, 0, "[1]", true) + "]", range, "levels", "no choice"},
        {"five choices", "[" + Question(1, 5, "[1]", true) + "]", range, "levels", "more choices than a 2 x 2"},
        {"no range", "[" + Question(1, 3, "[]", true) + "]", range, "levels", "the range list is empty"},
        {"unknown range", "[" + Question(1, 3, "[7]", true) + "]", range, "levels", "range 7 has no row"},
        {"short range", "[" + Question(1, 3, "[1]", true) + "]", "[" + Range(1, 1, 2) + "]", "levels", "holds fewer numbers than 3"},
        {"question twice", "[" + Question(1, 2, "[1]", true) + ", " + Question(1, 3, "[1]", false) + "]", range, "levels", "given twice"},
        {"no catalogue row", "[" + Question(1, 2, "[1]", true, "nl_nowhere") + "]", range, "levels", "no catalogue row"},
        {"silent numbers", "[" + Question(1, 2, "[1]", true) + "]", "[" + Range(1, 95, 10) + "]", "ranges", "read by no voice"},
        {"empty range", "[" + Question(1, 2, "[1]", true) + "]", "[" + Range(1, 1, 10) + ", " + Range(2, 1, 0) + "]", "ranges", "the range is empty"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both names of a case carry the same n, which is raised only in the second write. Each
        // case thus loads fresh tables instead of ones already read.
        const std::string levels = fixture.Write("nl_levels_" + std::to_string(n), c.levels);
        const std::string ranges = fixture.Write("nl_ranges_" + std::to_string(n++), c.ranges);
        // Only this exception type counts as a proper refusal. Any other escapes the loop and
        // fails the test.
        try {
            LoadTables(levels, ranges);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The name returned by Write is both what was loaded and what the message must quote
            // before " row", so a fault blamed on the wrong table fails.
            EXPECT_NE(message.find((std::string(c.table) == "levels" ? levels : ranges) + " row"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The lower bound of the choice count: 0 is refused above, while 1 must load.
    EXPECT_NO_THROW(LoadTables(fixture.Write("nl_one_choice", "[" + Question(1, 1, "[1]", true) + "]"), fixture.Write("nl_one_choice_ranges", range)))
        << "one choice: the right number alone";
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST(NumberLargeCreator, OnlyTheAskedEndLiesBeyondTheGivenNumberAndAReviewKeepsTheQuestion) {
    Fixture fixture;
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large ? "larger" : "smaller");
        SetupDataCreator1 creator;
        // The suffix keeps the larger and smaller tables apart; under one name the second pass
        // would get the rows of the first.
        creator.m_masterTable = fixture.Write(std::string("nl_sample_") + (large ? "l" : "s"), "[" + Question(1, 3, "[1]", large) + "]");
        // The numbers 3 to 7, few enough that the same three choices are likely to come up
        // repeatedly.
        creator.m_patternMasterTable = fixture.Write(std::string("nl_sample_range_") + (large ? "l" : "s"), "[" + Range(1, 3, 5) + "]");
        std::set<int> samples;
        // The numbers are drawn at random, so the rules are checked on many draws rather than on
        // one.
        for (int draw = 0; draw < 80; ++draw) {
            const SetupData1 asked = creator.Create(fixture.board.Question("number_large_1", 1));
            ASSERT_EQ(asked.m_choiceNumbers.size(), 3u);
            EXPECT_EQ(std::set<int>(asked.m_choiceNumbers.begin(), asked.m_choiceNumbers.end()).size(), 3u) << "no number twice";
            // The correct number is one end of the choices: for 3, 5 and 7 it is 7 when the larger
            // is asked and 3 when the smaller is.
            const auto [low, high] = std::minmax_element(asked.m_choiceNumbers.begin(), asked.m_choiceNumbers.end());
            EXPECT_EQ(asked.m_correctNumber, large ? *high : *low);
            // A choice equal to the given number is not beyond it. With 3, 5, 7 on the larger
            // side, a given 5 leaves only 7 beyond, but a given 4 would leave both 5 and 7 and the
            // question would have two answers.
            int beyond = 0;
            for (const int n : asked.m_choiceNumbers) beyond += (large ? n > asked.m_sampleNumber : n < asked.m_sampleNumber) ? 1 : 0;
            EXPECT_EQ(beyond, 1) << "only the correct choice lies beyond " << asked.m_sampleNumber;
            ASSERT_NE(asked.m_commonLayoutMaster, nullptr);
            EXPECT_EQ(asked.m_commonLayoutMaster->Number(), 3);
            // Choices 3, 5, 7 give 5 or 6 on the larger side, 4 or 5 on the smaller.
            std::vector<int> sorted = asked.m_choiceNumbers;
            std::sort(sorted.begin(), sorted.end());
            // Samples are gathered only for this one set of choices, because the allowed given
            // numbers depend on which choices were drawn.
            if (sorted == std::vector<int>{3, 5, 7}) samples.insert(asked.m_sampleNumber);
        }
        for (const int sample : samples) EXPECT_TRUE(large ? (sample == 5 || sample == 6) : (sample == 4 || sample == 5)) << sample;

        const SetupData1 asked = creator.Create(fixture.board.Question("number_large_1", 1));
        // The whole setup data is stored with the answer, and that is what lets the creator bring
        // the same question back.
        const auto stored = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_large_1", WorkType::KAZU, 1, false), true, asked,
                                                                 asked.m_correctIndex);
        // With a stored result the creator must return the recorded question. The given number is
        // compared as well as the choices, since a new draw could repeat one of them by chance.
        const SetupData1 again = creator.Create(fixture.board.Question("number_large_1", 1, stored));
        EXPECT_EQ(again.m_choiceNumbers, asked.m_choiceNumbers);
        EXPECT_EQ(again.m_sampleNumber, asked.m_sampleNumber);
        // Compares pointers, so it must be the very same layout row and not merely an equal one.
        EXPECT_EQ(again.m_commonLayoutMaster, asked.m_commonLayoutMaster);
        // A record of another family fails with the cast error, no new question.
        const auto foreign =
            ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_large_1", WorkType::KAZU, 1, false), true, std::string("x"), 0);
        EXPECT_THROW(creator.Create(fixture.board.Question("number_large_1", 1, foreign)), Platform::InvalidCastException);
    }
}

// --- screens ----------------------------------------------------------------------------------------------

struct Screen {
    // The fixture holds the board and engine the nodes run on. The root is a plain pointer that
    // this struct does not destroy, so a test calls DestroyImmediate on it before letting the
    // screen go.
    Fixture fixture;
    Platform::Node* root = nullptr;
};

// The template on the given tables, set up with the shipped row of levelId (the level of that template).
std::unique_ptr<Screen> Open(const std::string& templateName, const std::string& levelId, const std::string& levels = "", const std::string& ranges = "") {
    // A missing template, creator or controller, or a setup that does not finish in time, gives
    // null, so callers must check the result before using it.
    auto screen = std::make_unique<Screen>();
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/" + templateName);
    if (!asset) return nullptr;
    screen->root = Platform::Instantiate(asset->Get());
    // The table names must be replaced before SetupAsync below, as the question is drawn from them
    // during setup.
    auto* creator = screen->root->GetComponentInChildren<SetupDataCreator1>(true);
    if (!creator) return nullptr;
    // The tables are read once per name for the run: every screen gets names of its own.
    static int opened = 0;
    // The counter is static, so it keeps rising across the tests of one run and no two screens
    // share a table name.
    const std::string n = std::to_string(opened++);
    if (!levels.empty()) creator->m_masterTable = screen->fixture.Write("nl_screen_levels_" + n, levels);
    if (!ranges.empty()) creator->m_patternMasterTable = screen->fixture.Write("nl_screen_ranges_" + n, ranges);
    // A cross cast from the component found on the root to the controller interface. It gives null
    // if that component is not the pattern controller.
    auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(screen->root->GetComponent<Platform::Component>());
    if (!controller) return nullptr;
    ComprehensionTestWorkPatternSetupData question = ComprehensionTestSupport::WithShippedRow(screen->fixture.board.Question(levelId, 1));
    auto setup = controller->SetupAsync(question);
    // Setup is asynchronous and moves on only while the engine runs. The limit turns a setup that
    // hangs into a null screen instead of an endless test.
    if (!screen->fixture.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return nullptr;
    setup.GetResult();
    return screen;
}

// Needs a button with a child called Number that carries a TextMesh, as the found child is used
// directly.
const Platform::TextMesh* NumberOf(Platform::Node* button) { return button->Find("Number")->GetComponent<Platform::TextMesh>(); }

TEST(NumberLargeLevels, TheFontFollowsTheLongestNumberOnScreenAndTwoNumbersTakeTheTwoWayTitle) {
    // Two of 9 and 10, in either order: both take the two-digit size.
    const nlohmann::json root = ReadJson(Shipped() / "ComprehensionTest/Controller/NumberLargeController1.template.json").at("components")[0];
    // Index 1 is the size for two digits. It is read from the shipped template, so changing the
    // size there needs no change here.
    const float twoDigits = root.at("m_choiceButtonFontSizes")[1].get<float>();
    for (int draw = 0; draw < 4; ++draw) {
        // The range holds just 9 and 10 and two choices are asked, so both appear whatever the
        // draw. The 9 must take the two-digit size although it has one digit. Even draws ask for
        // the larger number, odd ones for the smaller.
        auto screen = Open("NumberLargeController1", "number_large_1", "[" + Question(1, 2, "[1]", draw % 2 == 0) + "]", "[" + Range(1, 9, 2) + "]");
        ASSERT_NE(screen, nullptr);
        const auto buttons = NumberLargeFinders::Choices(screen->root);
        ASSERT_EQ(buttons.size(), 2u);
        for (Platform::Node* button : buttons) EXPECT_FLOAT_EQ(const_cast<Platform::TextMesh*>(NumberOf(button))->fontSize(), twoDigits);
        const WorkRowTitle& expected = ComprehensionTestSupport::ShippedLevelTitle("number_large_1", draw % 2 == 0 ? "largeTwo" : "smallTwo");
        // If the two titles were the same text, the next check could not tell which of them the
        // screen had chosen.
        EXPECT_NE(expected.text, ComprehensionTestSupport::ShippedLevelTitle("number_large_1", draw % 2 == 0 ? "large" : "small").text);
        EXPECT_EQ(screen->fixture.board.host.titleText, expected.text);
        EXPECT_EQ(screen->fixture.board.host.titleVoices, expected.voices);
        Platform::DestroyImmediate(screen->root);
    }
}

TEST(NumberLargeLevels, EachTapScreenShowsTheNumbersAndReportsTheTappedPlace) {
    for (const char* name : {"NumberLargeController1", "NumberLargeController2"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong"));
            // The id must belong to the template being opened, since Open adds the shipped row of
            // that level to the question.
            const std::string levelId = std::string(name) == "NumberLargeController1" ? "number_large_1" : "number_large_2";
            auto screen = Open(name, levelId, "[" + Question(1, 3, "[1]", true, levelId) + "]", "[" + Range(1, 1, 20) + "]");
            ASSERT_NE(screen, nullptr);
            auto* controller = screen->root->GetComponent<NumberLargeChoiceController>();
            ASSERT_TRUE(controller && controller->Question());
            const SetupData1* asked = &*controller->Question();
            const auto buttons = NumberLargeFinders::Choices(screen->root);
            ASSERT_EQ(buttons.size(), asked->m_choiceNumbers.size());
            // Checks the pairing the finder relies on: the button at index i shows the number at
            // index i.
            for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(NumberOf(buttons[i])->text(), std::to_string(asked->m_choiceNumbers[i]));
            // Level 1 lays its buttons in a row, level 2 on the two-by-two grid (three numbers take two lines).
            std::set<float> lines;
            // Counts the different heights among the buttons, so those in one line must have
            // exactly the same y. Three buttons give one height in level 1 and two in level 2.
            for (Platform::Node* button : buttons) lines.insert(button->LocalPosition().y);
            EXPECT_EQ(lines.size(), levelId == "number_large_1" ? 1u : 2u);
            // Only level 2 has a given number on screen, and it must appear in the sample, in the
            // emphasised part of the title and as the first voice.
            if (levelId == "number_large_2") {
                EXPECT_EQ(screen->root->Find("Sample/Number")->GetComponent<Platform::TextMesh>()->text(), std::to_string(asked->m_sampleNumber));
                EXPECT_NE(screen->fixture.board.host.titleText.find("<style=em>" + std::to_string(asked->m_sampleNumber) + "</style>"), std::string::npos);
                EXPECT_EQ(screen->fixture.board.host.titleVoices.front(), VoiceUtils::GetVoiceFileName(asked->m_sampleNumber)) << "the given number speaks first";
            }
            // Both buttons are looked up before any tap. With three choices there is one of each
            // kind, so neither should be null.
            Platform::Node* target = NumberLargeFinders::Choice(screen->root, right);
            Platform::Node* other = NumberLargeFinders::Choice(screen->root, !right);
            ASSERT_TRUE(target && other);
            // The first tap decides the result. The second is on the opposite kind of button, so
            // if it counted, the type or the number of answers would be wrong.
            target->GetComponent<ButtonEvent>()->Click();
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            auto& board = screen->fixture.board;
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // Waiting stops at the first answer, so these extra steps give a second one time to
            // arrive before the count is checked.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
            EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            // The reported index is turned back into a button to prove it names the tapped place.
            // An index out of range throws here and fails the test.
            EXPECT_EQ(buttons.at(static_cast<size_t>(board.host.answers[0].result->ChoiceIndex())), target);
            // Once the answer is handled, taps must be allowed again.
            EXPECT_FALSE(TapBlocker::IsBlock());
            Platform::DestroyImmediate(screen->root);
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(NumberLargeResultCells, TheCellsShowTheChosenNumberAndTheDialogTheNumbersInOrderWithTheAskedEndInRed) {
    ComprehensionTestSupport::Board board;
    // The choices are unsorted on purpose of the checks below: cells keep the order 12, 5, 9 while
    // the dialog sorts. The smaller side is asked, and 8 is the given number.
    const SetupData1 question(0, {12, 5, 9}, false, 8, CommonLayoutLoaderStatic::LoadExcludeNames(3, ColumnRowData(2, 2)));
    // The child tapped 5: the right number on the smaller side, the one below the given 8.
    const int tapped = 1;
    struct Case {
        const char* cell;
        std::vector<int> dialog;
    };
    // The first cell's dialog lists only the choices. The second also has the given 8, which must
    // be sorted in between 5 and 9.
    const Case cases[]{{"NumberLargeResultCell1", {5, 9, 12}}, {"NumberLargeResultCell2", {5, 8, 9, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ComprehensionTestSupport::CellScreen screen;
        const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_large_1", WorkType::KAZU, 1, false), true, question,
                                                                 tapped);
        Platform::Node* cell = screen.Cell(c.cell, result);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->Find("Large")->ActiveSelf()) << "the smaller side was asked";
        EXPECT_TRUE(cell->Find("Small")->ActiveSelf());
        // The component tells the two cells apart: the first lists all the choices, the second
        // only the given and the chosen number.
        if (auto* one = cell->GetComponent<ResultCell1>()) {
            ASSERT_EQ(one->Numbers().size(), 3u);
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(one->Numbers()[i]->text(), std::to_string(question.m_choiceNumbers[i]));
            EXPECT_EQ(cell->Find("Numbers/Cursor")->LocalPosition(), one->Numbers()[tapped]->GetNode()->LocalPosition()) << "the cursor marks the tapped number";
        } else {
            EXPECT_EQ(cell->Find("Sample")->GetComponent<Platform::Text>()->text(), "8");
            EXPECT_EQ(cell->Find("Choice")->GetComponent<Platform::Text>()->text(), "5");
        }
        Platform::UITestInput::Tap(cell);
        // The dialog does not have to be there at once after the tap, so the engine runs on before
        // it is looked for.
        screen.screen.engine->Step(90);
        auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
        ASSERT_EQ(dialogs.size(), 1u) << "a tap opens the dialog";
        std::vector<int> shown;
        // Texts are turned back into numbers to compare order and values; a text that is not a
        // number throws and fails the test.
        for (const Platform::Text* text : dialogs[0]->Numbers()) shown.push_back(std::stoi(text->text()));
        EXPECT_EQ(shown, c.dialog) << "sorted, each once";
        // The smaller side was asked, so the largest number, shown last, has the ordinary colour
        // and serves as the reference for the first.
        const Platform::Color ink = dialogs[0]->Numbers().back()->color();
        EXPECT_NE(dialogs[0]->Numbers().front()->color(), ink) << "the smallest in red";
    }
}

}  // namespace
}  // namespace MyProject
