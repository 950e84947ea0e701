// The shipped regular-order rows: every task of both works passes the screen's load check with the
// template's board distances, each mission draws from enough cycles to ask none twice, and the title
// voice says the shown title.
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/RegularOrderMaster/Master/Generated/Scripts/Runtime/WorkRegularOrder1PatternMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/RegularOrder/RegularOrderController.h"

namespace MyProject {
namespace {

using RegularOrder::RegularOrderController;

TEST(RegularOrderContent, EveryShippedTaskPassesTheLoadCheckAndItsTitleVoiceSaysTheTitle) {
    // Declared before the engine and the nodes, so the resources are still there when those are
    // destroyed.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const char* id : {"regular_order_1", "regular_order_2"}) {
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow row(id);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(asset, nullptr);
        // The check needs the board distances, which are set in the template, so the screen is
        // instantiated from it without running a setup.
        auto* shipped = Platform::Instantiate(*asset, Platform::Node::Create("Owner"))->GetComponent<RegularOrderController>();
        ASSERT_NE(shipped, nullptr);
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
        const auto patterns = WorkRegularOrder1PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
        const auto colors = WorkWisdomDrawSquare2ColorPatternMaster::LoadTableObject(row.Row().TablePath("colors"));
        // Any value of "mode" other than "palette" is checked as the one-colour kind, so a
        // mistyped mode would be held to the rules for shapes.
        const auto mode = row.Row().Is("mode", "palette") ? RegularOrderController::Mode::Palette : RegularOrderController::Mode::Shape;
        // The number of distances limits which pattern widths the template can lay out, so it is
        // taken from the shipped screen and not written here as a constant.
        EXPECT_NO_THROW(RegularOrderController::CheckRows(*tasks, row.Row().TablePath("tasks"), *patterns, row.Row().TablePath("patterns"), mode,
                                                          static_cast<int>(shipped->m_sampleBoardLayoutSpacings.size()), colors.get()));
        // Going through the ids 1 to 50 also finds gaps in the table, which a loop over its rows
        // would miss.
        for (int taskId = 1; taskId <= 50; ++taskId) {
            const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
            ASSERT_NE(task, nullptr) << "task " << taskId;
            // The set drops repeated ids: a task listing 1, 1, 2, 3, 4 counts as four cycles and
            // fails. Five are needed because a mission has five tasks.
            EXPECT_GE(std::set<int>(task->PatternIds().begin(), task->PatternIds().end()).size(), 5u) << "task " << taskId;
        }
        const WorkTitle title = row.Title({});
        // Exactly one voice is required, which also makes front() below valid.
        ASSERT_EQ(title.voices.size(), 1u);
        // Both sides go through a helper first, so the spoken and the written form are compared in
        // a common shape.
        EXPECT_EQ(TestSupport::HeardVoice(title.voices.front()), TestSupport::ShownAsHeard(title.text)) << title.voices.front();
    }
}

}  // namespace
}  // namespace MyProject
