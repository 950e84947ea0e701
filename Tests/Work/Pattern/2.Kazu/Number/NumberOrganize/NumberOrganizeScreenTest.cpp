// The colour-to-equal-counts screen on its shipped template and rows: once every column holds as many
// coloured cells as there are shapes of its picture, each column's cells and its shapes count up side by
// side, both sounding every step.
#include <map>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectPattern/PatternWorkTest.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/NumberOrganize1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/WiredSpriteRenderer.h"

namespace MyProject::NumberOrganize {
namespace {

using Cell = NumberOrganize1::WiredSpriteRenderer;

// Expected counts are read from the task's own nodes, so the test holds whatever pictures and
// numbers a row gives.
TEST(NumberOrganizeScreen, TheCellsAndTheShapesOfAColumnBothSoundEveryStepOfTheirCount) {
    const TestSupport::ShippedWorkRow shipped("number_organize_1");
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        AdditionCoreTest::Board b;
        auto* work = PatternWorkTest::SetUpTask<NumberOrganize1::NumberOrganize1Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        Platform::Node* task = work->GetNode();
        // Shapes and cells are matched by the address of their sprite, so a column meets its
        // picture only when both use the same sprite object.
        std::map<const Platform::Sprite*, int> shapes;
        int total = 0;
        for (SpriteButtonWithNumberSimple* shape : task->Find("Shapes")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) {
            ++shapes[shape->SpriteRenderer()->sprite().get()];
            ++total;
        }
        std::map<const Platform::Sprite*, std::vector<Cell*>> columns;
        for (Cell* cell : task->Find("Table")->GetComponentsInChildren<Cell>(false)) columns[cell->Normal()->sprite().get()].push_back(cell);
        ASSERT_EQ(columns.size(), shapes.size());
        TestSupport::SoundLog sounds;
        // Each column is coloured from its first cell up to its number of shapes. A column with
        // fewer cells than shapes makes at() throw, which fails the test.
        for (auto& [sprite, cells] : columns)
            for (int k = 0; k < shapes[sprite]; ++k) b.Tap(cells.at(static_cast<size_t>(k))->GetNode());
        // Time runs one second at a time until the right answer is counted, with 60 seconds as the
        // limit. The assertion after it then tells a finished count from a timeout.
        for (int second = 0; second < 60 && b.host.Rights() == 0; ++second) b.Seconds(1.0f);
        ASSERT_EQ(b.host.Rights(), 1);
        // A column with 3 shapes adds 3 cell steps and 3 shape steps, 6 sounds, so the sum over
        // the columns is twice the shapes.
        EXPECT_EQ(sounds.Count(AudioSeam::SeType::FRUIT_APPEAR), 2 * total) << "one step sound for each cell and each shape";
    }
}

}  // namespace
}  // namespace MyProject::NumberOrganize
