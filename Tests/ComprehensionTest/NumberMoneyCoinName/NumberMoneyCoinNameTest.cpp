/*
 * Follows the money-name levels from their table rows through drawn questions and live screens to
 * the result cells and dialog. The row tests load the shipped tables and then small spoiled ones
 * written through Fixture, while the drawing tests call DrawQuestion and the creator without a
 * screen. The level tests build a Screen, which must report ready before its controller is read,
 * and finish with Answer, which taps choices found by NumberMoneyCoinNameFinders and checks the
 * report collected by the board's host. The cell tests make a result record by hand and read what
 * the cell and its dialog show.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/Controller/NumberMoneyCoinNameControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/ResultCell/NumberMoneyCoinNameResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/ResultDialog/NumberMoneyCoinNameResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberMoneyCoinName/NumberMoneyCoinNameFinder.h"

namespace MyProject {
namespace {

using namespace NumberMoneyCoinName;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ShippedLevelTitle;

// The shipped tables, read by the first row test alone. The other tests write or build their own
// rows, so a change to the shipped patterns does not alter their expected values.
constexpr const char* kLevels = "Master/comprehension_test_number_money_coin_name_level";
constexpr const char* kPatterns = "Master/comprehension_test_number_money_coin_name_1_pattern";

struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-money-coin-name") {}
};

// Builds one level object, and the caller adds the array brackets around it. The ids are pasted in
// unchanged, so they must arrive already quoted: id number_money_coin_name_1, 3 choices and "1"
// give {"a": "number_money_coin_name_1", "b": 3, "c": ["1"]}. Empty ids give an empty list, which
// one refusal case relies on.
std::string Level(const std::string& id, int choices, const std::string& ids) {
    return R"({"a": ")" + id + R"(", "b": )" + std::to_string(choices) + R"(, "c": [)" + ids + "]}";
}
// The values are pasted in as bare numbers, unlike the quoted pattern ids of a level row: 1, 5 and
// "1, 5" give {"a": 1, "b": 5, "c": [1, 5]}.
std::string Pattern(int id, int correct, const std::string& values) {
    return R"({"a": )" + std::to_string(id) + R"(, "b": )" + std::to_string(correct) + R"(, "c": [)" + values + "]}";
}

// Shared by the result records made by hand below. It names level 1 even when the record goes to
// result cell 2 or 3, so the cells there differ by their template name and not by this status.
const ComprehensionTestWorkPatternStatus kStatus("number_money_coin_name_1", WorkType::KAZU, 1, false);

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberMoneyCoinNameRows, TheShippedLevelsPassTheLoadCheckAndEveryNameAndTitleTheyCanShowSpeaks) {
    ComprehensionTestSupport::Board board;
    Tables tables;
    // Loading is itself the check, since LoadTables throws on a row it refuses. The assertion is
    // fatal because the rest of the test reads the loaded tables.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    int levels = 0;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        // A position of 0 means that the id starts with the family's prefix; catalogue rows with
        // other ids are skipped.
        if (level.ComprehensionTestId().rfind("number_money_coin_name_", 0) != 0) continue;
        ++levels;
        SCOPED_TRACE(level.ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.ResultCellTemplatePath()), nullptr);
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()), level.ComprehensionTestId());
        ASSERT_NE(row, nullptr);
        // The pattern picker repeats nothing within a test only with as many patterns as questions.
        EXPECT_GE(std::set<int>(row->PatternIds().begin(), row->PatternIds().end()).size(), static_cast<size_t>(level.QuestionCount()));
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level.ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    // Guards the loop above, which would pass without checking anything if no catalogue id matched
    // the prefix.
    EXPECT_GE(levels, 2);
    for (const PatternRow& pattern : tables.patterns->All())
        for (const MoneyMaster* money : MoneyMasterTable::FindByValues(pattern.ChoiceValues())) EXPECT_TRUE(IsSpoken(money->VoiceFileName())) << money->Value();
}

// Each case writes its own pair of tables with one thing spoiled, then expects an
// InvalidOperationException whose message holds both the path of the faulty table and words naming
// the fault.
TEST(NumberMoneyCoinNameRows, TheLoadCheckRefusesARowItCouldNotAskNamingTableRowAndFault) {
    Fixture fixture;
    // A valid pattern: 10 yen is asked and is in its own list. The level cases use it so that only
    // the level row can be refused, and the duplicate id case uses it as the first, acceptable
    // row.
    const std::string good = Pattern(1, 10, "1, 5, 10");
    struct Case {
        const char* name;
        std::string levels;
        std::string patterns;
        const char* table;  // "level" or "pattern": whose row is named
        const char* fault;
    };
    // The case of a label with no other money asks for 1 yen with only 5 listed. The wrong choice
    // would be 5, its label must come from the list and differ from 5, and nothing is left. A list
    // holding only the asked money is accepted elsewhere in these tests, because it makes no wrong
    // choice.
    const Case cases[]{
        {"pattern id twice", Level("number_money_coin_name_1", 3, "\"1\""), "[" + good + ", " + Pattern(1, 5, "1, 5") + "]", "pattern", "used twice"},
        {"no money", Level("number_money_coin_name_1", 3, "\"1\""), "[" + Pattern(1, 20, "1, 5") + "]", "pattern", "20 yen is no coin or note"},
        {"listed money no money", Level("number_money_coin_name_1", 3, "\"1\""), "[" + Pattern(1, 5, "1, 7") + "]", "pattern", "7 yen is no coin"},
        {"value twice", Level("number_money_coin_name_1", 3, "\"1\""), "[" + Pattern(1, 5, "1, 5, 1") + "]", "pattern", "listed twice"},
        {"a label with no other money", Level("number_money_coin_name_1", 3, "\"1\""), "[" + Pattern(1, 1, "5") + "]", "pattern", "another money"},
        {"no catalogue row", Level("mcn_nowhere", 3, "\"1\""), "[" + good + "]", "level", "no catalogue row"},
        {"no choice", Level("number_money_coin_name_1", 0, "\"1\""), "[" + good + "]", "level", "no choice"},
        {"empty pattern list", Level("number_money_coin_name_1", 3, ""), "[" + good + "]", "level", "pattern list is empty"},
        {"pattern without row", Level("number_money_coin_name_1", 3, "\"1\", \"4\""), "[" + good + "]", "level", "pattern 4 has no row"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string levels = fixture.Write("mcn_levels_" + std::to_string(n), "[" + c.levels + "]");
        // The counter rises only in this second write, so both tables of a case share a number and
        // no case overwrites the files of another.
        const std::string patterns = fixture.Write("mcn_patterns_" + std::to_string(n++), c.patterns);
        try {
            LoadTables(levels, patterns);
            // Reached only when the load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The path chosen here is that of the table the case spoiled, so a message that blames
            // the other table fails even if its fault text fits.
            EXPECT_NE(message.find((std::string(c.table) == "level" ? levels : patterns) + " row"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST(NumberMoneyCoinNameCreator, ChoicesComeFromTheListWithTheAskedMoneyAndEveryWrongChoiceIsLabelledWithAnotherMoney) {
    struct Case {
        const char* name;
        int choiceCount;
        int correct;
        std::vector<int> values;
        size_t choices;
    };
    // The expected count is the smaller of the choices asked for and one plus the listed values
    // other than the asked money. For 100 yen with 100 and 500 listed and four choices wanted,
    // that is the smaller of 4 and 2, so 2.
    const Case cases[]{
        {"the list holds the asked money", 3, 10, {1, 5, 10, 50, 100}, 3},
        {"the list leaves it out", 3, 1000, {500, 5000}, 3},
        {"one other value gives two choices", 4, 100, {100, 500}, 2},
        {"no other value: the asked money alone", 3, 5, {5}, 1},
        {"one choice asked for", 1, 10, {1, 5, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are built directly, without the load check. The pattern list can stay empty
        // because the pattern is handed to DrawQuestion beside the level.
        const LevelRow level("number_money_coin_name_1", c.choiceCount, {});
        const PatternRow pattern(1, c.correct, c.values);
        // A single draw could satisfy the rules by luck, so each case is drawn repeatedly and
        // every draw must keep them.
        for (int draw = 0; draw < 30; ++draw) {
            const SetupData1 q = DrawQuestion(level, pattern);
            ASSERT_EQ(q.m_choicePatternMasters.size(), c.choices);
            ASSERT_EQ(q.m_pairPatternMasters.size(), c.choices);
            EXPECT_EQ(q.m_correctPatternMaster->Value(), c.correct);
            // The set compares pointers, so this counts distinct master rows and not equal values.
            EXPECT_EQ(std::set<const MoneyMaster*>(q.m_choicePatternMasters.begin(), q.m_choicePatternMasters.end()).size(), c.choices) << "no money twice";
            for (size_t i = 0; i < c.choices; ++i) {
                const MoneyMaster* choice = q.m_choicePatternMasters[i];
                const MoneyMaster* pair = q.m_pairPatternMasters[i];
                // The right choice leaves the loop body before the list checks, because the asked
                // money need not be listed: the second case asks for 1000 with only 500 and 5000
                // in the list.
                if (static_cast<int>(i) == q.m_correctIndex) {
                    EXPECT_EQ(pair, choice) << "the true name stands on the asked money";
                    continue;
                }
                EXPECT_NE(std::find(c.values.begin(), c.values.end(), choice->Value()), c.values.end()) << choice->Value();
                EXPECT_NE(pair, choice) << "a wrong choice wears another name";
                EXPECT_NE(std::find(c.values.begin(), c.values.end(), pair->Value()), c.values.end()) << pair->Value();
            }
        }
    }
}

TEST(NumberMoneyCoinNameCreator, AReviewComesBackAsItWasAndAnotherFamilysRecordIsRefused) {
    Fixture fixture;
    SetupDataCreator1 creator;
    creator.m_masterTable = fixture.Write("mcn_review_levels", "[" + Level("number_money_coin_name_1", 3, "\"1\"") + "]");
    // Six values for three choices allow many different questions, so a fresh draw would seldom
    // equal the first one. That is what gives the comparisons below their force.
    creator.m_patternMasterTable = fixture.Write("mcn_review_patterns", "[" + Pattern(1, 50, "1, 5, 10, 50, 100, 500") + "]");
    const SetupData1 asked = creator.Create(fixture.board.Question("number_money_coin_name_1", 1));
    const SetupData1 again =
        creator.Create(fixture.board.Question("number_money_coin_name_1", 1, ChoiceIndexResultDataCreator::Create(kStatus, true, asked, asked.m_correctIndex)));
    EXPECT_EQ(again.m_choicePatternMasters, asked.m_choicePatternMasters);
    EXPECT_EQ(again.m_pairPatternMasters, asked.m_pairPatternMasters);
    EXPECT_EQ(again.m_correctIndex, asked.m_correctIndex);
    // This record carries a string where the creator needs a SetupData1, so reading the question
    // back must end in the cast error.
    const auto foreign = ChoiceIndexResultDataCreator::Create(kStatus, true, std::string("x"), 0);
    EXPECT_THROW(creator.Create(fixture.board.Question("number_money_coin_name_1", 1, foreign)), Platform::InvalidCastException);
}

// --- screens ----------------------------------------------------------------------------------------------

// The level's template on a table of one pattern, set up with the shipped row of the level of that template.
struct Screen {
    // The level id takes the last character of the controller name, so
    // NumberMoneyCoinNameController5 gives number_money_coin_name_5. This works only while the
    // controller number has one digit. The written table and the question always use level 1;
    // levelId selects only the shipped row.
    Screen(const char* controller, const std::string& pattern, int choices) : levelId(std::string("number_money_coin_name_") + controller[std::strlen(controller) - 1]) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(std::string("ComprehensionTest/Controller/") + controller);
        // A constructor cannot use the fatal test assertions, so a failed step just returns and
        // leaves ready false. Tests must assert ready before they touch root.
        if (!asset) return;
        root = Platform::Instantiate(asset->Get());
        auto* creator = root->GetComponentInChildren<SetupDataCreator1>(true);
        // Shared by all screens of the run, so each one writes tables under fresh names.
        static int tables = 0;
        const std::string n = std::to_string(tables++);
        // The table paths are replaced after the template is instantiated and before SetupAsync
        // starts, so that the question comes from the single pattern given here.
        creator->m_masterTable = fixture.Write("mcn_screen_levels_" + n, "[" + Level("number_money_coin_name_1", choices, "\"1\"") + "]");
        creator->m_patternMasterTable = fixture.Write("mcn_screen_patterns_" + n, "[" + pattern + "]");
        // Going through the common interface lets this one constructor set up the templates of all
        // three controllers.
        auto* level = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        ComprehensionTestWorkPatternSetupData question = fixture.board.Question("number_money_coin_name_1", 1);
        // The question was made for level 1, so the row of the level really on screen is put in
        // here. The title checks compare against that same row.
        question.SetRow(WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId), nullptr);
        auto setup = level->SetupAsync(question);
        // Setup is asynchronous and needs the engine to be advanced. The limit turns a setup that
        // never completes into a screen that is not ready instead of an endless wait.
        if (!fixture.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return;
        setup.GetResult();
        ready = true;
    }
    // The destructor body runs before the members are destroyed, so the nodes go while the fixture
    // and its board still exist. The root is null when the template was not found.
    ~Screen() {
        if (root) Platform::DestroyImmediate(root);
    }
    // Taps the right or a wrong choice and waits for the one report.
    void Answer(bool isRight) {
        // A wrong answer needs at least two choices; with a single one the finder returns nullptr
        // and the next assertion fails. That assertion ends only this helper, not the calling
        // test.
        Platform::Node* target = NumberMoneyCoinNameFinders::Choice(root, isRight);
        ASSERT_NE(target, nullptr);
        target->GetComponent<ButtonEvent>()->Click();
        // The other choices are clicked at once, without an engine step in between, so the first
        // tap must win and the later ones must add no report.
        for (Platform::Node* other : NumberMoneyCoinNameFinders::Choices(root))
            if (other != target) other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        ASSERT_TRUE(fixture.board.engine.RunUntil([&] { return !fixture.board.host.answers.empty(); }, 200'000));
        // The wait above stops at the first report. These extra steps give a second one time to
        // arrive, without which the count below would prove little.
        fixture.board.engine.Step(120);
        ASSERT_EQ(fixture.board.host.answers.size(), 1u) << "one answer per question";
        EXPECT_EQ(fixture.board.host.answers[0].type, isRight ? R::CORRECT : R::INCORRECT);
        // Ties the recorded index back to the tapped node, so a report with the right verdict but
        // the wrong index still fails.
        EXPECT_EQ(NumberMoneyCoinNameFinders::Choices(root).at(static_cast<size_t>(fixture.board.host.answers[0].result->ChoiceIndex())), target);
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
    Fixture fixture;
    Platform::Node* root = nullptr;
    const std::string levelId;
    bool ready = false;
};

TEST(NumberMoneyCoinNameLevels, TheFindLevelLaysNotesAndCoinsInOneRowAndTitlesTwoChoicesApart) {
    {
        // The asked 1000 is not listed, so the three choices are exactly 500, 1000 and 5000 in
        // some order: one coin and two notes in the same row.
        Screen screen("NumberMoneyCoinNameController1", Pattern(1, 1000, "500, 5000"), 3);
        ASSERT_TRUE(screen.ready);
        const auto* controller = screen.root->GetComponent<NumberMoneyCoinNameController1>();
        const SetupData1& q = *controller->Question();
        ASSERT_EQ(controller->Pictures().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(q.m_choicePatternMasters[i]->Value());
            Platform::Node* picture = controller->Pictures()[i]->GetNode();
            // Each money's own template: a note is wider than a coin.
            EXPECT_EQ(picture->Name(), q.m_choicePatternMasters[i]->IsBill() ? "Bill" : "Coin");
            // Three pictures stand 5 units apart around the centre: positions 0, 1 and 2 give x of
            // -5, 0 and 5.
            EXPECT_FLOAT_EQ(picture->LocalPosition().x, (static_cast<float>(i) - 1.0f) * 5.0f);
            EXPECT_NE(controller->Pictures()[i]->sprite(), nullptr);
        }
        const WorkRowTitle& many = ShippedLevelTitle(screen.levelId, "many");
        EXPECT_EQ(screen.fixture.board.host.titleText,
                  ComprehensionTestSupport::FillTitleMark(many.text, "{word}", "<style=em>" + q.m_correctPatternMaster->NameHalf() + "</style>"));
        ASSERT_EQ(many.voices.size(), 2u);
        EXPECT_EQ(many.voices[0], "{word}") << "the asked name first";
        // The {word} entry is a placeholder that becomes the voice of the asked money, while the
        // second entry is passed on as it stands.
        EXPECT_EQ(screen.fixture.board.host.titleVoices, (std::vector<std::string>{q.m_correctPatternMaster->VoiceFileName(), many.voices[1]}));
        screen.Answer(false);
    }
    {
        // One other value: two choices though the level offers four.
        Screen screen("NumberMoneyCoinNameController1", Pattern(1, 100, "100, 500"), 4);
        ASSERT_TRUE(screen.ready);
        EXPECT_EQ(screen.root->GetComponent<NumberMoneyCoinNameController1>()->Pictures().size(), 2u);
        const WorkRowTitle& two = ShippedLevelTitle(screen.levelId, "two");
        // If both shipped titles had the same text, the next check could not tell which of them
        // the screen had chosen.
        EXPECT_NE(two.text, ShippedLevelTitle(screen.levelId, "many").text);
        EXPECT_EQ(screen.fixture.board.host.titleText, ComprehensionTestSupport::FillTitleMark(
                      two.text, "{word}", "<style=em>" + screen.root->GetComponent<NumberMoneyCoinNameController1>()->Question()->m_correctPatternMaster->NameHalf() + "</style>"));
        ASSERT_EQ(screen.fixture.board.host.titleVoices.size(), 2u);
        EXPECT_EQ(screen.fixture.board.host.titleVoices[1], two.voices.at(1));
        screen.Answer(true);
    }
    // Nothing else listed: the asked money alone, on every level's screen.
    for (const char* controller : {"NumberMoneyCoinNameController1", "NumberMoneyCoinNameController2", "NumberMoneyCoinNameController5"}) {
        SCOPED_TRACE(controller);
        Screen screen(controller, Pattern(1, 5, "5"), 3);
        ASSERT_TRUE(screen.ready);
        EXPECT_EQ(NumberMoneyCoinNameFinders::Choices(screen.root).size(), 1u);
        // Only the right answer can be given here, since a lone choice leaves no wrong one to tap.
        screen.Answer(true);
    }
}

TEST(NumberMoneyCoinNameLevels, TheNameLevelShowsTheAskedMoneyAndOneNameButtonPerChoice) {
    // A question takes one answer, so the right and the wrong tap each need a screen of their own.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Screen screen("NumberMoneyCoinNameController2", Pattern(1, 5000, "500, 1000, 5000, 10000"), 3);
        ASSERT_TRUE(screen.ready);
        // On the shown-thing screen.
        const auto* controller = screen.root->GetComponent<ShownChoiceController>();
        const SetupData1& q = *controller->Asked<SetupData1>();
        ASSERT_EQ(controller->Choices().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            std::string label;
            // The texts of all meshes under the button are joined and then searched, so the check
            // does not depend on which child node carries the name.
            for (Platform::TextMesh* text : controller->Choices()[i]->GetNode()->GetComponentsInChildren<Platform::TextMesh>(true)) label += text->text();
            EXPECT_NE(label.find(q.m_choicePatternMasters[i]->NameHalf()), std::string::npos) << label;
        }
        EXPECT_NE(screen.root->Find("Money")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        EXPECT_EQ(screen.fixture.board.host.titleText, ShippedLevelTitle(screen.levelId).text);
        EXPECT_EQ(screen.fixture.board.host.titleVoices, ShippedLevelTitle(screen.levelId).voices);
        ASSERT_EQ(screen.fixture.board.host.titleVoices.size(), 1u) << "the header voice alone";
        screen.Answer(right);
    }
}

// Two parallel lists drive this level: position i holds the money of m_choicePatternMasters and
// wears the name from m_pairPatternMasters. With 500, 1000 and 5000 held in that order, the labels
// could read 5000, 1000 and 500, where only the middle one is true.
TEST(NumberMoneyCoinNameLevels, OnTheTrueNameLevelOneLabelNamesItsMoneyAndEveryButtonWearsItsOwnMoneysColour) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        Screen screen("NumberMoneyCoinNameController5", Pattern(1, 1000, "500, 1000, 5000"), 3);
        ASSERT_TRUE(screen.ready);
        const auto* controller = screen.root->GetComponent<NumberMoneyCoinNameController5>();
        const SetupData1& q = *controller->Question();
        ASSERT_EQ(controller->Buttons().size(), 3u);
        int trueLabels = 0;
        for (size_t i = 0; i < 3; ++i) {
            Platform::Node* button = controller->Buttons()[i]->GetNode();
            const std::string label = button->Find("Caption/Label")->GetComponent<Platform::TextMesh>()->text();
            EXPECT_EQ(label, q.m_pairPatternMasters[i]->NameHalf());
            // Counts true labels by their shown text and not through m_correctIndex, so a wrong
            // choice that happened to wear its own name would raise the count to 2.
            if (label == q.m_choicePatternMasters[i]->NameHalf()) ++trueLabels;
            const Platform::Color face = button->GetComponent<Platform::SpriteRenderer>()->color();
            const Platform::Color own = q.m_choicePatternMasters[i]->Color();
            EXPECT_FLOAT_EQ(face.r, own.r) << "the colour of the money held, not of the label";
            EXPECT_FLOAT_EQ(face.g, own.g);
            EXPECT_FLOAT_EQ(face.b, own.b);
            // The money's picture lies in the button's content node.
            std::vector<Platform::SpriteRenderer*> pictures = button->Find("Content")->GetComponentsInChildren<Platform::SpriteRenderer>(false);
            // The content node must hold exactly one picture, which is why the checks below can
            // take the first entry as the money.
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_NE(pictures[0]->sprite(), nullptr);
            EXPECT_EQ(pictures[0]->GetNode()->Name(), q.m_choicePatternMasters[i]->IsBill() ? "Bill" : "Coin");
        }
        EXPECT_EQ(trueLabels, 1) << "exactly one label names its own money";
        EXPECT_EQ(screen.fixture.board.host.titleText, ShippedLevelTitle(screen.levelId).text);
        EXPECT_EQ(screen.fixture.board.host.titleVoices, ShippedLevelTitle(screen.levelId).voices);
        screen.Answer(right);
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(NumberMoneyCoinNameResultCells, EachCellShowsItsMoneyAndNameAndOpensTheChoicesWithTheirTrueNames) {
    ComprehensionTestSupport::Board board;
    // Together with the reversed labels below, 10 is labelled 500, 100 keeps its own name and 500
    // is labelled 10. The correct index is 1 and the recorded answer is index 2.
    const std::vector<int> values{10, 100, 500};
    // 100 yen was asked; the child took 500 yen.
    const SetupData1 question(1, MoneyMasterTable::FindByValues(values), MoneyMasterTable::FindByValues(std::vector<int>{500, 100, 10}), nullptr);
    struct Case {
        const char* cell;
        const char* name;  // the label's name
    };
    // Each cell reads the same record differently. Cell 1 names the money taken, 500 at index 2;
    // cell 2 names the money asked, 100 at index 1; cell 3 shows the label that the taken money
    // wore, which is 10.
    const Case cases[]{{"NumberMoneyCoinNameResultCell1", "500えん"}, {"NumberMoneyCoinNameResultCell2", "100えん"}, {"NumberMoneyCoinNameResultCell3", "10えん"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A new screen for each case keeps an earlier dialog out of the count of one below.
        ComprehensionTestSupport::CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, ChoiceIndexResultDataCreator::Create(kStatus, false, question, 2));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.name);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        Platform::UITestInput::Tap(cell);
        screen.screen.engine->Step(90);
        auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
        ASSERT_EQ(dialogs.size(), 1u) << "a tap opens the dialog";
        ASSERT_EQ(dialogs[0]->Names().size(), 3u);
        // Names follow the order of the choices. Positions 0 and 2 carry labels that differ from
        // the true names, so a dialog that showed the labels would fail there; position 1 reads
        // the same either way.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(dialogs[0]->Names()[i]->text(), question.m_choicePatternMasters[i]->NameHalf()) << "true names, not the labels";
            EXPECT_NE(dialogs[0]->Images()[i]->sprite(), nullptr);
        }
    }
}

// The error must come out of building the cell itself, since no tap follows. The creator test
// expects the same exception type for the same kind of record.
TEST(NumberMoneyCoinNameResultCells, ACellGivenAnotherFamilysRecordFailsWithTheCastError) {
    ComprehensionTestSupport::Board board;
    ComprehensionTestSupport::CellScreen screen;
    EXPECT_THROW(screen.Cell("NumberMoneyCoinNameResultCell2", ChoiceIndexResultDataCreator::Create(kStatus, true, std::string("x"), 0)),
                 Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
