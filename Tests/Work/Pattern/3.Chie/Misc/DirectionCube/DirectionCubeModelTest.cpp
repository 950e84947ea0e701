// The cube-stack model without a scene: the views of a stack from each side, the wrong views of each
// answer slot, and the stack files and task rows refused at load, naming the table, task and file.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1Master.h"
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1PatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeStack.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeUtils.h"

namespace MyProject::DirectionCube::DirectionCube1 {
namespace {

namespace Utils = DirectionCubeUtils;

// Layers are given from the bottom up, each as lines from back to front. The wrongs list is
// indexed up to 3, so it must hold four entries, empty ones included.
WorkDirectionCube1PatternMaster Stack(int width, int height, int depth, std::string y1, std::string y2, std::string y3,
                                      std::vector<std::string> wrongs = {"", "", "", ""}, std::vector<std::string> sides = {}) {
    return WorkDirectionCube1PatternMaster(1, 3.0f, width, height, depth, std::move(y1), std::move(y2), std::move(y3), wrongs[0], wrongs[1],
                                           wrongs[2], wrongs[3], std::move(sides));
}

// Takes the same two steps for every stack: the layer texts become a grid, and the grid is
// projected onto the side.
ChoiceData View(DirectionType side, const WorkDirectionCube1PatternMaster& stack) {
    return Utils::GetCorrectChoiceData(side, Utils::MakeGridData(stack), stack.Width(), stack.Height(), stack.Depth());
}

TEST(DirectionCubeViews, EachSideShowsTheNearestCubeOfEveryLineOfSightLayerByLayer) {
    // Two layers of 2 x 2: the bottom holds 1 2 at the back and 3 at the front left, the top a 1 at the back left.
    const auto example = Stack(2, 2, 2, "12\n30", "10\n00", " ");
    // Three layers, one wide: the middle one is empty, so its view row is empty whatever stands above and below.
    const auto hollow = Stack(1, 3, 3, "1\n0\n2", "0\n0\n0", "0\n3\n0");
    // Three wide, two deep: the right end of the front row stands in front of a cube of another colour.
    const auto wide = Stack(3, 1, 2, "014\n302", "", "");
    // A view is written as its cells from the top row down, then its width and height.
    struct Case {
        const char* name;
        WorkDirectionCube1PatternMaster stack;
        DirectionType side;
        ChoiceData view;
    };
    // For the example's front view, the top layer 10/00 gives 1 0. In the bottom layer 12/30 the
    // left column meets the 3 at the front, while the right column is empty there and shows the 2
    // behind, giving 3 2. The back view runs the columns the other way, the left view goes from
    // back to front and the right view from front to back.
    const Case cases[]{
        {"front", example, DirectionType::FRONT, {{1, 0, 3, 2}, 2, 2}},
        {"back", example, DirectionType::BACK, {{0, 1, 2, 1}, 2, 2}},
        {"left", example, DirectionType::LEFT, {{1, 0, 1, 3}, 2, 2}},
        {"right", example, DirectionType::RIGHT, {{0, 1, 3, 2}, 2, 2}},
        {"hollow front", hollow, DirectionType::FRONT, {{3, 0, 2}, 1, 3}},
        {"hollow left", hollow, DirectionType::LEFT, {{0, 3, 0, 0, 0, 0, 1, 0, 2}, 3, 3}},
        {"hollow right", hollow, DirectionType::RIGHT, {{0, 3, 0, 0, 0, 0, 2, 0, 1}, 3, 3}},
        {"wide front", wide, DirectionType::FRONT, {{3, 1, 2}, 3, 1}},
        {"wide back", wide, DirectionType::BACK, {{4, 1, 3}, 3, 1}},
        {"wide left", wide, DirectionType::LEFT, {{1, 3}, 2, 1}},
        {"wide right", wide, DirectionType::RIGHT, {{2, 4}, 2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(View(c.side, c.stack), c.view) << c.name;
    EXPECT_EQ(Utils::ColorCount(Utils::MakeGridData(example)), 3);
    EXPECT_EQ(Utils::MakeGridData(example).Cells, (std::vector<std::vector<int>>{{1, 0, 0, 0}, {1, 2, 3, 0}})) << "top layer first";
    // 4 is one past the last side, so the projection must throw instead of falling back to some
    // side.
    EXPECT_THROW(Utils::GetCorrectChoiceData(static_cast<DirectionType>(4), Utils::MakeGridData(example), 2, 2, 2),
                 Platform::ArgumentOutOfRangeException);
}

TEST(DirectionCubeViews, AStackWithMoreLayersThanItsHeightLeavesOutTheLowest) {
    // The layers are 1, 2 and 3 from the bottom up. With a height of 2 the top two remain, so the
    // view reads 3 over 2 and the 1 is gone.
    const auto stack = Stack(1, 2, 1, "1", "2", "3");
    EXPECT_EQ(View(DirectionType::FRONT, stack), (ChoiceData{{3, 2}, 1, 2}));
}

TEST(DirectionCubeViews, SideNamesAreTheFourAndAnEmptyListIsTheFront) {
    EXPECT_EQ(Utils::ParseDirectionType("RIGHT"), DirectionType::RIGHT);
    // Names are matched by case, so the lower-case form is refused.
    EXPECT_THROW(Utils::ParseDirectionType("front"), Platform::ArgumentException);
    EXPECT_EQ(Utils::RandomDirectionType({}), DirectionType::FRONT);
    // A list of one name makes the random choice predictable.
    EXPECT_EQ(Utils::RandomDirectionType({"BACK"}), DirectionType::BACK);
}

TEST(DirectionCubeWrongViews, EachSlotTakesAGridOfItsOwnSize) {
    // Each wrong grid has a length equal to its digit, so a result shows which grid it came from
    // by its cells and by its width.
    const auto stack = Stack(2, 1, 2, "11\n11", "", "", {"1", "22", "333", "4444"});
    const ChoiceData right = View(DirectionType::FRONT, stack);
    // Without sides of its own: the side's grid first, then the other sides' in order, skipping it.
    struct Case {
        DirectionType side;
        std::vector<int> firstCells;
    };
    // The row stores its grids in the order front, left, back, right, while the other sides are
    // tried in the order front, back, left, right. Seen from the left, the slots therefore take 2
    // (left), 1 (front), 3 (back) and 4 (right).
    for (const Case& c : {Case{DirectionType::FRONT, {1, 3, 2, 4}}, Case{DirectionType::BACK, {3, 1, 2, 4}},
                          Case{DirectionType::LEFT, {2, 1, 3, 4}}, Case{DirectionType::RIGHT, {4, 1, 3, 2}}}) {
        for (int slot = 0; slot < 4; ++slot) {
            const ChoiceData wrong = Utils::GetIncorrectChoiceData(slot, stack, false, right, c.side);
            const int digit = c.firstCells[static_cast<size_t>(slot)];
            // For digit 3 the expected view is 3 3 3, three wide and one high.
            EXPECT_EQ(wrong, (ChoiceData{std::vector<int>(static_cast<size_t>(digit), digit), digit, 1}))
                << "side " << static_cast<int>(c.side) << " slot " << slot;
        }
        EXPECT_THROW(Utils::GetIncorrectChoiceData(4, stack, false, right, c.side), Platform::ArgumentOutOfRangeException);
    }
    // With sides of its own: the front and the left grid, whichever side it is seen from.
    for (const DirectionType side : {DirectionType::BACK, DirectionType::RIGHT}) {
        // The true flag marks a stack with sides of its own. Slots 0 and 1 then give the first two
        // grids for both sides tried, where the order above would have started with 3 or 4.
        EXPECT_EQ(Utils::GetIncorrectChoiceData(0, stack, true, right, side).Cells, std::vector<int>{1});
        EXPECT_EQ(Utils::GetIncorrectChoiceData(1, stack, true, right, side).Cells, (std::vector<int>{2, 2}));
        // Caught by hand instead of with EXPECT_THROW because the message must also name the
        // argument.
        try {
            Utils::GetIncorrectChoiceData(2, stack, true, right, side);
            ADD_FAILURE() << "a third wrong view of a stack with its own sides";
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("index"), std::string::npos) << e.what();
        }
    }
}

// A stack file as the generator writes it: a table of one row.
std::string StackFile(int id, const std::string& fields) { return R"({"m_all": [{"a": )" + std::to_string(id) + ", " + fields + "}]}"; }

TEST(DirectionCubeStackFiles, AStackThatCannotBeShownOrWhoseWrongViewsRepeatIsRefusedNamingTaskAndFile) {
    // Declared before the scope that makes it the resource root, so it is destroyed after that
    // scope has ended.
    ResourcesTest::ScratchDir folder;
    ResourcesTest::RootScope root(folder.Path());
    // Layers 10/12 and 01/00 (two wide, two deep, two high). Views: front 01/12, back 10/21, left 10/11,
    // right 01/21 (the left wrong grid).
    const std::string good = R"("b": 3, "c": 2, "d": 2, "e": 2, "f": "10\n12", "g": "01\n00", "h": "")";
    // The keys follow the constructor's order: c, d and e are width, height and depth, f to h the
    // layers from the bottom, i to l the wrong grids and m the stack's own sides. The file name
    // comes from the id, so name and content agree.
    const auto write = [&](int id, const std::string& fields) { ResourcesTest::WriteText(folder / (DirectionCubeStack::Path(id) + ".json"), StackFile(id, fields));
    };
    // The sound stack. Its left grid j equals the true view from the right, which matters only
    // when that view is asked for with enough wrong views to reach j.
    write(1, good + R"(, "i": "11\n11", "j": "01\n21", "k": "00\n11", "l": "01\n10", "m": [])");
    // Its first wrong grid repeats the true front view, and its own sides limit it to two wrong
    // views. Tasks 5 and 7 use it for one fault each; task 7 expects the count to be reported, so
    // the count is checked before the repeat.
    write(2, good + R"(, "i": "01\n12", "j": "10\n01", "k": "", "l": "", "m": ["FRONT"])");
    write(3, good + R"(, "i": "11\n11", "j": "11\n11", "k": "", "l": "", "m": ["FRONT"])");
    write(4, good + R"(, "i": "11\n11", "j": "10\n01", "k": "00\n11", "l": "01\n10", "m": ["UP"])");
    // One layer for a height of 2. The faulty stacks from here on carry wrong grids that differ,
    // so the fault named is the one meant.
    write(5, R"("b": 3, "c": 2, "d": 2, "e": 2, "f": "10\n12", "g": "", "h": "", "i": "1", "j": "2", "k": "3", "l": "4", "m": [])");
    write(6, R"("b": 3, "c": 3, "d": 1, "e": 2, "f": "10\n12", "g": "", "h": "", "i": "1", "j": "2", "k": "3", "l": "4", "m": [])");
    // The second line has one cell and the first has two, so the layer is no rectangle.
    write(7, R"("b": 3, "c": 2, "d": 1, "e": 2, "f": "10\n6", "g": "", "h": "", "i": "1", "j": "2", "k": "3", "l": "4", "m": [])");
    // A single cube of colour 6 is reported as 6 colours: the count follows the highest number
    // used, not how many different ones appear.
    write(8, R"("b": 3, "c": 1, "d": 1, "e": 1, "f": "6", "g": "", "h": "", "i": "1", "j": "2", "k": "3", "l": "4", "m": [])");
    // Its one cube has colour 2, so a painting task finds nothing of colour 1 to paint.
    write(10, R"("b": 3, "c": 1, "d": 1, "e": 1, "f": "2", "g": "", "h": "", "i": "1", "j": "3", "k": "", "l": "", "m": ["LEFT"])");
    // It has two layers for a height of 4, yet the size is what gets reported, so the size limits
    // are checked before the layer count.
    write(11, R"("b": 3, "c": 1, "d": 4, "e": 1, "f": "2", "g": "1", "h": "", "i": "1", "j": "3", "k": "", "l": "", "m": [])");
    // Written directly, because the helper derives the name from the id and could not put stack 12
    // into the file of number 9.
    ResourcesTest::WriteText(folder / "DirectionCube/009.json", StackFile(12, R"("b": 3, "c": 1, "d": 1, "e": 1, "f": "1", "g": "", "h": "", "i": "2", "j": "3", "k": "4", "l": "5", "m": [])"));
    // The fault is a part of the message, not the whole of it, so some cases leave out the table
    // name.
    struct Case {
        const char* tasks;
        int wrongViews;
        bool paints;
        const char* fault;  // nullptr: accepted
    };
    // In a task row a is the id, b the stack ids, c the directions and d a palette switch: stack 8
    // is refused for its sixth colour when d is false and accepted when it is true. An empty c
    // falls back on the stack's own sides, as task 15 shows by being seen from LEFT, and on the
    // front when the stack has none either.
    const Case cases[]{
        {R"({"a": 1, "b": [1], "c": ["FRONT", "BACK", "LEFT", "RIGHT"], "d": false})", 2, false, nullptr},
        {R"({"a": 1, "b": [1], "c": ["FRONT"], "d": false})", 4, false, nullptr},
        {R"({"a": 1, "b": [], "c": ["FRONT"], "d": false})", 2, false, "test_task task 1: no stack"},
        {R"({"a": 2, "b": [1, 13], "c": ["FRONT"], "d": false})", 2, false, "test_task task 2: no cube stack file DirectionCube/013"},
        {R"({"a": 3, "b": [1], "c": ["DOWN"], "d": false})", 2, false, "test_task task 3: unknown direction \"DOWN\""},
        // Seen from the right with four wrong views, the last is the left's wrong grid: the right's true view.
        {R"({"a": 4, "b": [1], "c": ["RIGHT"], "d": false})", 4, false,
         "test_task task 4: cube stack DirectionCube/001: wrong view 4 01/21 is the same as the true view seen from RIGHT"},
        {R"({"a": 5, "b": [2], "c": [], "d": false})", 2, false,
         "task 5: cube stack DirectionCube/002: wrong view 1 01/12 is the same as the true view seen from FRONT"},
        {R"({"a": 6, "b": [3], "c": [], "d": false})", 2, false,
         "task 6: cube stack DirectionCube/003: wrong view 2 11/11 is the same as wrong view 1 seen from FRONT"},
        {R"({"a": 7, "b": [2], "c": [], "d": false})", 3, false, "task 7: cube stack DirectionCube/002: gives 2 wrong views, the screen shows 3"},
        {R"({"a": 8, "b": [4], "c": [], "d": false})", 2, false, "task 8: cube stack DirectionCube/004: unknown direction \"UP\""},
        {R"({"a": 9, "b": [5], "c": [], "d": false})", 2, false, "task 9: cube stack DirectionCube/005: 1 layers for Height 2"},
        {R"({"a": 10, "b": [6], "c": [], "d": false})", 2, false, "task 10: cube stack DirectionCube/006: layer 1 is 2 x 2, not Width x Depth 3 x 2"},
        {R"({"a": 11, "b": [7], "c": [], "d": false})", 2, false, "task 11: cube stack DirectionCube/007: layer 1: a line shorter than the first"},
        {R"({"a": 12, "b": [8], "c": [], "d": false})", 2, false, "task 12: cube stack DirectionCube/008: 6 colours, the palette has 5"},
        {R"({"a": 13, "b": [8], "c": [], "d": true})", 2, false, nullptr},
        {R"({"a": 14, "b": [9], "c": [], "d": false})", 2, false, "task 14: cube stack DirectionCube/009: holds stack 12"},
        {R"({"a": 15, "b": [10], "c": [], "d": false})", 0, true, "task 15: cube stack DirectionCube/010: no cube of colour 1 to paint seen from LEFT"},
        {R"({"a": 16, "b": [1], "c": ["LEFT"], "d": false})", 0, true, nullptr},
        {R"({"a": 17, "b": [11], "c": [], "d": false})", 2, false, "task 17: cube stack DirectionCube/011: Width 1, Height 4, Depth 1 (1 to 3 layers)"},
    };
    for (const Case& c : cases) {
        // Each case gets a table of one row, so a fault cannot come from another task. The name
        // passed to the parser is the one the messages are expected to begin with.
        const MasterTableObject<WorkDirectionCube1Master> tasks{
            MasterJson::ParseRows<WorkDirectionCube1Master>(std::string(R"({"m_all": [)") + c.tasks + "]}", "test_task")};
        const StackNeeds needs{c.wrongViews, c.paints};
        // Accepted rows end here; the rest must throw.
        if (!c.fault) {
            EXPECT_NO_THROW(DirectionCubeStack::CheckTasks(tasks, "test_task", needs)) << c.tasks;
            continue;
        }
        try {
            DirectionCubeStack::CheckTasks(tasks, "test_task", needs);
            // Reached only when CheckTasks returned normally, which is the failure for a row with
            // a fault.
            ADD_FAILURE() << "accepted: " << c.tasks;
        } catch (const Platform::InvalidOperationException& e) {
            // Printing the whole message on a mismatch shows which check fired instead. An
            // exception of another type is not caught here and fails the test by itself.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::DirectionCube::DirectionCube1
