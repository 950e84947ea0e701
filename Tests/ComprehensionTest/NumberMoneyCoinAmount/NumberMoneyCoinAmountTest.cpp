/*
 * Checks the coin-amount levels from their table rows up to their screens, result cells and
 * dialog. Rows are loaded and validated, the creator turns one into a question, a level screen
 * shows that question and takes a tap, and the stored answer can then rebuild the question or fill
 * a result cell. Small JSON tables written by the fixture replace the shipped ones where exact
 * totals matter. Since questions are drawn, the screen tests take their expected values from the
 * question the controller holds, and reach the buttons through the finders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupDataCreator/NumberMoneyCoinAmountSetupDataCreator1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/ResultCell/NumberMoneyCoinAmountResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/ResultDialog/NumberMoneyCoinAmountResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberMoneyCoinAmount/NumberMoneyCoinAmountFinder.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderUnique2.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {
namespace {

using namespace NumberMoneyCoinAmount;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;

constexpr const char* kLevels = "Master/comprehension_test_number_money_coin_amount_1";
constexpr const char* kSets = "Master/work_money_coin_select_correct_1";
constexpr const char* kFamily = "number_money_coin_amount_";
// The bound on columns and rows used for loading, validating and sizing in these tests; a set of
// ten pieces already has no layout within it.
const ColumnRowData kLargest{3, 3};

// Finds the family by id prefix: searching backwards from position 0 can match only at the very
// start. The result points at the table's own rows and owns nothing.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Tests name a level by its template and look its id up, so the ids need not be repeated in them.
std::string LevelOf(const char* templateName) { return ComprehensionTestSupport::LevelWithTemplate(templateName)->ComprehensionTestId(); }

// Piece i and j show the same picture exactly where the set holds the same value: the pieces are the set's money
// in that order.
void ExpectPiecesShow(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<int>& values) {
    // Both lists are indexed together below, so a size mismatch must stop here. The assertion
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(sprites.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_NE(sprites[i], nullptr) << "piece " << i << " shows nothing";
        // For values 10, 5, 5 the last two pieces must share a sprite and the first must differ
        // from both. This checks how the pictures are grouped, not which picture belongs to which
        // value.
        for (size_t j = 0; j < values.size(); ++j) EXPECT_EQ(sprites[i] == sprites[j], values[i] == values[j]) << i << ", " << j;
    }
}

// A template because the pieces come as sprite renderers on the level screens and as UI images in
// the result cells; all it needs is a sprite() on each.
template <class Pieces>
std::vector<std::shared_ptr<Platform::Sprite>> SpritesOn(const Pieces& pieces) {
    std::vector<std::shared_ptr<Platform::Sprite>> out;
    for (const auto* piece : pieces) out.push_back(piece->sprite());
    return out;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberMoneyCoinAmountTestRows, EveryShippedQuestionHasItsRowPassesTheLoadCheckAndNoVoiceIsSilent) {
    ComprehensionTestSupport::Board board;
    Tables tables;
    // The assignment sits inside the assertion so that a refused table ends the test before the
    // table pointers are followed.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kSets, kLargest));
    const auto levels = FamilyLevels();
    // The fixed count keeps the loops below from passing on an empty list if the prefix matches
    // nothing; adding a level to the family means changing it.
    ASSERT_EQ(levels.size(), 3u);
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // Repeated missions collapse in this set: three questions on missions 1, 2 and 2 leave two
        // entries and fail the count after the loop.
        std::set<int> missions;
        // Question numbers start at 1 and include the count itself.
        for (int task = 1; task <= level->QuestionCount(); ++task) {
            const LevelRow* row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
                std::span<const LevelRow>(tables.levels->All()), level->ComprehensionTestId(), task);
            ASSERT_NE(row, nullptr) << "question " << task << " has no row";
            missions.insert(row->MissionNumber());
            for (const SetRow& set : *tables.sets) {
                // Voices are checked for each set of the question's mission, since any of them may
                // be drawn; a set whose mission no question names is not looked at.
                if (set.GetMissionNumber().Value() != row->MissionNumber()) continue;
                EXPECT_FALSE(set.VoiceFileNames().empty()) << set.TotalValueWithYen() << " is read by no voice";
                for (const std::string& voice : set.VoiceFileNames()) EXPECT_TRUE(IsSpoken(voice)) << voice;
            }
        }
        EXPECT_EQ(static_cast<int>(missions.size()), level->QuestionCount()) << "each question its own mission, so no set comes back in a level";
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    std::vector<std::string> ids;
    for (const ComprehensionTestMaster* level : levels) ids.push_back(level->ComprehensionTestId());
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

TEST(NumberMoneyCoinAmountTestRows, ASetIsLaidOutOnTheSmallestSquareThatHoldsIt) {
    struct Case {
        int count, side;
    };
    // The pairs sit around the borders: four pieces still fill a 2 x 2 square, five need side 3,
    // and nine fill it. Twelve would need side 4 but stay at 3, because the area is capped at the
    // largest one.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{4, 2}, Case{5, 3}, Case{9, 3}, Case{12, 3}}) {
        SCOPED_TRACE(c.count);
        const ColumnRowData area = AreaFor(c.count, kLargest);
        EXPECT_EQ(area.Column(), c.side);
        EXPECT_EQ(area.Row(), c.side);
    }
    // Seven pieces need side 3 and still get side 2, so AreaFor cuts the area down without
    // complaint. Refusing such a set is left to Validate, as the last case of the next test shows.
    EXPECT_EQ(AreaFor(7, ColumnRowData(2, 2)), ColumnRowData(2, 2)) << "never beyond the largest area";
}

TEST(NumberMoneyCoinAmountTestRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    ComprehensionTestSupport::Board board;
    // A real catalogue id, so the catalogue check passes and each case meets only the fault it
    // plants.
    const std::string level = LevelOf("NumberMoneyCoinAmountController2");
    using M = MissionNumber;
    // The order matters, because the expected messages name set rows by index from 0. Rows 0 and 1
    // belong to mission 1 with 20 and 70 yen, rows 2 and 3 to mission 2 with 6 and 10 yen; row 1
    // has seven pieces and row 3 has ten.
    const std::vector<SetRow> sets{SetRow(M(1), {10, 10}), SetRow(M(1), {10, 10, 10, 10, 10, 10, 10}), SetRow(M(2), {5, 1}), SetRow(M(2), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})};
    // After the level id come the question number, the number of choices and the mission: question
    // 1 wants three choices out of mission 1.
    const std::vector<LevelRow> oneQuestion{LevelRow(level, 1, 3, 1)};
    struct Case {
        const char* what;
        std::vector<LevelRow> levels;
        std::vector<SetRow> sets;
        ColumnRowData largest;
        std::string table, row, fault;
    };
    // Each case changes one thing in a fixture that otherwise passes, so the message can be tied
    // to that change. The ten-coin case only points the question at mission 2, which brings the
    // already present row 3 under the layout check.
    const Case cases[] = {
        {"a question twice", {LevelRow(level, 1, 3, 1), LevelRow(level, 1, 2, 1)}, sets, kLargest, "levels", level + " question 1", "stands twice"},
        {"a level the catalogue lacks", {LevelRow("number_money_coin_amount_9", 1, 3, 1)}, sets, kLargest, "levels", "number_money_coin_amount_9 question 1",
         "no catalogue row"},
        {"no choice", {LevelRow(level, 1, 0, 1)}, sets, kLargest, "levels", level + " question 1", "no choice"},
        {"a mission without sets", {LevelRow(level, 2, 3, 7)}, sets, kLargest, "levels", level + " question 2", "mission 7 has no set"},
        {"a value that is no money", oneQuestion, {SetRow(M(1), {10, 10}), SetRow(M(1), {10, 3})}, kLargest, "sets", "1 (mission 1)", "3"},
        {"a set that shows nothing", oneQuestion, {SetRow(M(1), {10, 10}), SetRow(M(1), {})}, kLargest, "sets", "1 (mission 1)", ""},
        {"ten coins have no layout within 3 x 3", {LevelRow(level, 1, 3, 2)}, sets, kLargest, "sets", "3 (mission 2)", "no layout of 10 pieces fits within 3 x 3"},
        {"seven coins have none within 2 x 2", oneQuestion, sets, ColumnRowData(2, 2), "sets", "1 (mission 1)", "no layout of 7 pieces fits within 2 x 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand because the message is examined as well as the type. The failure after
        // Validate is recorded without throwing, and an exception of another type is not caught
        // here and fails the test.
        try {
            Validate(LevelTable(c.levels), "levels", SetTable(c.sets), "sets", c.largest);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The search is anchored at position 0, so the message must begin with the place, as
            // in "sets row 3 (mission 2): ", while the fault may stand anywhere in it.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Row 3 has ten pieces and would be refused if a question named its mission, as in the
    // ten-coin case above.
    EXPECT_NO_THROW(Validate(LevelTable(oneQuestion), "levels", SetTable(sets), "sets", kLargest)) << "the unbroken fixture passes: mission 2 is named by no question";
    EXPECT_NO_THROW(Validate(LevelTable({LevelRow(level, 1, 1, 1)}), "levels", SetTable(sets), "sets", kLargest)) << "one choice: the right set alone";
    // Both sets come to 20 yen, so no wrong choice exists although three choices are asked for;
    // the check accepts this and the question is simply built smaller.
    EXPECT_NO_THROW(Validate(LevelTable({LevelRow(level, 1, 3, 3)}), "levels", SetTable({SetRow(M(3), {10, 10}), SetRow(M(3), {5, 5, 5, 5})}), "sets", kLargest))
        << "a mission of one total: the right set alone";
}

// --- question ---------------------------------------------------------------------------------------------

// A set row as the money work's table stores it, with its total, its label and one voice.
std::string SetJson(int mission, const std::vector<int>& values) {
    int total = 0;
    nlohmann::json b = nlohmann::json::array();
    // The comma operator keeps the total and the array in one loop body, so the stored total
    // cannot drift from the values.
    for (const int v : values) total += v, b.push_back(v);
    // Adding 100000 and dropping the leading digit pads the total to five digits: 20 becomes
    // 100020 and then 00020. This holds for totals below 100000.
    const std::string voice = "money_coin/" + std::to_string(100000 + total).substr(1) + "_money_coin.ogg";
    // The keys are the table's stored column names: a the mission, b the values, a1 the total, a2
    // the label and a3 the voices. The inner braces around the voice make a3 an array of one.
    return nlohmann::json{{"a", mission}, {"b", b}, {"a1", total}, {"a2", std::to_string(total) + "えん"}, {"a3", {voice}}}.dump();
}

// Writes tables for one test and builds creators that read them in place of the shipped ones.
struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-money-coin-amount") {}
    SetupDataCreator1* Creator(const std::string& levels, const std::string& sets) {
        Platform::Node* node = Platform::Node::Create("Creator");
        auto* creator = node->AddComponent<SetupDataCreator1>();
        // Both paths are set before the creator is handed out, because GetTables and Create work
        // from them.
        creator->m_masterTable = levels;
        creator->m_patternMasterTable = sets;
        return creator;
    }
};

TEST(NumberMoneyCoinAmountTestCreators, ChoicesDifferInTotalOnlyTheFirstSetOfATotalIsWrongAndEveryOtherPairNamesAnotherTotal) {
    Fixture fixture;
    const std::string level = LevelOf("NumberMoneyCoinAmountController2");
    // Rows 0 and 1 are both 20 yen; 10 yen and 6 yen once each.
    const std::string sets = fixture.Write("nmca_sets", "[" + SetJson(1, {10, 10}) + "," + SetJson(1, {10, 5, 5}) + "," + SetJson(1, {10}) + "," +
                                                                  SetJson(1, {5, 1}) + "," + SetJson(2, {1, 1}) + "]");
    // Asks question 1 for three choices from mission 1, which has exactly three totals: 20, 10 and
    // 6. The 2-yen set of mission 2 is there to show that sets of another mission stay out.
    SetupDataCreator1* creator = fixture.Creator(fixture.Write("nmca_levels", R"([{"a": ")" + level + R"(", "b": 1, "c": 3, "d": 1}])"), sets);
    const Tables tables = creator->GetTables();
    // The two 20-yen rows are told apart by address. That works because a question points at the
    // same rows that GetTables returns, so these pointers can be compared with the ones drawn
    // below.
    const SetRow* first20 = &tables.sets->All()[0];
    const SetRow* second20 = &tables.sets->All()[1];
    std::set<const SetRow*> asked;
    std::set<int> places;
    // A question is a random draw, so one alone cannot show that each set can be asked or that the
    // right one moves about. The two sets above gather what sixty draws reached.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 q = creator->Create(fixture.board.Question(level, 1));
        ASSERT_EQ(q.m_choicePatternMasters.size(), 3u);
        EXPECT_EQ(q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctPatternMaster);
        std::set<int> totals;
        for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
            const SetRow* choice = q.m_choicePatternMasters[i];
            EXPECT_EQ(choice->GetMissionNumber().Value(), 1);
            totals.insert(choice->TotalValue());
            // The second 20-yen row may well stand here as the asked set, so it is ruled out for
            // the wrong places only.
            if (static_cast<int>(i) != q.m_correctIndex) {
                EXPECT_NE(choice, second20) << "of two sets of a total only the first is a wrong choice";
            }
            // The pair is the set whose amount a labelled button would show. It is the choice
            // itself at the right place and a set of another total elsewhere; a wrong button
            // paired with its own total would become a second true label.
            const SetRow* pair = q.m_pairPatternMasters.at(i);
            EXPECT_EQ(pair->GetMissionNumber().Value(), 1);
            if (static_cast<int>(i) == q.m_correctIndex) {
                EXPECT_EQ(pair, choice);
            } else {
                EXPECT_NE(pair->TotalValue(), choice->TotalValue()) << "a wrong button's label names another amount";
            }
            const CommonLayoutMaster* layout = q.m_commonLayoutMasters.at(i);
            ASSERT_NE(layout, nullptr);
            // The layout must have exactly one place per piece but may be smaller than the area:
            // two coins get an area of 2 x 2, and a layout of 2 x 1 passes as well.
            EXPECT_EQ(layout->Number(), choice->Count());
            EXPECT_LE(layout->Column(), AreaFor(choice->Count(), kLargest).Column());
            EXPECT_LE(layout->Row(), AreaFor(choice->Count(), kLargest).Row());
        }
        EXPECT_EQ(totals.size(), 3u) << "no two choices of one total";
        asked.insert(q.m_correctPatternMaster);
        places.insert(q.m_correctIndex);
    }
    EXPECT_TRUE(asked.count(first20) && asked.count(second20)) << "either set of a total can be asked";
    // Mission 1 has four rows, and all of them must have been asked, although they make only three
    // totals.
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(places.size(), 3u) << "the right set stands at every place";
}

TEST(NumberMoneyCoinAmountTestCreators, FewerOtherTotalsThanChoicesGiveFewerChoicesAndLevelTwoTitlesByTheirNumber) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> sets;
        int choiceCount;
        size_t choices;
        const char* title;
    };
    // The number of choices is the smaller of the number wanted and the number of different
    // totals. Totals of 120, 200 and 120 yen make two amounts, so three wanted choices shrink to
    // two; two sets of 120 yen leave one. In the last case three amounts exist and the wanted
    // number of one is the limit. The two-choice title belongs to exactly two, so a single choice
    // takes the other one.
    const Case cases[] = {
        {"two totals", {{100, 10, 10}, {100, 100}, {100, 10, 5, 5}}, 3, 2, "two"},
        {"one total: the right set alone", {{100, 10, 10}, {100, 10, 5, 5}}, 3, 1, "many"},
        {"one choice asked for", {{100, 10, 10}, {100, 100}, {10}}, 1, 1, "many"},
    };
    const std::string level = LevelOf("NumberMoneyCoinAmountController2");
    // Counts up with each levels table, so file names differ across cases and screens: the first
    // case writes levels 0, 1 and 2, and the second begins at 3.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fixture;
        std::string rows;
        for (const std::vector<int>& set : c.sets) rows += (rows.empty() ? "" : ",") + SetJson(4, set);
        const std::string sets = fixture.Write("nmca_few_sets_" + std::to_string(n), "[" + rows + "]");
        const std::string levels = fixture.Write("nmca_few_levels_" + std::to_string(n++), R"([{"a": ")" + level + R"(", "b": 1, "c": )" +
                                                                                             std::to_string(c.choiceCount) + R"(, "d": 4}])");
        // The creator is tried alone first, so a wrong number of choices shows up before a screen
        // is involved.
        const SetupData1 q = fixture.Creator(levels, sets)->Create(fixture.board.Question(level, 1));
        ASSERT_EQ(q.m_choicePatternMasters.size(), c.choices);
        EXPECT_EQ(q.m_pairPatternMasters.size(), c.choices);
        EXPECT_EQ(q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctPatternMaster);

        // The level's screen over the same tables.
        HeldVoiceBoard::Board board;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/NumberMoneyCoinAmountController2");
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        auto* creator = root->GetComponentInChildren<SetupDataCreator1>(true);
        // The screen's own creator is pointed at the written tables between instantiation and
        // SetupAsync; setup builds the question, so a later change would miss it.
        creator->m_masterTable = levels;
        creator->m_patternMasterTable = sets;
        ComprehensionTestWorkPatternSetupData question = ComprehensionTestSupport::WithShippedRow(board.Question(level, 1));
        auto setup = root->GetComponent<GroupChoiceController>()->SetupAsync(question);
        // Setup finishes only while the engine runs, and its result is read after that. The limit
        // turns a setup that never completes into a failure instead of a hang.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
        EXPECT_EQ(forced.ForceIncorrectData() != nullptr, c.choices > 1) << "one choice has no wrong answer to force";
        EXPECT_EQ(root->GetComponentsInChildren<ChoiceButton>(false).size(), c.choices);
        // Which set is asked is left to the draw, so the expected title and voices are made from
        // the question the controller holds.
        const SetRow& asked = *root->GetComponent<GroupChoiceController>()->Asked<SetupData1>()->m_correctPatternMaster;
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(level, c.title);
        // The two titles must differ, or the next comparison could not show which of them was
        // picked.
        EXPECT_NE(title.text, ComprehensionTestSupport::ShippedLevelTitle(level, std::string(c.title) == "two" ? "many" : "two").text);
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::FillTitleMark(title.text, "{word}", StringExtensionMethods::Em(asked.TotalValueWithYen())));
        std::vector<std::string> voices = asked.VoiceFileNames();
        // Only the title's last voice follows the amount's voices in the expected list.
        voices.push_back(title.voices.back());
        EXPECT_EQ(board.host.titleVoices, voices) << "the amount's voices, then the title's by the number of choices";
        // Destroyed at once so that this screen is gone before the next one is built on the same
        // board.
        Platform::DestroyImmediate(root);

        // The other two screens build over the same question shape.
        for (const char* name : {"NumberMoneyCoinAmountController1", "NumberMoneyCoinAmountController5"}) {
            SCOPED_TRACE(name);
            const std::string other = LevelOf(name);
            // A level row carries its level's id, so each screen needs a levels table of its own,
            // while the sets table can be shared.
            const std::string otherLevels = fixture.Write("nmca_few_levels_" + std::to_string(n++), R"([{"a": ")" + other + R"(", "b": 1, "c": )" +
                                                                                                      std::to_string(c.choiceCount) + R"(, "d": 4}])");
            Platform::Node* screen = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(std::string("ComprehensionTest/Controller/") + name)->Get());
            auto* otherCreator = screen->GetComponentInChildren<SetupDataCreator1>(true);
            otherCreator->m_masterTable = otherLevels;
            otherCreator->m_patternMasterTable = sets;
            // The common interface sets up either kind of screen; only counting the shown choices
            // below needs the concrete controller.
            auto* controller = screen->GetComponent<IComprehensionTestWorkPatternController>();
            auto built = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(other, 1)));
            ASSERT_TRUE(board.engine.RunUntil([&] { return built.IsCompleted(); }, 100'000));
            EXPECT_EQ(built.GetResult().ForceIncorrectData() != nullptr, c.choices > 1);
            // Template 1 has the shown-thing controller and template 5 the group one, so the count
            // is fetched from whichever the screen carries.
            const size_t shown = std::string(name) == "NumberMoneyCoinAmountController1" ? screen->GetComponent<ShownChoiceController>()->Choices().size()
                                                                                         : screen->GetComponent<GroupChoiceController>()->Choices().size();
            EXPECT_EQ(shown, c.choices);
            Platform::DestroyImmediate(screen);
        }
    }
}

// Creates a question, passes it back as a stored result and expects the same question again with
// no new draw.
TEST(NumberMoneyCoinAmountTestCreators, AReviewRebuildsTheVeryQuestionWithoutDrawingAndAnotherRecordIsTheCastError) {
    ComprehensionTestSupport::Board board;
    Platform::Node* node = Platform::Node::Create("Creator");
    auto* creator = node->AddComponent<SetupDataCreator1>();
    const std::string level = LevelOf("NumberMoneyCoinAmountController5");
    const SetupData1 first = creator->Create(board.Question(level, 3));
    const ComprehensionTestWorkPatternStatus status(level, WorkType::KAZU, 3, false);
    const CommonLayoutLoaderUnique2& deck = CommonLayoutLoaderStatic::Loader();
    // Taken after the first question has used the shared layout deck. If the rebuild drew layouts
    // again, the remaining count or the last used name would give it away.
    const int remaining = deck.RemainingCount();
    const std::string last = deck.LastUsedName();
    // The stored result holds the first question itself as its record, and its presence is what
    // turns Create from drawing to rebuilding.
    const SetupData1 again = creator->Create(board.Question(level, 3, ChoiceIndexResultDataCreator::Create(status, false, first, 0)));
    // These lists hold pointers, so equality means the very same table rows in the same places,
    // not just rows with equal amounts.
    EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters) << "the same sets in the same order";
    EXPECT_EQ(again.m_pairPatternMasters, first.m_pairPatternMasters);
    EXPECT_EQ(again.m_commonLayoutMasters, first.m_commonLayoutMasters);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    EXPECT_EQ(deck.RemainingCount(), remaining) << "the layout deck is left alone";
    EXPECT_EQ(deck.LastUsedName(), last);
    // The stored record is a string here instead of the question type, and Create must throw
    // rather than fall back to a fresh draw.
    EXPECT_THROW(creator->Create(board.Question(level, 3, ChoiceIndexResultDataCreator::Create(status, false, std::string("x"), 0))), std::exception);
}

// --- level screens ----------------------------------------------------------------------------------------

// The level's first question on a host whose voices end when told; the tapped button right or wrong.
struct Answered {
    std::vector<std::string> heard;
    // Both indexes start at -1, which is no choice. These defaults remain if an assertion in
    // PlayAndAnswer returns early.
    int storedIndex = -1;
    R type = R::INCORRECT;
    int correctIndex = -1;
};

// Read the amount runs on the shown-thing screen, the set levels on the group screen.
int CorrectIndexOf(const ShownChoiceController& screen) { return screen.CorrectIndex(); }
// The two overloads give PlayAndAnswer one name for both controller types.
int CorrectIndexOf(const GroupChoiceController& screen) { return screen.CorrectIndex(); }

// The group screen's money buttons in choice order.
std::vector<ChoiceButton*> SetButtons(const GroupChoiceController& screen) {
    std::vector<ChoiceButton*> out;
    // One entry is added per choice, so the button at place i keeps belonging to the set at place
    // i of the question.
    for (Platform::Component* choice : screen.Choices()) out.push_back(dynamic_cast<ChoiceButton*>(choice));
    return out;
}

// Taps one button, tries a second while the first is being judged, and records what was heard and
// stored. It returns void because the fatal assertions require that, so the outcome leaves through
// the last parameter.
template <class Controller>
void PlayAndAnswer(HeldVoiceBoard::Board& board, HeldVoiceBoard::Screen& screen, bool right, Platform::Node* (*finder)(Platform::Node*, bool), Answered& out) {
    ASSERT_TRUE(screen.ready);
    auto* controller = screen.root->GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    out.correctIndex = CorrectIndexOf(*controller);
    Platform::Node* target = finder(screen.root, right);
    // The opposite button is needed for the second tap, so the question must offer at least two
    // choices.
    Platform::Node* other = finder(screen.root, !right);
    ASSERT_TRUE(target && other);
    // Drops whatever was played up to now, so that the voices recorded later are only those that
    // follow the tap.
    board.host.voices.played.clear();
    target->GetComponent<ButtonEvent>()->Click();
    // The block must be up as soon as the first click returns, before the second click is tried.
    EXPECT_TRUE(TapBlocker::IsBlock());
    other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
    // Lets the judging get under way before the voices are ended; they end only when told to on
    // this host.
    board.engine.Step(30);
    board.host.voices.End();
    ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
    // The wait above stops at the first answer, so these extra steps give a second one time to
    // arrive. Without them the count of one would prove little.
    board.engine.Step(120);
    ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
    // The block has to be lifted once the answer is in, or later taps would stay dead.
    EXPECT_FALSE(TapBlocker::IsBlock());
    out.heard = board.host.voices.played;
    out.type = board.host.answers[0].type;
    out.storedIndex = board.host.answers[0].result->ChoiceIndex();
}

TEST(NumberMoneyCoinAmountTestLevels, ReadTheAmountShowsTheAskedCoinsAndARightTapReadsItsAmount) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        HeldVoiceBoard::Board board;
        HeldVoiceBoard::Screen screen(board, "NumberMoneyCoinAmountController1");
        ASSERT_TRUE(screen.ready);
        auto* controller = screen.root->GetComponent<ShownChoiceController>();
        // A copy of the question, kept as the expected value for the screen and for the answer
        // that follows.
        const SetupData1 q = *controller->Asked<SetupData1>();
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(screen.level->ComprehensionTestId());
        EXPECT_EQ(board.host.titleText, title.text);
        EXPECT_EQ(board.host.titleVoices, title.voices);
        // The asked coins, as many of each kind as the set holds, in any order.
        std::vector<const Platform::SpriteRenderer*> pieces;
        for (const Platform::Component* piece : controller->Shown()) pieces.push_back(dynamic_cast<const Platform::SpriteRenderer*>(piece));
        const auto sprites = SpritesOn(pieces);
        ASSERT_EQ(sprites.size(), q.m_correctPatternMaster->Values().size());
        // Values and sprites cannot be compared directly, so each is counted by kind: 10, 5, 5
        // gives counts of 1 and 2, and so must the pictures.
        std::map<int, int> values;
        for (const int v : q.m_correctPatternMaster->Values()) ++values[v];
        std::map<const Platform::Sprite*, int> shown;
        for (const auto& s : sprites) ++shown[s.get()];
        // Multisets drop both the order and the keys, so only the sizes of the groups have to
        // agree.
        std::multiset<int> a, b;
        for (const auto& [v, n] : values) a.insert(n);
        for (const auto& [s, n] : shown) b.insert(n);
        EXPECT_EQ(a, b);
        std::vector<std::string> labels, amounts;
        for (ChoiceButtonComponent* button : screen.root->GetComponentsInChildren<ChoiceButtonComponent>(false))
            labels.emplace_back(button->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text());
        for (const SetRow* choice : q.m_choicePatternMasters) amounts.push_back(choice->TotalValueWithYen());
        // Both lists are sorted, so the comparison does not depend on the order in which the
        // buttons are found.
        std::sort(labels.begin(), labels.end());
        std::sort(amounts.begin(), amounts.end());
        EXPECT_EQ(labels, amounts);
        Answered answered;
        PlayAndAnswer<ShownChoiceController>(board, screen, right, &NumberMoneyCoinAmountFinders::AmountChoice, answered);
        EXPECT_EQ(answered.type, right ? R::CORRECT : R::INCORRECT);
        // One line covers both runs: a right tap must store the correct index, and a wrong tap
        // must store a different one.
        EXPECT_EQ(answered.storedIndex == answered.correctIndex, right);
        EXPECT_EQ(answered.heard, right ? q.m_correctPatternMaster->VoiceFileNames() : std::vector<std::string>{}) << "a wrong tap reads nothing";
    }
}

TEST(NumberMoneyCoinAmountTestLevels, FindTheMoneyNamesTheAmountAndEveryTapReadsTheTappedCoins) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        HeldVoiceBoard::Board board;
        HeldVoiceBoard::Screen screen(board, "NumberMoneyCoinAmountController2");
        ASSERT_TRUE(screen.ready);
        auto* controller = screen.root->GetComponent<GroupChoiceController>();
        const SetupData1 q = *controller->Asked<SetupData1>();
        ASSERT_EQ(q.m_choicePatternMasters.size(), 3u);
        // Three choices stand on this screen, so the title for many is expected here, not the one
        // for two.
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(screen.level->ComprehensionTestId(), "many");
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::FillTitleMark(title.text, "{word}", StringExtensionMethods::Em(q.m_correctPatternMaster->TotalValueWithYen())));
        std::vector<std::string> voices = q.m_correctPatternMaster->VoiceFileNames();
        voices.push_back(title.voices.back());
        EXPECT_EQ(board.host.titleVoices, voices);
        for (size_t i = 0; i < SetButtons(*controller).size(); ++i) {
            SCOPED_TRACE(i);
            // Button, piece and value are matched by place: button i shows set i, with its pieces
            // in the order of the set's values.
            ExpectPiecesShow(SpritesOn(SetButtons(*controller)[i]->Pieces()), q.m_choicePatternMasters[i]->Values());
        }
        EXPECT_LT(SetButtons(*controller)[0]->GetNode()->Position().x, SetButtons(*controller)[1]->GetNode()->Position().x) << "one row";
        Answered answered;
        PlayAndAnswer<GroupChoiceController>(board, screen, right, &NumberMoneyCoinAmountFinders::SetChoice, answered);
        EXPECT_EQ(answered.type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(answered.storedIndex == answered.correctIndex, right);
        // The expected voices are looked up by the stored index, because the wrong button is
        // simply the first one the finder meets and may hold either of the other sets.
        EXPECT_EQ(answered.heard, q.m_choicePatternMasters.at(static_cast<size_t>(answered.storedIndex))->VoiceFileNames()) << "right or wrong";
    }
}

TEST(NumberMoneyCoinAmountTestLevels, TheTrueAmountHasOneLabelThatMatchesItsCoins) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        HeldVoiceBoard::Board board;
        HeldVoiceBoard::Screen screen(board, "NumberMoneyCoinAmountController5");
        ASSERT_TRUE(screen.ready);
        auto* controller = screen.root->GetComponent<GroupChoiceController>();
        const SetupData1 q = *controller->Asked<SetupData1>();
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::ShippedLevelTitle(screen.level->ComprehensionTestId()).text);
        int matching = 0;
        // Two parallel lists are checked on each button: the label comes from the pair at its
        // place and the coins from the choice at the same place.
        for (size_t i = 0; i < SetButtons(*controller).size(); ++i) {
            const std::string label(SetButtons(*controller)[i]->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text());
            EXPECT_EQ(label, q.m_pairPatternMasters[i]->TotalValueWithYen());
            ExpectPiecesShow(SpritesOn(SetButtons(*controller)[i]->Pieces()), q.m_choicePatternMasters[i]->Values());
            // Counted from what each button shows and not from the correct index, so a wrong
            // button that happened to tell its own amount would raise the count to two.
            if (label == q.m_choicePatternMasters[i]->TotalValueWithYen()) ++matching;
        }
        EXPECT_EQ(matching, 1) << "exactly one label tells its own coins";
        Answered answered;
        PlayAndAnswer<GroupChoiceController>(board, screen, right, &NumberMoneyCoinAmountFinders::SetChoice, answered);
        EXPECT_EQ(answered.type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(answered.storedIndex == answered.correctIndex, right);
        // On this screen a wrong tap stays silent, unlike on the find-the-money screen, where the
        // tapped coins are read either way.
        EXPECT_EQ(answered.heard, right ? q.m_correctPatternMaster->VoiceFileNames() : std::vector<std::string>{});
    }
}

// The set screen of levels 2 and 5 reads a tap as its row's "read_tapped" says, not as its level: the tapped
// coins right or wrong, or a right set's amount only (that one reads while the label jumps, so only on a
// template whose sets carry labels).
TEST(NumberMoneyCoinAmountTestLevels, TheSetScreenReadsATapAsItsRowSays) {
    struct Case {
        const char* templateName;
        const char* reads;
    };
    // Template 5 runs with both settings, so a difference between those runs can come only from
    // the setting.
    for (const Case c : {Case{"NumberMoneyCoinAmountController2", "always"}, Case{"NumberMoneyCoinAmountController5", "always"},
                         Case{"NumberMoneyCoinAmountController5", "right_only"}}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(c.templateName) + " " + c.reads + (right ? " right" : " wrong"));
            HeldVoiceBoard::Board board;
            // The last argument replaces read_tapped in the level's row for this screen, leaving
            // the template as it is.
            HeldVoiceBoard::Screen screen(board, c.templateName, nlohmann::json::object(), nullptr, {{"read_tapped", std::string(c.reads)}});
            Answered answered;
            PlayAndAnswer<GroupChoiceController>(board, screen, right, &NumberMoneyCoinAmountFinders::SetChoice, answered);
            const SetupData1& q = *screen.root->GetComponent<GroupChoiceController>()->Asked<SetupData1>();
            EXPECT_EQ(answered.storedIndex == answered.correctIndex, right);
            // With "always" both taps are read; with "right_only" only the right one is, and the
            // wrong one must leave the list of heard voices empty.
            const bool readsIt = std::string(c.reads) == "always" || right;
            EXPECT_EQ(answered.heard, readsIt ? q.m_choicePatternMasters.at(static_cast<size_t>(answered.storedIndex))->VoiceFileNames()
                                              : std::vector<std::string>{});
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(NumberMoneyCoinAmountTestResultCells, EachCellShowsItsSetAndAmountAndATapOpensEveryChoiceWithItsTrueAmount) {
    ComprehensionTestSupport::CellScreen screen;
    const Tables tables = LoadTables(kLevels, kSets, kLargest);
    // Mission 10: 731, 512 and 120 yen; the 512-yen button was labelled 220 yen.
    const auto& all = tables.sets->All();
    // Returns the first set of mission 10 with the given total, or null. The cast on the last
    // return is needed because both returns of the lambda must have the same type.
    auto find = [&](int total) {
        for (const SetRow& s : all)
            if (s.GetMissionNumber().Value() == 10 && s.TotalValue() == total) return &s;
        return static_cast<const SetRow*>(nullptr);
    };
    const SetRow *a = find(731), *b = find(512), *c = find(120), *d = find(220);
    // The test rests on these four amounts being in the shipped table, so it stops here if one of
    // them is gone.
    ASSERT_TRUE(a && b && c && d);
    std::vector<const CommonLayoutMaster*> layouts;
    // Takes the first layout that the table offers for each set's number of pieces within 3 x 3;
    // at(0) throws if there is none.
    for (const SetRow* s : {a, b, c}) layouts.push_back(CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(s->Count(), 3, 3), nullptr).at(0));
    // Place 0 is the right one. The coins are 731, 512 and 120 yen, while the labels read 731, 220
    // and 731, so what a button held and what it said differ at places 1 and 2.
    const SetupData1 q(0, {a, b, c}, {a, d, a}, layouts);
    const ComprehensionTestWorkPatternStatus status("number_money_coin_amount_1", WorkType::KAZU, 2, false);
    struct Case {
        const char* cell;
        int chosen;
        const SetRow* money;
        std::string amount;
    };
    // The same stored question is shown in three ways. With place 1 chosen, cell 1 pairs the asked
    // 731-yen coins with the tapped 512 yen, while cell 3 shows the 512-yen coins under the label
    // of 220 yen they carried.
    const Case cases[] = {
        {"NumberMoneyCoinAmountResultCell1", 1, a, "512えん"},   // the shown coins, the tapped amount
        {"NumberMoneyCoinAmountResultCell2", 2, c, "731えん"},   // the tapped coins, the asked amount
        {"NumberMoneyCoinAmountResultCell3", 1, b, "220えん"},   // the tapped button as it looked
        {"NumberMoneyCoinAmountResultCell3", 0, a, "731えん"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cell) + " " + std::to_string(k.chosen));
        // The answer counts as correct only for place 0, in line with the question's correct
        // index.
        Platform::Node* cell = screen.Cell(k.cell, ChoiceIndexResultDataCreator::Create(status, k.chosen == 0, q, k.chosen));
        ASSERT_NE(cell, nullptr);
        std::vector<Platform::UI::Image*> pieces;
        Platform::Text* name = nullptr;
        // Pictures and name are taken together; if the cell has no such component, the name stays
        // null and the next assertion stops the test.
        if (auto* shown = cell->GetComponent<ResultCell>()) pieces = shown->Pictures(), name = shown->NameText();
        ASSERT_NE(name, nullptr);
        ExpectPiecesShow(SpritesOn(pieces), k.money->Values());
        EXPECT_EQ(std::string(name->text()), k.amount);
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> amounts;
        for (const Platform::Text* text : dialog->NameTexts()) amounts.emplace_back(text->text());
        // The second amount is 512 and not the 220 its button was labelled with, so the dialog
        // must read the choices and not the pairs.
        EXPECT_EQ(amounts, (std::vector<std::string>{"731えん", "512えん", "120えん"})) << "true amounts only, no label of level 5";
        // A fatal check, because the loop below indexes three groups of pieces.
        ASSERT_EQ(dialog->SetPieces().size(), 3u);
        for (size_t i = 0; i < 3; ++i) ExpectPiecesShow(SpritesOn(dialog->SetPieces()[i]), q.m_choicePatternMasters[i]->Values());
        // The dialog must go at once, or the next round would find two children under the parent
        // and take the old dialog for its own.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
    // The cell must refuse a stored record that is not this question type, just as the creator
    // does when rebuilding a question.
    EXPECT_THROW(screen.Cell("NumberMoneyCoinAmountResultCell1", ChoiceIndexResultDataCreator::Create(status, false, std::string("x"), 0)), std::exception)
        << "a result of another record is the cast error";
}

}  // namespace
}  // namespace MyProject
