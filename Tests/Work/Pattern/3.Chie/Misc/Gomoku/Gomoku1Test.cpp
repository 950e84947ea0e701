// The rows-of-three work: stage files that the work could not play are refused naming the file, every
// shipped stage has one cell alone that makes two rows, and the screen on the shipped template counts a
// drop on another open cell as a miss and shows both rows after the right one. The shot renders a 5 x 5
// board headless at 960 x 540; the frame goes to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <cmath>
#include <set>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Gomoku/GomokuWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.h"

namespace {

using namespace MyProject;
using namespace MyProject::Gomoku::Gomoku1;

// 3 x 3: the right cell is the top-left, which makes the top row and the left column.
//   3 2 2
//   2 1 1
//   2 1 1
constexpr const char* kGood =
    R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})";

// In kGood a "c" value of 1 is an open cell, 2 a doughnut and 3 the right cell. "d" and "e" each
// mark one row of three at its middle cell, so the 4 at index 1 is the top row 0, 1, 2 and the 6
// at index 3 is the left column 0, 3, 6.
TEST(GomokuStage, ReadsTheRightCellAndBothRows) {
    const JsonStage stage = JsonStage::Parse(kGood, "001");
    EXPECT_EQ(stage.CorrectIndex(), 0);
    EXPECT_EQ(JsonStage::LineIndex(stage.LineTypes1()), 1);
    EXPECT_EQ(JsonStage::LineIndex(stage.LineTypes2()), 3);
    EXPECT_EQ(RowCells(1, LineType::HORIZONTAL, 3, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RowCells(4, LineType::LEFT_BOTTOM_TO_RIGHT_TOP, 3, 3), (std::vector<int>{6, 4, 2}));
    // A vertical row centred on cell 0 would need a cell above the top edge, and RowCells answers
    // that with an empty list instead of a shortened row.
    EXPECT_TRUE(RowCells(0, LineType::VERTICAL, 3, 3).empty()) << "a row centred on the edge leaves the board";
    // Cell 0 has doughnuts at 1 and 2 and at 3 and 6, which gives two rows. The falling diagonal
    // 0, 4, 8 does not count because 4 and 8 are open.
    EXPECT_EQ(CompletedRows(stage.ObjectTypes(), 3, 3, 0), 2);
    EXPECT_EQ(CompletedRows(stage.ObjectTypes(), 3, 3, 4), 1) << "the centre makes the rising diagonal only";
}

// The texts between the first and the last are kGood with one fault put in, so the expected words
// show which check refused it. A new check in Parse that runs earlier can change which fault gets
// reported here.
TEST(GomokuStage, RefusesFilesTheWorkCouldNotPlayNamingTheFile) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // A mark sits on the middle of its row: a horizontal 4 at index 0 would need a cell left of
    // the board, and at index 4 it covers cells 3, 4, 5 and misses the right cell 0. For the
    // oversized numbers, 4294967297 is 2^32 + 1 and 4294967299 is 2^32 + 3, so cut to 32 bits they
    // would pass as 1 and 3.
    for (const Case& c : {
             Case{R"({"a":0,"b":3,"c":[],"d":[],"e":[]})", "\"a\" is not a size"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "\"c\" is not an array of 9"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,9],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "unknown cell 9"},
             Case{R"({"a":3,"b":3,"c":[2,2,2,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "0 right cells"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,3,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "2 right cells"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,1,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "marks 0 rows"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,4,1,1,4,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "marks 2 rows"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,8,1,1,1,1,1]})", "unknown row kind 8"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[4,1,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "leaves the board"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,1,1,1,4,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "does not pass the right cell"},
             Case{R"({"a":3,"b":3,"c":[3,2,1,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "has an empty cell 2"},
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,4,1,1,1,1,1,1,1]})", "both rows are the same"},
             // Numbers beyond 32 bits would read as a playable cell and size.
             Case{R"({"a":3,"b":3,"c":[3,2,2,2,1,1,2,1,4294967297],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "a cell of \"c\": number out of"},
             Case{R"({"a":4294967299,"b":3,"c":[3,2,2,2,1,1,2,1,1],"d":[1,4,1,1,1,1,1,1,1],"e":[1,1,1,6,1,1,1,1,1]})", "\"a\": number out of"},
             Case{"not json", "not a JSON object"},
         }) {
        try {
            JsonStage::Parse(c.text, "042");
            // Reached only when Parse returns normally. A refusal has to be a FormatException,
            // since any other exception type passes the catch below and fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("stage 042"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// Built on first use and then shared by the tests that follow, so it has to stay read-only.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("gomoku_1_1");
    return row;
}

// Members are initialised in the order they are declared, so the board must stay above the
// controller that is made on it. A template that fails to give a controller leaves null here,
// which the test checks first.
struct GomokuContent : ::testing::Test {
    AdditionCoreTest::Board b;
    Gomoku1Controller* shipped = b.Make<Gomoku1Controller>(Shipped().Row().Kind().templatePath);
};

TEST_F(GomokuContent, EveryShippedStageHasOneCellAloneThatMakesTwoRows) {
    ASSERT_NE(shipped, nullptr);
    const std::string& table = Shipped().Row().TablePath("tasks");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(table);
    EXPECT_NO_THROW(Gomoku1Controller::Validate(*tasks, table, shipped->m_textAssetsSetting));
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
        ASSERT_NE(task, nullptr) << "task " << taskId;
        EXPECT_GE(task->PatternIds().size(), 5u) << "a mission's five tasks draw different boards, task " << taskId;
    }
    // Holds the full text of each stage file read so far. Inserting a text that is already there
    // reports false, which is how a repeated board is found.
    std::set<std::string> boards;
    for (const auto& ref : shipped->m_textAssetsSetting) {
        const Platform::TextAsset* file = ref.Get();
        ASSERT_NE(file, nullptr);
        const JsonStage stage = JsonStage::Parse(file->text(), file->Name());
        const int width = stage.Width(), height = stage.Height();
        // The board fits under the header at the template's scale.
        EXPECT_LE(height, 5) << file->Name();
        EXPECT_LE(width, 5) << file->Name();
        // Puts a doughnut on each cell that has none and counts the rows it would complete. The
        // player is told right or wrong by the cell, so a second cell making two rows would be a
        // correct idea judged as a miss.
        for (int i = 0; i < width * height; ++i) {
            const ObjectType type = stage.ObjectTypes()[static_cast<size_t>(i)];
            if (type == ObjectType::CIRCLE) continue;
            const int rows = CompletedRows(stage.ObjectTypes(), width, height, i);
            if (i == stage.CorrectIndex()) EXPECT_EQ(rows, 2) << file->Name() << ": the right cell makes the two framed rows and no third";
            else EXPECT_LT(rows, 2) << file->Name() << ": cell " << i << " would be right too";
        }
        EXPECT_TRUE(boards.insert(file->text()).second) << file->Name() << " repeats a board";
    }
    // Keeps the variety of boards from shrinking unnoticed when stage files are removed.
    EXPECT_GE(boards.size(), 12u);
}

TEST(GomokuValidate, RefusesATaskWhoseStageIsMissingNamingTaskAndPattern) {
    AdditionCoreTest::Board b;
    auto* shipped = b.Make<Gomoku1Controller>(Shipped().Row().Kind().templatePath);
    ASSERT_NE(shipped, nullptr);
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(Shipped().Row().TablePath("tasks"));
    // With no stage files at all, the first task already fails, which is why the message is
    // expected to name task 1. The table name handed to Validate is repeated at the front of that
    // message.
    TextAssetsSetting none;
    try {
        Gomoku1Controller::Validate(*tasks, "work_gomoku_1", none);
        ADD_FAILURE() << "a task without its stage file was accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("work_gomoku_1 task 1, pattern "), std::string::npos) << e.what();
    }
}

// A task of the last missions (5 x 5 boards), set up and played in.
Gomoku1Controller* SetUpTask(AdditionCoreTest::Board& b) {
    auto* screen = b.Make<Gomoku1Controller>(Shipped().Row().Kind().templatePath);
    // ASSERT macros return without a value and so cannot be used in a function that returns a
    // pointer. Throwing ends the calling test instead.
    if (!screen) throw std::runtime_error("no rows-of-three screen");
    // Held while the set-up runs: the core reads it after the doughnut's load.
    const WorkMixPatternSetupData data = Shipped().Attach(WorkMixPatternSetupData(&b.host, WorkId("gomoku_1"), MissionNumber(10), 46, 1, false, false));
    auto setup = screen->SetupAsync(data);
    b.Await(setup);
    return screen;
}

// Drags the card and waits until the screen takes input again. The two steps come before the wait
// because the tap blocker may not be up right after the release, and the wait would then end at
// once. The last 0.6 seconds let the card finish moving before its position is compared.
void DragTo(AdditionCoreTest::Board& b, Platform::Node* card, Platform::Node* target) {
    Platform::UITestInput::DragTo(card, target, 8);
    b.engine.Step(2);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 600);
    b.Seconds(0.6f);
}

// Counts the row frames that are visible, from 0 to 2. Both nodes must exist under the root, as
// the result of Find is used directly.
int ShownFrames(Platform::Node* root) {
    int shown = 0;
    for (const char* name : {"Board/CorrectFrame1", "Board/CorrectFrame2"}) shown += root->Find(name)->ActiveInHierarchy();
    return shown;
}

TEST(GomokuScreen, WrongCellsAreMissesUntilTheRightOneShowsBothRows) {
    AdditionCoreTest::Board b;
    SetUpTask(b);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    // Reads the cells from the nodes on screen, not from the stage file, so the test drags to what
    // a player would see.
    const GomokuWorkFinder::Board board = GomokuWorkFinder::Read(b.root);
    ASSERT_EQ(board.width, 5);
    ASSERT_NE(board.card, nullptr);
    Platform::Node *right = nullptr, *wrong = nullptr;
    // An open cell that completes two rows is the right one, and the first open cell that
    // completes fewer serves as the wrong one. Cells with a doughnut have no drop target and are
    // passed over.
    for (size_t i = 0; i < board.drops.size(); ++i) {
        if (!board.drops[i]) continue;
        if (board.rows[i] >= 2) right = board.drops[i];
        else if (!wrong) wrong = board.drops[i];
    }
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    // Taken before the first drag, because the refused drop below is checked by the distance back
    // to this point.
    const glm::vec3 home = board.card->Position();

    // A cell that already holds a doughnut takes no drop: the card goes home and nothing is judged.
    Platform::Node* full = nullptr;
    for (auto* picture : b.root->Find("Board")->GetComponentsInChildren<Platform::SpriteRenderer>())
        if (picture->GetNode()->Name().rfind("CircleSource", 0) == 0) full = picture->GetNode();
    ASSERT_NE(full, nullptr);
    DragTo(b, board.card, full);
    EXPECT_TRUE(b.host.answers.empty());
    EXPECT_LT(glm::length(board.card->Position() - home), 0.05f) << "the card went back";

    // The same wrong cell twice: two misses, since the cell takes the doughnut again.
    DragTo(b, board.card, wrong);
    // Compares x and y only, so a card drawn at another depth than the cell still counts as lying
    // on it.
    EXPECT_LT(glm::length(glm::vec2(board.card->Position() - wrong->Position())), 0.05f) << "the doughnut stays on the cell";
    // The cell must stay open after a miss, otherwise the second drop would go unjudged and only
    // one false would be recorded.
    EXPECT_TRUE(wrong->GetComponent<DropComponent>()->CanDrop());
    DragTo(b, board.card, wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(ShownFrames(b.root), 0);

    // Drags directly instead of through the helper, whose wait for the tap blocker could run past
    // the moments checked here. One frame is expected after 1.5 seconds and both after 2.5, while
    // the answer is still outstanding.
    Platform::UITestInput::DragTo(board.card, right, 8);
    b.Seconds(1.5f);
    EXPECT_EQ(ShownFrames(b.root), 1) << "the first row shows a second after the check";
    b.Seconds(1.0f);
    EXPECT_EQ(ShownFrames(b.root), 2);
    EXPECT_EQ(b.host.answers.size(), 2u) << "the task ends a second after the second row";
    // The right answer is the third entry, after the two misses. The limit makes a task that never
    // ends fail at the next check instead of hanging.
    b.engine.RunUntil([&] { return b.host.answers.size() == 3; }, 180);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

// Adds nothing to its base. It gives the shot a suite name of its own, as TEST_F takes the suite
// name from the class.
class GomokuShot : public AdditionCoreTest::CoreShot {};

TEST_F(GomokuShot, TheBoardAndTheDoughnutStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask(b);
    b.Seconds(1.0f);
    Write("Gomoku1.png");
    const GomokuWorkFinder::Board board = GomokuWorkFinder::Read(b.root);
    // Each open cell is given 0.7 units around its centre, so the centre must lie within 8.9 units
    // to either side, below 2.9 and above -4.7.
    for (Platform::Node* drop : board.drops) {
        if (!drop) continue;
        const glm::vec3 at = drop->Position();
        EXPECT_LT(std::abs(at.x) + 0.7f, 9.6f) << "a cell reaches past the side";
        EXPECT_LT(at.y + 0.7f, 3.6f) << "a cell reaches under the header";
        EXPECT_GT(at.y - 0.7f, -5.4f) << "a cell reaches past the bottom";
    }
    EXPECT_LT(std::abs(board.card->Position().x) + 0.7f, 9.6f);

    // Both row frames over their rows once the right cell is chosen.
    for (size_t i = 0; i < board.drops.size(); ++i)
        if (board.drops[i] && board.rows[i] >= 2) Platform::UITestInput::DragTo(board.card, board.drops[i], 8);
    // Late enough for the second frame, which the screen test sees by 2.5 seconds, and before the
    // task ends about a second after that frame appears.
    b.Seconds(2.7f);
    Write("Gomoku1Rows.png");
    EXPECT_EQ(ShownFrames(b.root), 2);
}

}  // namespace
