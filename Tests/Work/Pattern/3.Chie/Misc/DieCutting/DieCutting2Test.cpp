// The block-removal work: the heap model (numbering, the one-pass fall, derived targets, the match),
// stage files and pattern rows refused at load naming file, table, task and pattern, every shipped heap
// reaching its target, and the screen as a child plays it: a tap that leaves another shape is no miss,
// the blocks stand where their cells say after each fall, a retry puts back the same heap and target
// without the play-in, a heap emptied makes the retry button pulse, and the target reached answers the
// task once. Shots go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DieCutting/DieCuttingFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Master/Generated/Scripts/Runtime/WorkDieCutting1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::DieCutting::DieCutting2;
using Cells = DieCutting2Utils::Cells;
// One-letter names keep the grid literals below readable as pictures. A stage names a shape at its
// anchor cell alone; the other cells the block covers stay O there, and Create fills them in. H is
// two cells wide, V two cells tall.
constexpr SquareType O = SquareType::NONE;
constexpr SquareType A = SquareType::D_1x1;
constexpr SquareType H = SquareType::D_2x1;
constexpr SquareType V = SquareType::D_1x2;
// Each L is a 2 x 2 square with one corner left out: L1 lacks the top right, L2 the bottom left,
// L3 the bottom right and L4 the top left. L4's anchor is therefore its top right cell, and it is
// the one shape here that reaches to the left of its anchor.
constexpr SquareType L1 = SquareType::D_2x2_L1;
constexpr SquareType L2 = SquareType::D_2x2_L2;
constexpr SquareType L3 = SquareType::D_2x2_L3;
constexpr SquareType L4 = SquareType::D_2x2_L4;

// Numbers start at 1 because 0 marks an empty cell. They follow the anchors in reading order, not
// the cells: the L4 anchored at (1, 0) is 1 and the L3 at (2, 0) is 2, though the L4 also fills
// (0, 1) and (1, 1) in the next row.
TEST(DieCutting2Utils, CreateNumbersTheBlocksByTheirAnchorsAndCoversEveryShapesCells) {
    // Row by row from the top left: the L4 at (1, 0) reaches down to the left, the others right and down.
    const std::vector<SquareType> stage{O, L4, L3, O,
                                        O, O,  O,  O,
                                        O, O,  L1, O,
                                        O, O,  O,  O,
                                        H, O,  V,  A,
                                        L2, O, O,  A,
                                        A, O,  O,  O};
    // The last row shows both rules at once: the 1x1 at (0, 6) is the ninth anchor, while the 7
    // beside it is the foot of the L2 anchored one row higher at (0, 5).
    EXPECT_EQ(DieCutting2Utils::Create(4, 7, stage, IndexPoint{4}),
              (Cells{0, 1, 2, 2,
                     1, 1, 2, 0,
                     0, 0, 3, 0,
                     0, 0, 3, 3,
                     4, 4, 5, 6,
                     7, 7, 5, 8,
                     9, 7, 0, 0}));
    // 3 lies between valid shape values but names no shape, so Create has to throw and not treat
    // it as an empty cell.
    EXPECT_THROW(DieCutting2Utils::Create(2, 1, {static_cast<SquareType>(3), O}, IndexPoint{2}), Platform::ArgumentOutOfRangeException);
}

// Erase takes one block out, then visits the rest once, from the bottom row up and from left to
// right within a row. A block drops by the smallest gap under its columns, measured at the moment
// it is visited. The pass is not repeated, so the visiting order is part of the result.
TEST(DieCutting2Utils, EraseLetsTheBlocksFallInOnePassFromTheBottomUp) {
    struct Case {
        const char* what;
        int column, row;
        Cells cells;
        int clicked;
        Cells after;
        // Block number to rows fallen. A block that stays has no entry at all, not an entry of 0.
        std::map<int, int> drops;
    };
    // Two cases traced. The L over 2: its left column has one free row beneath it, its right
    // column two, so it drops by 1. Then {1, 1, 1, 2, 3, 3} without 3: block 1 is met first, at
    // (0, 1), and still has 2 under its right cell, so it stays; 2 is met next and drops by 1.
    // Block 1 now hangs over a gap until the next Erase, which the following case makes.
    const Case cases[] = {
        {"a vertical domino falls by the whole gap under it", 1, 4, {1, 1, 2, 2}, 2, {0, 0, 1, 1}, {{1, 2}}},
        {"an L stops at the first column that meets something", 2, 4, {1, 0, 1, 1, 2, 0, 3, 0}, 2, {0, 0, 1, 0, 1, 1, 3, 0}, {{1, 1}}},
        {"a block with a cell in the bottom row never falls, whatever gap its other column has", 2, 2, {1, 1, 2, 1}, 2, {1, 1, 0, 1}, {}},
        {"a block on one that falls, visited first from below, follows it", 1, 3, {1, 2, 3}, 3, {0, 1, 2}, {{1, 1}, {2, 1}}},
        {"a block resting on one further right in its row stays when that one falls", 2, 3, {1, 1, 1, 2, 3, 3}, 3, {1, 1, 1, 0, 0, 2}, {{2, 1}}},
        {"the next tap lets it fall", 2, 3, {1, 1, 1, 0, 0, 2}, 2, {0, 0, 1, 1, 1, 0}, {{1, 1}}},
        {"floating blocks all fall at the first removal, each as far as it can", 3, 4, {1, 0, 2, 0, 0, 2, 0, 3, 0, 0, 0, 4}, 4,
         {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 3, 2}, {{1, 3}, {2, 2}, {3, 1}}},
        {"nothing over the gap: nothing falls", 2, 2, {1, 0, 2, 3}, 3, {1, 0, 2, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row step handed to IndexPoint is the grid's width, so it has to be the same column
        // count that is passed beside it.
        const auto [after, drops] = DieCutting2Utils::Erase(c.cells, c.clicked, c.column, c.row, IndexPoint{c.column});
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(drops, c.drops);
    }
}

// The heap is 0 1 0 / 2 1 3 / 2 4 4. Removing 1, 2 or 3 lets nothing fall; removing 4 lets both 1
// and 3 drop by one row. The four outcomes differ, so the set of results tells which block was
// chosen.
TEST(DieCutting2Utils, ADerivedTargetIsTheHeapWithChosenBlocksRemovedAndTheMatchIgnoresWhichBlockFillsACell) {
    const int column = 3, row = 3;
    const IndexPoint ip{column};
    const Cells heap{0, 1, 0, 2, 1, 3, 2, 4, 4};
    std::set<Cells> ones;
    for (int n = 1; n <= 4; ++n) ones.insert(DieCutting2Utils::Erase(heap, n, column, row, ip).first);
    std::set<Cells> seen;
    // The choice is random, so it is drawn often: with four equally likely blocks, the chance that
    // 200 draws miss one of them is negligible.
    for (int k = 0; k < 200; ++k) {
        const Cells target = DieCutting2Utils::CreateCorrectCells(1, heap, column, row, ip);
        EXPECT_TRUE(ones.contains(target)) << "one block removed with its fall";
        seen.insert(target);
    }
    EXPECT_EQ(seen.size(), ones.size()) << "every block may be the chosen one";
    // With four picks from four blocks, a block picked twice would leave another one standing. The
    // parentheses matter: Cells(9, 0) is nine zeros, while braces would make a list of two
    // numbers.
    EXPECT_EQ(DieCutting2Utils::CreateCorrectCells(4, heap, column, row, ip), Cells(9, 0)) << "each block at most once: all four gone";
    // With no removals the heap comes back as it is, without a fall.
    EXPECT_EQ(DieCutting2Utils::CreateCorrectCells(0, heap, column, row, ip), heap);

    // The heap comes first, the target second, and each cell is compared as filled or empty: 3, 3,
    // 5 against 1, 1, 1 still matches. The next two lines miss one filled cell and add one too
    // many.
    EXPECT_TRUE(DieCutting2Utils::IsMatch({0, 3, 3, 5}, {0, 1, 1, 1}));
    EXPECT_FALSE(DieCutting2Utils::IsMatch({0, 3, 3, 0}, {0, 1, 1, 1}));
    EXPECT_FALSE(DieCutting2Utils::IsMatch({2, 3, 3, 5}, {0, 1, 1, 1}));
    EXPECT_TRUE(DieCutting2Utils::IsMatch(Cells(4, 0), Cells(4, 0))) << "an empty target is met by an empty heap";
}

TEST(DieCutting2Stage, AStageFileReadsAsItsGridAndOneNoHeapCanBeBuiltFromIsRefusedNamingIt) {
    // "a" is the number of columns, "b" the number of rows and "c" the cells row by row. Index 1
    // in a grid three wide is cell (1, 0), which leaves the L4 room to reach down to (0, 1).
    const JsonStage stage = JsonStage::FromJson(R"({"a": 3, "b": 2, "c": [0, 27, 0, 0, 0, 0]})", "s.json");
    EXPECT_EQ(stage.Column(), 3);
    EXPECT_EQ(stage.Row(), 2);
    EXPECT_EQ(stage.Cells(), (std::vector<SquareType>{O, L4, O, O, O, O}));
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each case has a single fault, so the message shows which check spoke. Positions are (column,
    // row): in a grid two wide, index 1 is (1, 0) and index 2 is (0, 1). A reach past the left
    // edge is reported with its negative column, here (-1, 1), and is not wrapped into the row
    // before.
    for (const Case& c : {
             Case{"[1, 2]", "s.json: not a JSON object"},
             Case{R"({"b": 1, "c": [1]})", "s.json: \"a\" is not a whole number"},
             Case{R"({"a": 0, "b": 1, "c": []})", "s.json: \"a\" 0 is not a size"},
             Case{R"({"a": 1, "b": 1})", "s.json: no list of cells \"c\""},
             Case{R"({"a": 2, "b": 2, "c": [1, 1, 1]})", "s.json: 3 cells for a 2 x 2 grid"},
             Case{R"({"a": 2, "b": 1, "c": [1, 3]})", "s.json: cell (1, 0) holds 3, no block shape"},
             Case{R"({"a": 2, "b": 1, "c": [1, "1"]})", "s.json: cell (1, 0) holds \"1\", no block shape"},
             Case{R"({"a": 2, "b": 2, "c": [0, 2, 0, 0]})", "s.json: the block at (1, 0) reaches past the grid at (2, 0)"},
             Case{R"({"a": 2, "b": 2, "c": [27, 0, 0, 0]})", "s.json: the block at (0, 0) reaches past the grid at (-1, 1)"},
             Case{R"({"a": 2, "b": 2, "c": [4, 0, 1, 0]})", "s.json: the blocks at (0, 0) and (0, 1) both cover (0, 1)"},
             Case{R"({"a": 2, "b": 2, "c": [10, 0, 0, 1]})", "s.json: the blocks at (0, 0) and (1, 1) both cover (1, 1)"},
             Case{R"({"a": 2, "b": 1, "c": [0, 0]})", "s.json: no block to remove"},
         }) {
        SCOPED_TRACE(c.json);
        try {
            JsonStage::FromJson(c.json, "s.json");
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "not refused";
        } catch (const Platform::Exception& e) {
            // The fault is looked for as a part of the text, so the exception may add words of its
            // own around it.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Builds the stage list a screen would carry. The name given here is what a pattern's file number
// is looked up by, as three digits: number 2 finds "002".
TextAssetsSetting Stages(std::initializer_list<std::pair<const char*, const char*>> files) {
    TextAssetsSetting stages;
    for (const auto& [name, text] : files) {
        stages.m_settings.emplace_back();
        stages.m_settings.back().Set(name, Platform::TextAsset::FromText(name, text));
    }
    return stages;
}

TEST(DieCutting2Rows, TheLoadCheckRefusesARowItCannotShowNamingTableTaskAndPattern) {
    // 001 is a sound 2 x 2 heap: two single blocks side by side on a domino. 002 holds a block
    // that needs a second row in a grid of one row.
    const TextAssetsSetting stages = Stages({{"001", R"({"a": 2, "b": 2, "c": [1, 1, 2, 0]})"}, {"002", R"({"a": 2, "b": 1, "c": [9, 0]})"}});
    // Task 1 uses pattern 1, task 2 uses 1 and 2. The faults below all sit in pattern 2, so the
    // message must get past task 1 and name task 2.
    const MasterTableObject<WorkTaskPatternMaster> tasks({WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(2, {1, 2})});
    // Row 1 stays valid on stage 001; row 2 points at the broken stage 002, whatever target is
    // passed in.
    const auto patterns = [](std::string second) {
        return MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, "10\n11"), WorkDieCutting1PatternMaster(2, 2, second)});
    };
    // An empty target is allowed, since the screen then derives one itself. The broken 002 is in
    // the list here too and does no harm, because no row points to it.
    EXPECT_NO_THROW(DieCutting2Controller::CheckRows(tasks, "t", MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, ""),
                                                                                                             WorkDieCutting1PatternMaster(2, 1, "00\n11")}),
                                                     "p", stages));
    struct Case {
        const char* what;
        MasterTableObject<WorkDieCutting1PatternMaster> rows;
        const char* fault;
    };
    // The two size faults differ in kind: "11" is one row of two digits for a grid of two rows,
    // while "100\n110" has the right number of rows but three digits in each.
    const Case cases[] = {
        {"a pattern without its row", MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, "")}), "t: task 2: p pattern 2: no row"},
        {"a stage that is no heap", patterns(""), "t: task 2: p pattern 2: stage file 002: the block at (0, 0) reaches past the grid at (0, 1)"},
        {"a missing stage file", MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, ""), WorkDieCutting1PatternMaster(2, 7, "")}),
         "t: task 2: p pattern 2: no stage file 7"},
        {"a target with fewer digits than cells", MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, ""),
                                                                                               WorkDieCutting1PatternMaster(2, 1, "11")}),
         "t: task 2: p pattern 2: the target is 2 x 1 digits, the grid 2 x 2"},
        {"a target of another width", MasterTableObject<WorkDieCutting1PatternMaster>({WorkDieCutting1PatternMaster(1, 1, ""),
                                                                                   WorkDieCutting1PatternMaster(2, 1, "100\n110")}),
         "t: task 2: p pattern 2: the target is 3 x 2 digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DieCutting2Controller::CheckRows(tasks, "t", c.rows, "p", stages);
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // Here the exception type is what counts; no text is compared.
    EXPECT_THROW(DieCutting2Controller::CheckRows(MasterTableObject<WorkTaskPatternMaster>({WorkTaskPatternMaster(3, {})}), "t", patterns(""), "p", stages),
                 MasterDataException)
        << "a task without patterns";
}

// Runs over the real tables and the stage files held by the screen's template, so a changed row or
// stage is checked without playing it. Reading goes through the controller's own ReadStage and
// ReadCorrectCells.
TEST(DieCutting2Content, EveryShippedHeapReadsAndReachesItsTargetAndNoMissionShowsAHeapTwice) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped("die_cutting_2");
    auto* screen = b.Make<DieCutting2Controller>(shipped.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const std::string& taskTable = shipped.Row().TablePath("tasks");
    const std::string& patternTable = shipped.Row().TablePath("patterns");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(taskTable);
    const auto patterns = WorkDieCutting1PatternMaster::LoadTableObject(patternTable);
    EXPECT_NO_THROW(DieCutting2Controller::CheckRows(*tasks, taskTable, *patterns, patternTable, screen->m_textAssetsSetting));
    std::map<int, std::set<int>> stagesOfMission;
    for (const WorkTaskPatternMaster& task : *tasks) {
        for (int id : task.PatternIds()) {
            const WorkDieCutting1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(*patterns, id);
            ASSERT_NE(pattern, nullptr);
            SCOPED_TRACE("pattern " + std::to_string(id));
            // Tasks are numbered from 1 with five to a mission: tasks 1 to 5 give 0, tasks 6 to 10
            // give 1. insert reports false in second when the stage number is already in that
            // mission's set; the same stage in another mission is fine.
            EXPECT_TRUE(stagesOfMission[(task.TaskId() - 1) / 5].insert(pattern->FileNumber()).second) << "a heap twice in a mission";
            const JsonStage stage = DieCutting2Controller::ReadStage(screen->m_textAssetsSetting, pattern->FileNumber());
            const IndexPoint ip{stage.Column()};
            const Cells heap = DieCutting2Utils::Create(stage.Column(), stage.Row(), stage.Cells(), ip);
            // No block is numbered 0, so this Erase removes nothing and only runs the fall. A heap
            // that comes back changed had a floating block, which would drop at the child's first
            // tap whichever block was meant.
            EXPECT_EQ(DieCutting2Utils::Erase(heap, 0, stage.Column(), stage.Row(), ip).first, heap) << "a heap standing on the floor";
            const Cells target = DieCutting2Controller::ReadCorrectCells(pattern->CorrectCells(), stage.Column(), stage.Row());
            // An empty result means the row sets no target. The screen derives one by removing
            // blocks from this very heap, so it can be reached by construction.
            if (target.empty()) continue;
            const auto taps = DieCuttingFinder::Solve(heap, target, stage.Column(), stage.Row(), 3);
            ASSERT_TRUE(taps.has_value()) << "the target is out of reach";
            EXPECT_GE(taps->size(), 2u) << "a target one tap away is left to the screen to draw";
        }
    }
    // Ten groups of five: a task id outside the expected missions would open an eleventh entry,
    // and a mission without tasks would leave one out.
    EXPECT_EQ(stagesOfMission.size(), 10u);
    for (const auto& colour : screen->m_colorTypes) EXPECT_NE(colour, CommonSpriteColorType::NONE);
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Every block stands on the cells the board's cell array gives its number, and the target silhouette
// shows exactly the target's filled cells.
void ExpectBoardAsItsCells(const DieCutting2CoreController& board) {
    // One cell is one unit. Local y points up while rows count down, so row 2 stands at y = -2.
    for (Square* square : board.ActiveSquares()) {
        const glm::vec3 p = square->GetNode()->LocalPosition();
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(-p.y));
        // Guards the index into Cells() further down. An ASSERT in a helper leaves the helper
        // alone; the calling test carries on.
        ASSERT_TRUE(x >= 0 && x < board.Column() && y >= 0 && y < board.Row()) << "block " << square->Number() << " off the grid";
        // The position was rounded to find its cell, so the distance to that cell is checked as
        // well. A block halted at y = -1.4 would round to row 1 and otherwise pass.
        EXPECT_NEAR(p.x, static_cast<float>(x), 1e-3f);
        EXPECT_NEAR(p.y, static_cast<float>(-y), 1e-3f) << "block " << square->Number() << " between rows";
        EXPECT_EQ(board.Cells()[static_cast<size_t>(x + y * board.Column())], square->Number()) << "block " << square->Number();
        EXPECT_TRUE(square->GetNode()->ActiveInHierarchy());
    }
    // The loop indexes both lists by cell, so their sizes have to agree first.
    ASSERT_EQ(board.CorrectBlocks().size(), board.CorrectCells().size());
    for (size_t i = 0; i < board.CorrectCells().size(); ++i)
        EXPECT_EQ(board.CorrectBlocks()[i]->GetNode()->ActiveSelf(), board.CorrectCells()[i] > 0) << "target cell " << i;
}

// A block whose removal leaves another shape than the target's.
Square* WrongSquare(const DieCutting2CoreController& board) {
    // Each removal is tried on the cells alone: Erase returns a new array, and the board shown
    // stays as it is.
    for (Square* square : board.ActiveSquares())
        if (!DieCutting2Utils::IsMatch(DieCutting2Utils::Erase(board.Cells(), square->Number(), board.Column(), board.Row(), IndexPoint{board.Column()}).first,
                                       board.CorrectCells()))
            return square;
    // Null when there is no block left or when each possible removal would meet the target;
    // callers check before tapping.
    return nullptr;
}

TEST(DieCutting2Screen, AWrongTapIsNoMissARetryRestoresTheHeapAndTheTargetReachedAnswersOnce) {
    Platform::Log::SetEcho(false);
    // Declared before the player, so it is destroyed after it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    const TestSupport::ShippedWorkRow shipped("die_cutting_2");
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // Mission 5: targets of two taps.
    ASSERT_TRUE(player.Open(WorkId("die_cutting_2"), MissionNumber(5))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 200000, "the task")) << player.Failure();
    player.Step(30);
    Shoot(*window, "die_cutting_2_start");
    // Kept for comparison: while TaskRoot() still returns this node, the task has not been
    // replaced by the next one.
    Platform::Node* task = player.TaskRoot();
    DieCutting2Controller* controller = DieCuttingFinder::Controller(task);
    ASSERT_NE(controller, nullptr);
    DieCutting2CoreController* board = controller->CoreController();
    ASSERT_NE(board, nullptr);
    // The header adds readings over the katakana; the rest stands as the row has it.
    const std::string title = shipped.Title({}).text, titleTail = title.substr(title.find("を  "));
    const auto isTitleShown = [&] {
        const std::string shown = WorkPlayerSupport::HeaderTitleText();
        return shown.size() >= titleTail.size() && shown.ends_with(titleTail);
    };
    EXPECT_TRUE(isTitleShown()) << WorkPlayerSupport::HeaderTitleText();
    ExpectBoardAsItsCells(*board);
    // Copies, not references: the board changes with the first tap and is replaced by the retry,
    // and both are compared with this state later.
    const Cells start = board->Cells(), target = board->CorrectCells();
    // Full alpha means the fade-in has finished, so the tap below does not meet a board still
    // being played in.
    for (Square* square : board->ActiveSquares()) EXPECT_FLOAT_EQ(square->Picture()->color().a, 1.0f) << "played in";

    // A tap that leaves another shape: the block goes, the others fall, nothing is a miss.
    Square* wrong = WrongSquare(*board);
    ASSERT_NE(wrong, nullptr);
    // Read before the tap, while the block is still on the board.
    const int removed = wrong->Number();
    Platform::UITestInput::Tap(wrong->GetNode());
    DieCuttingFinder::Settle(player);
    // The board has to agree with the model's own result for the same removal, including blocks
    // left hanging by the single pass.
    EXPECT_EQ(board->Cells(), DieCutting2Utils::Erase(start, removed, board->Column(), board->Row(), IndexPoint{board->Column()}).first);
    // The removed block is switched off and not destroyed, so its pointer can still be asked here.
    EXPECT_FALSE(wrong->GetNode()->ActiveSelf());
    ExpectBoardAsItsCells(*board);
    EXPECT_EQ(player.MissCount(), 0);
    EXPECT_EQ(player.TaskRoot(), task);
    EXPECT_EQ(player.CurrentTaskNumber(), 1);

    // The retry: a new board with the very same heap and target, its blocks shown at once, and its title.
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    ASSERT_NE(header, nullptr);
    // The title is blanked by hand, so that the check after the retry passes only if the retry has
    // written it again.
    header->GetComponentInChildren<WorkHeaderTitleText>(true)->SetTitleText("", std::vector<std::string>{});
    Platform::UITestInput::Tap("RetryButton");
    // Two steps are enough for the new board to exist but too few for a fade-in to finish, so full
    // alpha below shows that none was started.
    player.Step(2);
    DieCutting2CoreController* again = controller->CoreController();
    // A retry replaces the board and does not rewind it. Only the pointers are compared: the old
    // board is not read from here on.
    ASSERT_NE(again, board);
    EXPECT_EQ(again->Cells(), start);
    EXPECT_EQ(again->CorrectCells(), target);
    for (Square* square : again->ActiveSquares()) EXPECT_FLOAT_EQ(square->Picture()->color().a, 1.0f) << "no play-in on a retry";
    DieCuttingFinder::Settle(player);
    ExpectBoardAsItsCells(*again);
    EXPECT_TRUE(isTitleShown()) << "the board's title again";
    EXPECT_EQ(player.MissCount(), 0);

    // The answer in two taps, the second while the first tap's blocks still fall: it takes over and judges.
    const auto taps = DieCuttingFinder::Solve(again->Cells(), again->CorrectCells(), again->Column(), again->Row(), 4);
    ASSERT_TRUE(taps.has_value());
    ASSERT_EQ(taps->size(), 2u);
    Platform::UITestInput::Tap(DieCuttingFinder::SquareOf(*again, (*taps)[0])->GetNode());
    player.Step(3);
    // Waits just until taps are let through again, at most 600 steps. Settle would wait for the
    // falls to end and so miss the case under test.
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    // Looked up after the first tap. Blocks keep their numbers when they fall, so a solution
    // worked out on the starting heap still names the right block.
    Square* second = DieCuttingFinder::SquareOf(*again, (*taps)[1]);
    ASSERT_NE(second, nullptr);
    Platform::UITestInput::Tap(second->GetNode());
    player.Step(50);
    Shoot(*window, "die_cutting_2_solved");
    EXPECT_TRUE(DieCutting2Utils::IsMatch(again->Cells(), target));
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 200000, "the next task")) << player.Failure();
    // Extra time after the change of task: a second answer from the same heap would have moved the
    // number past 2 by now.
    player.Step(120);
    EXPECT_EQ(player.CurrentTaskNumber(), 2) << "one answer for the solved heap";
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

// Empties the heap without ever answering, then checks that the pulse starts with the last block
// gone, not earlier, and that the retry ends it.
TEST(DieCutting2Screen, AnEmptiedHeapMakesTheRetryButtonPulseUntilTheRetry) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("die_cutting_2"), MissionNumber(1))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 200000, "the task")) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    DieCutting2Controller* controller = DieCuttingFinder::Controller(task);
    ASSERT_NE(controller, nullptr);
    DieCutting2CoreController* board = controller->CoreController();
    const Cells start = board->Cells();
    // Tapped away one by one, never leaving the target's shape on the way.
    while (!board->ActiveSquares().empty()) {
        EXPECT_FALSE(controller->IsRetryPulsing()) << "blocks are left";
        // WrongSquare keeps the task open, since meeting the target on the way would answer it.
        // The last block needs no choice and is taken directly. Each tap removes one block, so the
        // loop ends.
        Square* square = board->ActiveSquares().size() == 1 ? board->ActiveSquares().front() : WrongSquare(*board);
        ASSERT_NE(square, nullptr) << "every tap would answer";
        Platform::UITestInput::Tap(square->GetNode());
        // The falls must be over before the next round reads the cells and the blocks left.
        DieCuttingFinder::Settle(player);
    }
    EXPECT_EQ(board->Cells(), Cells(start.size(), 0));
    EXPECT_TRUE(controller->IsRetryPulsing());
    player.Step(20);
    EXPECT_GT(controller->RetryButtonTween()->LocalScale().x, 1.0f) << "the button grows";
    EXPECT_EQ(player.TaskRoot(), task) << "an empty heap is not the target";
    EXPECT_EQ(player.MissCount(), 0);

    Platform::UITestInput::Tap("RetryButton");
    player.Step(2);
    EXPECT_FALSE(controller->IsRetryPulsing());
    // The scale has to return to exactly 1: stopping the pulse halfway would leave the button
    // enlarged.
    EXPECT_FLOAT_EQ(controller->RetryButtonTween()->LocalScale().x, 1.0f);
    // The controller is asked for its board again, because the retry has put a new one in place of
    // the old.
    EXPECT_EQ(controller->CoreController()->Cells(), start);
    Platform::Log::SetEcho(true);
}

}  // namespace
