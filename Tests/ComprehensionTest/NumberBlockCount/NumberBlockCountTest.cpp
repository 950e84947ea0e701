/*
 * Tests the block-count levels from their tables up to their screens: the load checks, the drawing
 * of piles, the level screens, and the result cells with their dialog. Piles and Question build
 * small stage lists and table rows, which Fixture writes out for the creators to read like shipped
 * ones. Stages are compared by address in several places, which works because LoadStages returns
 * the same list for the same files. The screen tests use the shipped templates and find their tap
 * targets through NumberBlockCountFinders, so screen order and choice order must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/Controller/NumberBlockCountControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/ResultCell/NumberBlockCountResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/ResultDialog/NumberBlockCountResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/TableFixture.h"
#include "Tests/ComprehensionTest/NumberBlockCount/NumberBlockCountFinder.h"

namespace MyProject {
namespace {

using namespace NumberBlockCount;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::IsSpoken;

// Adds only a name of its own to the shared fixture. Tests use its Write to store a table and its
// board to make the question data.
struct Fixture : ComprehensionTestSupport::TableFixture {
    Fixture() : TableFixture("myproject-number-block-count") {}
};

// A stage list of piles in one row: pile i has counts[i] blocks in columns of at most 9.
TextAssetsSetting Piles(const std::string& name, const std::vector<int>& counts) {
    // The digits of a line are column heights, so they add up to the count: 14 becomes "95" and 10
    // becomes "91". A count of 0 would give an empty line.
    TextAssetsSetting files;
    for (size_t i = 0; i < counts.size(); ++i) {
        std::string line;
        for (int left = counts[i]; left > 0; left -= 9) line += std::to_string(std::min(left, 9));
        Platform::AssetRef<Platform::TextAsset> file;
        // Files are numbered from 1, the same way the rows refer to them. The name is part of the
        // key, so each test passes its own to keep its piles apart from the others.
        file.Set(name + "/" + std::to_string(i + 1), Platform::TextAsset::FromText(name + std::to_string(i + 1), line));
        files.m_settings.push_back(file);
    }
    return files;
}

// Writes one table row as JSON: level id, question number, number of choices, stage files and a
// last number, left at 0 here. The files text goes in unquoted, so it must already be a JSON array
// such as "[1, 2]".
std::string Question(int task, int choices, const std::string& files, const std::string& id = "number_block_count_1") {
    return R"({"a": ")" + id + R"(", "b": )" + std::to_string(task) + R"(, "c": )" + std::to_string(choices) + R"(, "d": )" + files + R"(, "e": 0})";
}

// Keeps order and repeats, so the caller can match a count to its place among the choices and
// notice one that appears twice.
std::vector<int> Counts(const std::vector<const Stage*>& stages) {
    std::vector<int> out;
    for (const Stage* stage : stages) out.push_back(stage->BlockCount());
    return out;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(NumberBlockCountRows, TheShippedLevelsPassTheLoadCheckAndEveryPileAndTitleSpeaks) {
    ComprehensionTestSupport::Board board;
    std::vector<const ComprehensionTestMaster*> levels;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind("number_block_count_", 0) == 0) levels.push_back(&level);
    ASSERT_EQ(levels.size(), 4u) << "levels 1, 2, 5 and 6";
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
        ASSERT_NE(asset, nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        // A template carries one of two creators: the first for levels with choices, the fifth for
        // the written level. The flags given to ValidateLevel below depend on which was found.
        const auto* choose = root->GetComponentInChildren<SetupDataCreator1>(true);
        const auto* write = root->GetComponentInChildren<SetupDataCreator5>(true);
        ASSERT_TRUE(choose || write);
        const TextAssetsSetting& files = choose ? choose->m_textAssetsSetting : write->m_textAssetsSetting;
        const std::string& table = choose ? choose->m_masterTable : write->m_masterTable;
        // The stages and the rows are read through the settings stored in the template, so a
        // template that points at the wrong table or files fails here.
        const auto stages = LoadStages(files);
        const auto rows = LevelRow::LoadTableObject(table);
        ASSERT_NE(rows, nullptr);
        EXPECT_NO_THROW(Validate(*rows, table, *stages));
        // Goes beyond the table check with the demands of one level: pairs where the creator asks
        // for them, and a largest count where the answer is written.
        EXPECT_NO_THROW(ValidateLevel(*rows, table, *stages, level->ComprehensionTestId(), choose && choose->m_needsPairs, write != nullptr));
        // The flag lives in the template and the level is named in the catalogue. If they drifted
        // apart, the labelled level could start without its pairs having been checked.
        EXPECT_EQ(choose && choose->m_needsPairs, level->TemplateName() == "NumberBlockCountController6") << "the labelled level checks its pairs";
        // Question numbers start at 1 and must have no gap up to the level's question count,
        // because the creator looks its row up by level and number.
        for (int task = 1; task <= level->QuestionCount(); ++task)
            EXPECT_NE(IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(std::span<const LevelRow>(rows->All()),
                                                                                                              level->ComprehensionTestId(), task),
                      nullptr)
                << "question " << task;
        for (const Stage& stage : *stages) EXPECT_TRUE(IsSpoken(stage.VoiceFileName())) << stage.BlockCount();
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
        // Clears the instance before the next level's template is built.
        Platform::DestroyImmediate(root);
    }
}

TEST(NumberBlockCountRows, TheLoadCheckRefusesARowAQuestionCouldNotShowNamingTableRowAndFault) {
    Fixture fixture;
    // Files 2 and 3 both hold two blocks, which the "one count" case needs, and the list ends at
    // 4, so file 5 lies outside it.
    const auto stages = LoadStages(Piles("nbc_check", {1, 2, 2, 3}));
    struct Case {
        const char* name;
        std::string rows;
        const char* fault;
    };
    // The faults are ones a draw would run into: nothing to choose, nothing to draw from, or piles
    // that cannot be told apart by count. Two rows for one question would leave open which of them
    // applies.
    const Case cases[]{
        {"no choice", "[" + Question(1, 0, "[1, 2]") + "]", "no choice"},
        {"no file", "[" + Question(1, 2, "[]") + "]", "no stage file"},
        {"a file outside the list", "[" + Question(1, 2, "[1, 5]") + "]", "stage file 5 is not in the list of 4"},
        {"one count", "[" + Question(1, 3, "[2, 3]") + "]", "all its piles have the same count"},
        {"question twice", "[" + Question(1, 2, "[1, 2]") + ", " + Question(1, 2, "[3, 4]") + "]", "given twice"},
        {"no catalogue row", "[" + Question(1, 2, "[1, 2]", "nbc_nowhere") + "]", "no catalogue row"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table name for each case, which the expected message then has to repeat.
        const std::string table = fixture.Write("nbc_refused_" + std::to_string(n++), c.rows);
        const auto rows = LevelRow::LoadTableObject(table);
        ASSERT_NE(rows, nullptr);
        try {
            Validate(*rows, table, *stages);
            // Reached only when the faulty rows pass. The loop goes on to the other cases.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(table + " row"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST(NumberBlockCountCreator, WrongPilesAreOfOtherCountsWithinTwoAndNoFileComesBackWithinATest) {
    Fixture fixture;
    // The expected counts can be fixed although drawing is random, because for the asked count
    // just as many near counts exist as are listed. With 4 5 5 6 9 and a 5 asked, the other 5 has
    // the same count and 9 is four away, which leaves 4 and 6.
    struct Case {
        const char* name;
        std::vector<int> counts;
        int choices;
        // When this count is asked, the other choices' counts.
        int asked;
        std::vector<int> others;
    };
    const Case cases[]{
        // The second 5 and the 9 are never choices beside a 5.
        {"counts 4 5 5 6 9", {4, 5, 5, 6, 9}, 3, 5, {4, 6}},
        // Only one side is near: three choices although four are asked.
        {"counts 2 3 4", {2, 3, 4}, 4, 2, {3, 4}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupDataCreator1 creator;
        creator.m_textAssetsSetting = Piles("nbc_pool_" + std::to_string(n), c.counts);
        std::string files = "[";
        // Lists all files of the case by number, "[1, 2, 3, 4, 5]" for five piles, so the creator
        // may draw any of them.
        for (size_t i = 0; i < c.counts.size(); ++i) files += (i ? ", " : "") + std::to_string(i + 1);
        creator.m_masterTable = fixture.Write("nbc_pool_" + std::to_string(n++), "[" + Question(1, c.choices, files + "]") + "]");
        bool seen = false;
        // Which pile is asked is left to chance. The general rules are checked on all sixty draws,
        // the exact list only on those that ask the chosen count.
        for (int draw = 0; draw < 60; ++draw) {
            const SetupData1 asked = creator.Create(fixture.board.Question("number_block_count_1", 1));
            std::vector<int> counts = Counts(asked.m_choicePatternMasters);
            // Two piles of the same count would both be right, so the set must be as large as the
            // list.
            EXPECT_EQ(std::set<int>(counts.begin(), counts.end()).size(), counts.size()) << "no count twice among the choices";
            const int correct = asked.m_correctPatternMaster->BlockCount();
            for (const int count : counts) EXPECT_LE(std::abs(count - correct), 2);
            // Pairs run parallel to the choices. The right choice is its own pair, and a wrong one
            // has a pile one block larger or smaller, or null when the list offers none.
            for (size_t i = 0; i < asked.m_pairPatternMasters.size(); ++i) {
                if (static_cast<int>(i) == asked.m_correctIndex) {
                    EXPECT_EQ(asked.m_pairPatternMasters[i], asked.m_choicePatternMasters[i]);
                } else if (asked.m_pairPatternMasters[i]) {
                    EXPECT_EQ(std::abs(asked.m_pairPatternMasters[i]->BlockCount() - counts[i]), 1) << "a pair is one block away";
                }
            }
            if (correct != c.asked) continue;
            seen = true;
            // Takes the asked count out and sorts the rest, since the choices may come in any
            // order.
            counts.erase(std::find(counts.begin(), counts.end(), correct));
            std::sort(counts.begin(), counts.end());
            EXPECT_EQ(counts, c.others);
        }
        // Without this the exact list could go unchecked: if the chosen count did not come up in
        // any draw, the loop would pass in silence.
        EXPECT_TRUE(seen) << "the asked count came up";
    }

    // The files are read once, and a test asks each file once before any again.
    const TextAssetsSetting files = Piles("nbc_once", {1, 2, 3, 4, 5, 6});
    // Equal addresses mean that the second call returned the list of the first and did not read
    // the files again.
    EXPECT_EQ(LoadStages(files).get(), LoadStages(files).get());
    SetupDataCreator1 creator;
    creator.m_textAssetsSetting = files;
    creator.m_masterTable = fixture.Write("nbc_once", "[" + Question(1, 2, "[1, 2, 3, 4, 5, 6]") + "]");
    // A new test starts: the picker forgets what the cases above drew.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    // Collects stage addresses, which stay comparable between draws because the list is loaded
    // once. Six draws from six files must give six different stages, so a single repeat makes the
    // set too small.
    std::set<const Stage*> asked;
    for (int draw = 0; draw < 6; ++draw) asked.insert(creator.Create(fixture.board.Question("number_block_count_1", 1)).m_correctPatternMaster);
    EXPECT_EQ(asked.size(), 6u);

    // A reviewed question comes back with the same piles in the same order.
    const SetupData1 first = creator.Create(fixture.board.Question("number_block_count_1", 1));
    // Stores the drawn question as a finished answer, in the form in which a review hands it back.
    const auto stored = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_block_count_1", WorkType::KAZU, 1, false), true, first,
                                                             first.m_correctIndex);
    const SetupData1 again = creator.Create(fixture.board.Question("number_block_count_1", 1, stored));
    // Compares stage pointers in order, so a new shuffle of the same piles would fail as well.
    EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
}

// --- screens ----------------------------------------------------------------------------------------------

TEST(NumberBlockCountLevels, EachScreenShowsItsPilesAndCountsAndReportsTheTappedPlace) {
    // Runs each choice screen with a right and a wrong tap. The written level has no choices to
    // tap and is not part of this test.
    for (const char* name : {"NumberBlockCountController1", "NumberBlockCountController2", "NumberBlockCountController6"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(name) + (right ? " right" : " wrong"));
            ComprehensionTestSupport::Board board;
            // The last character of the controller name is the level number:
            // NumberBlockCountController6 leads to number_block_count_6.
            const std::string levelId = std::string("number_block_count_") + std::string(name).back();
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/" + std::string(name));
            ASSERT_NE(asset, nullptr);
            Platform::Node* root = Platform::Instantiate(asset->Get());
            // The screens use different controller classes, so the test reaches them through the
            // interface they share.
            auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
            ASSERT_NE(controller, nullptr);
            // Handed its row, as the level host does.
            ComprehensionTestWorkPatternSetupData question = ComprehensionTestSupport::WithShippedRow(board.Question(levelId, 3));
            auto setup = controller->SetupAsync(question);
            // The question exists only after setup has finished, and setup advances only while the
            // engine is stepped.
            ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            setup.GetResult();
            // Stays null if neither screen class is on the root, which the assertion below catches
            // before the question is used.
            const SetupData1* asked = nullptr;
            if (auto* one = root->GetComponent<ShownChoiceController>()) asked = one->Asked<SetupData1>();
            // Levels 2 and 6 run the one pile screen, their rows telling it apart.
            if (auto* piles = root->GetComponent<GroupChoiceController>()) asked = piles->Asked<SetupData1>();
            ASSERT_NE(asked, nullptr);
            // Reads the choices through the finder, so the finder's order is checked against the
            // question's here, along with the screen.
            const auto choices = NumberBlockCountFinders::Choices(root);
            ASSERT_EQ(choices.size(), asked->m_choicePatternMasters.size());
            const std::string count = std::to_string(asked->m_correctPatternMaster->BlockCount());
            if (levelId == "number_block_count_1") {
                // The first level shows one pile and asks for its number, so the blocks are
                // counted on the pile and the numbers read from the buttons.
                EXPECT_EQ(root->Find("Heap")->GetComponent<BlockCount1::Blocks>()->List().size(), static_cast<size_t>(asked->m_correctPatternMaster->BlockCount()))
                    << "the asked pile is shown";
                for (size_t i = 0; i < choices.size(); ++i)
                    EXPECT_EQ(choices[i]->Find("Number")->GetComponent<Platform::TextMesh>()->text(), std::to_string(asked->m_choicePatternMasters[i]->BlockCount()));
            } else if (levelId == "number_block_count_6") {
                // The right pile tells its own count; every other label is one block off its pile.
                for (size_t i = 0; i < choices.size(); ++i) {
                    const int label = std::stoi(choices[i]->Find("Label")->GetComponent<Platform::TextMesh>()->text());
                    const int own = asked->m_choicePatternMasters[i]->BlockCount();
                    // With a pile of 5, the right choice must say 5 and a wrong one 4 or 6. One
                    // true label is what makes the question answerable.
                    EXPECT_EQ(std::abs(label - own), static_cast<int>(i) == asked->m_correctIndex ? 0 : 1);
                }
            } else {
                for (size_t i = 0; i < choices.size(); ++i)
                    EXPECT_EQ(choices[i]->GetComponent<BlockCount1::Blocks>()->List().size(), static_cast<size_t>(asked->m_choicePatternMasters[i]->BlockCount()));
                const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(levelId);
                // The shipped title has a mark where the asked count goes. The screen must put the
                // number there in the text and the pile's own voice in the middle of the three
                // voices.
                EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::FillTitleMark(title.text, "{word}", "<style=em>" + count + "</style>"));
                ASSERT_EQ(title.voices.size(), 3u);
                EXPECT_EQ(title.voices[1], "{word}");
                EXPECT_EQ(board.host.titleVoices, (std::vector<std::string>{title.voices[0], asked->m_correctPatternMaster->VoiceFileName(), title.voices[2]}))
                    << "the count between the two voices";
            }
            // Takes both nodes before tapping, so the second tap goes to the opposite choice: a
            // wrong one after a right tap, and the right one after a wrong tap.
            Platform::Node* target = NumberBlockCountFinders::Choice(root, right);
            Platform::Node* other = NumberBlockCountFinders::Choice(root, !right);
            ASSERT_TRUE(target && other);
            target->GetComponent<ButtonEvent>()->Click();
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // Leaves time for a second answer to arrive, so the count below shows that the other
            // tap was ignored.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
            EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            // Leads the reported index back through the choices to the node that was tapped. This
            // holds for right and wrong taps alike.
            EXPECT_EQ(choices.at(static_cast<size_t>(board.host.answers[0].result->ChoiceIndex())), target);
            Platform::DestroyImmediate(root);
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(NumberBlockCountResultCells, EachCellShowsItsPileAndNumberAndATapOpensTheQuestionsPiles) {
    ComprehensionTestSupport::Board board;
    // The question below points straight into this list, so the list has to live longer than the
    // cells and dialogs made from it.
    static const auto stages = LoadStages(Piles("nbc_cells", {3, 4, 5}));
    // The piles have 3, 4 and 5 blocks and the one with 4 is right. All three pairs are the pile
    // of 4: one block from 3 and from 5, and the right choice's own pile.
    const SetupData1 question(1, {&(*stages)[0], &(*stages)[1], &(*stages)[2]}, {&(*stages)[1], &(*stages)[1], &(*stages)[1]});
    // The pile of 5 is tapped, so the picked and the asked count differ and a cell that mixed them
    // up would fail.
    const int tapped = 2;
    struct Case {
        const char* cell;
        size_t blocks;
        const char* number;
    };
    // After a wrong pick: the asked pile with the picked number; the picked pile with the asked number.
    // The labelled level's cell shows the label the picked pile carried (its pair, here 4).
    const Case cases[]{{"NumberBlockCountResultCell1", 4, "5"}, {"NumberBlockCountResultCell2", 5, "4"}, {"NumberBlockCountResultCell3", 5, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A new screen for each cell, so the single dialog expected below can only come from this
        // tap.
        ComprehensionTestSupport::CellScreen screen;
        const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_block_count_1", WorkType::KAZU, 1, false), false,
                                                                 question, tapped);
        Platform::Node* cell = screen.Cell(c.cell, result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.number);
        EXPECT_EQ(cell->Find("Blocks")->GetComponent<BlockCount1::UIBlocks>()->List().size(), c.blocks);
        Platform::UITestInput::Tap(cell);
        screen.screen.engine->Step(90);
        // Searches the whole tree below the dialog parent, hidden nodes included, so a second
        // dialog would be counted too.
        auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
        ASSERT_EQ(dialogs.size(), 1u) << "a tap opens the dialog";
        ASSERT_EQ(dialogs[0]->Names().size(), 3u);
        // The dialog lists all piles of the question in choice order, whichever of them was
        // tapped.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dialogs[0]->Names()[i]->text(), std::to_string(question.m_choicePatternMasters[i]->BlockCount()));
    }
    // The written level: the pile and the number written; its dialog shows that one pile.
    ComprehensionTestSupport::CellScreen screen;
    // The right index is 3, which in the numbers from 1 to 5 stands for 4, the count of this pile.
    const SetupData5 written(3, {1, 2, 3, 4, 5}, &(*stages)[1]);
    // Index 2 stands for the written number 3, a wrong answer. The cell must show that 3 beside
    // the pile of four.
    const auto result = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_block_count_5", WorkType::KAZU, 1, false), false, written, 2);
    Platform::Node* cell = screen.Cell("NumberBlockCountResultCell5", result);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), "3");
    EXPECT_EQ(cell->Find("Blocks")->GetComponent<BlockCount1::UIBlocks>()->List().size(), 4u);
    Platform::UITestInput::Tap(cell);
    screen.screen.engine->Step(90);
    auto dialogs = screen.screen.dialogParent->GetNode()->GetComponentsInChildren<ResultDialog1>(true);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialogs[0]->Names().size(), 1u);
    EXPECT_EQ(dialogs[0]->Names()[0]->text(), "4");
    // A record of another level fails with the cast error.
    EXPECT_THROW(screen.Cell("NumberBlockCountResultCell5", ChoiceIndexResultDataCreator::Create(
                                                                 ComprehensionTestWorkPatternStatus("number_block_count_5", WorkType::KAZU, 1, false), false, question, 0)),
                 Platform::InvalidCastException);
}

// The written level takes its range from the row's last value: 10 gives the numbers 1 to 10,
// although the row's choice count is 3. Piles of 11 and 14 blocks are in the list to show that
// they are passed over.
TEST(NumberBlockCountCreator, TheWrittenLevelOffersOneToItsLargestAndNeverALargerPile) {
    Fixture fixture;
    SetupDataCreator5 creator;
    creator.m_textAssetsSetting = Piles("nbc_written", {3, 7, 10, 11, 14});
    creator.m_masterTable = fixture.Write("nbc_written", R"([{"a": "number_block_count_5", "b": 1, "c": 3, "d": [1, 2, 3, 4, 5], "e": 10}])");
    std::set<int> asked;
    // Thirty draws for three usable piles, so that each of them comes up.
    for (int draw = 0; draw < 30; ++draw) {
        const SetupData5 question = creator.Create(fixture.board.Question("number_block_count_5", 1));
        EXPECT_EQ(question.m_choiceNumbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The numbers start at 1, so the index is one less than the count: a pile of 7 has index
        // 6.
        EXPECT_EQ(question.m_correctIndex, question.m_stage->BlockCount() - 1);
        asked.insert(question.m_stage->BlockCount());
    }
    // The set must also contain 10, which shows that a pile exactly as large as the largest number
    // is still drawn.
    EXPECT_EQ(asked, (std::set<int>{3, 7, 10})) << "piles above 10 blocks are never drawn";
    // A stored answer whose question is a plain string. Opening it as a review has to fail with
    // the cast error and not fall back to a newly drawn question.
    const auto foreign = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("number_block_count_5", WorkType::KAZU, 1, false), true,
                                                              std::string("x"), 0);
    EXPECT_THROW(creator.Create(fixture.board.Question("number_block_count_5", 1, foreign)), Platform::InvalidCastException);

    // The labelled and written levels' own checks name the row and the fault.
    const auto stages = LoadStages(Piles("nbc_level_check", {2, 3, 6}));
    // Both faulty rows share one table, so each check below has to pick out the row of the level
    // it was given.
    const std::string table = fixture.Write("nbc_level_check", R"([{"a": "number_block_count_6", "b": 1, "c": 2, "d": [1, 2, 3], "e": 0},
        {"a": "number_block_count_5", "b": 1, "c": 2, "d": [1, 2], "e": 30}])");
    const auto rows = LevelRow::LoadTableObject(table);
    ASSERT_NE(rows, nullptr);
    struct Case {
        const char* level;
        bool pairs;
        bool written;
        const char* fault;
    };
    // The two flags choose the extra check: the first case asks for pairs, the second for the rule
    // on the largest written number.
    for (const Case& c : {Case{"number_block_count_6", true, false, "no pile one block from 6"}, Case{"number_block_count_5", false, true, "the largest count 30"}}) {
        SCOPED_TRACE(c.level);
        try {
            ValidateLevel(*rows, table, *stages, c.level, c.pairs, c.written);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The message has to give table, row and level together, since the table alone would
            // not tell the two rows apart.
            EXPECT_NE(std::string(e.what()).find(table + " row " + c.level), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject
