// The shipped shape-selection works: every task of the ten missions of five has its row, the rows pass the
// load check their screen makes, and every title a task can show is spoken as it reads, whichever shape
// it asks.
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Master/Generated/Scripts/Runtime/WorkSelectShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/SelectShapeTapController.h"

namespace MyProject::SelectShape {
namespace {

// What the title shows, as a voice's words compare: no marks, no spaces, no line breaks.
std::string Shown(std::string text) {
    for (const char* mark : {"<style=em>", "</style>", " ", "\n"}) text = MasterText::ReplaceAll(text, mark, "");
    return text;
}

TEST(SelectShapeContent, EveryShippedTaskPassesItsScreensCheckAndEveryTitleIsSpokenAsItReads) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    for (const char* workId : {"select_shape_1", "select_shape_6"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        const std::string rule = row.String("rule");
        Platform::Node* screen = Platform::Instantiate(*library->GetTemplate(WorkPatternTemplate::PathOf(row)), nullptr);
        const auto* controller = screen->GetComponent<SelectShapeTapController>();
        ASSERT_NE(controller, nullptr);
        const int maxChoices = rule == "name" ? static_cast<int>(controller->m_answerButtons.size()) : controller->m_maxColumnRowData.Data().Count();
        Platform::DestroyImmediate(screen);

        const auto tasks = WorkSelectShape1Master::LoadTableObject(row.TablePath("tasks"));
        EXPECT_NO_THROW(Check(row.TablePath("tasks"), tasks->All(), SelectShapeTapController::Needs(rule, maxChoices)));
        std::set<int> taskIds;
        std::set<ShapeType> asked;
        for (const WorkSelectShape1Master& task : *tasks) {
            taskIds.insert(task.TaskId());
            asked.insert(task.CorrectShapeTypes().begin(), task.CorrectShapeTypes().end());
        }
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;

        for (const char* titleCase : {"one", "many"})
            for (ShapeType shape : asked) {
                const ChieShapeMaster* master = ShapeTypeExtensionMethods::GetMaster(shape);
                const WorkTitle title = shipped.Title({{"shape", master->Name(), master->VoiceFileName()}}, titleCase);
                std::string heard;
                for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
                EXPECT_EQ(heard, Shown(title.text)) << titleCase << " title asking " << master->Name();
            }
    }
}

}  // namespace
}  // namespace MyProject::SelectShape
