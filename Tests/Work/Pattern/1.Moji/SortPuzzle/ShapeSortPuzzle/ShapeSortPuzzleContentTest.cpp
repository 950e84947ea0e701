// The shipped rows of the shape sort puzzle: every task its missions play passes the screen's load
// check, a mission never shows one order of labels twice, the labels' pictures are plain shapes of
// their own shape, and every voice the screen says is spoken.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkShapeSortPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/MissionTaskIds.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ShapeSortPuzzle/ShapeSortPuzzle1/ShapeSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using ShapeSortPuzzle::ShapeSortPuzzle1::ShapeSortPuzzle1Controller;

// Both tests take the shipped row by this id, and the first also takes the mission task ids by it,
// so the rows and the missions compared belong to one work.
constexpr const char* kWork = "shape_sort_puzzle_1";

TEST(ShapeSortPuzzleContent, EveryPlayedTaskPassesTheLoadCheckAndAMissionNeverRepeatsAnOrder) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped(kWork);
    const std::string path = shipped.Row().TablePath("tasks");
    const auto tasks = WorkShapeSortPuzzle1Master::LoadTableObject(path);
    // The 50 ids are the ten missions of five tasks that the loops below walk, so a change in the
    // number of missions or tasks has to be made in both spots.
    const std::set<int> played = TestSupport::MissionTaskIds(kWork);
    ASSERT_EQ(played.size(), 50u);
    std::vector<WorkShapeSortPuzzle1Master> own;
    for (const WorkShapeSortPuzzle1Master& task : *tasks)
        if (played.count(task.TaskId())) own.push_back(task);
    // Fewer rows than ids means a played task has no row; more means an id stands in the table
    // twice. Rows that no mission plays were left out above and are not judged here.
    ASSERT_EQ(own.size(), played.size()) << "a played task without a row";
    EXPECT_NO_THROW(ShapeSortPuzzle1Controller::CheckRows(ShapeSortPuzzle1Controller::Tasks(own), path));
    // Task ids run on through the missions: mission 0 covers 1 to 5, mission 1 covers 6 to 10 and
    // mission 9 covers 46 to 50.
    for (int mission = 0; mission < 10; ++mission) {
        // Equal orders fall together in the set, so a mission that shows one order twice ends with
        // 4 entries instead of 5.
        std::set<std::vector<ShapeType>> orders;
        for (int t = 1; t <= 5; ++t)
            for (const WorkShapeSortPuzzle1Master& task : own)
                if (task.TaskId() == mission * 5 + t) orders.insert(task.ShapeTypes());
        EXPECT_EQ(orders.size(), 5u) << "mission " << mission + 1;
    }
}

TEST(ShapeSortPuzzleContent, TheLabelsShowPlainPicturesOfTheirShapesAndEveryVoiceIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // The screen is built from its real template, because the sprite ids checked below are held by
    // the controller component on that template.
    const auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    const TestSupport::ShippedWorkRow shipped(kWork);
    Platform::Node* node = Platform::Instantiate(*library->GetTemplate(shipped.Row().Kind().templatePath), nullptr);
    auto* controller = node->GetComponent<ShapeSortPuzzle1Controller>();
    ASSERT_NE(controller, nullptr);
    // The loop reads the sprite ids and the shape table by the same index, so the sizes must agree
    // before it starts; a shorter id list would be read past its end.
    ASSERT_EQ(controller->m_shapeSpriteIds.size(), ChieShapeMasterTable::All().size());
    VoiceTextTable::Reload();
    for (size_t i = 0; i < ChieShapeMasterTable::All().size(); ++i) {
        const ChieShapeMaster& shape = ChieShapeMasterTable::All()[i];
        // Entry i of the template's ids has to be the label of row i of the shape table. The same
        // ids in another order would fail the shape check below, even though each picture exists.
        const ShapeSpriteMaster* label = ShapeSpriteMasterTable::FindByShapeSpriteId(controller->m_shapeSpriteIds[i]);
        ASSERT_NE(label, nullptr) << shape.Name();
        EXPECT_TRUE(label->IsPlainShape(shape.GetShapeType())) << shape.Name();
        // Every shape in the table needs at least one picture for its card, including shapes that
        // no played task uses.
        EXPECT_FALSE(ShapeSortPuzzle1Controller::Pictures(shape.GetShapeType()).empty()) << shape.Name();
        EXPECT_TRUE(VoiceTextTable::Find(shape.VoiceFileName()).has_value()) << shape.Name();
    }
    // An expectation rather than an assertion, so one run names every title voice that is missing.
    for (const std::string& voice : shipped.Row().Title().voices) EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << voice;
    VoiceTextTable::Reload();
    Platform::DestroyImmediate(node);
}

}  // namespace
}  // namespace MyProject
