// The shipped shape-selection works: every task of the ten missions of five has its row, the rows pass the
// load check their screen makes, and every title a task can show is spoken as it reads, whichever shape
// it asks. The works that show a thing of a shape have one of every shape they show.
#include <optional>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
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
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape2/SelectShape2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/SelectShape4Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/SelectShapeCardController.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/SelectShapeTapController.h"

namespace MyProject::SelectShape {
namespace {

// What the title shows, as a voice's words compare: no marks, no spaces, no line breaks.
std::string Shown(std::string text) {
    for (const char* mark : {"<style=em>", "</style>", " ", "\n"}) text = MasterText::ReplaceAll(text, mark, "");
    return text;
}

// What a work's screen takes, read from its template: the row check's needs, and the layout grid and its
// left-out names where the screen places its choices on a layout.
struct ScreenNeeds {
    RowNeeds rows;
    std::optional<ColumnRowData> layout;
    std::vector<std::string> excluded;
};

ScreenNeeds NeedsOf(const WorkRow& row, Platform::Node* screen) {
    if (const auto* tap = screen->GetComponent<SelectShapeTapController>()) {
        const std::string rule = row.String("rule");
        if (rule == "name") return {SelectShapeTapController::Needs(rule, static_cast<int>(tap->m_answerButtons.size())), std::nullopt, {}};
        return {SelectShapeTapController::Needs(rule, tap->m_maxColumnRowData.Data().Count()), tap->m_maxColumnRowData.Data(), {}};
    }
    if (const auto* panels = screen->GetComponent<SelectShape2::SelectShape2Controller>())
        return {SelectShape2::SelectShape2Controller::Needs(panels->m_maxColumnRowData.Data().Count()), panels->m_maxColumnRowData.Data(),
                panels->m_excludeLayoutNames};
    if (const auto* cards = screen->GetComponent<SelectShapeCardController>())
        return {SelectShapeCardController::Needs(row.String("rule"), cards->m_maxCardCount), std::nullopt, {}};
    if (screen->GetComponent<SelectShape4::SelectShape4Controller>()) return {SelectShape4::SelectShape4Controller::Needs(), std::nullopt, {}};
    ADD_FAILURE() << row.Id() << ": no shape controller at the template's root";
    return {};
}

TEST(SelectShapeContent, EveryShippedTaskPassesItsScreensCheckAndEveryTitleIsSpokenAsItReads) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    for (const char* workId : {"select_shape_1", "select_shape_2", "select_shape_3", "select_shape_4", "select_shape_5", "select_shape_6"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        Platform::Node* screen = Platform::Instantiate(*library->GetTemplate(WorkPatternTemplate::PathOf(row)), nullptr);
        const ScreenNeeds needs = NeedsOf(row, screen);
        Platform::DestroyImmediate(screen);

        const auto tasks = WorkSelectShape1Master::LoadTableObject(row.TablePath("tasks"));
        EXPECT_NO_THROW(Check(row.TablePath("tasks"), tasks->All(), needs.rows));
        std::set<int> taskIds;
        std::set<ShapeType> asked;
        for (const WorkSelectShape1Master& task : *tasks) {
            taskIds.insert(task.TaskId());
            asked.insert(task.CorrectShapeTypes().begin(), task.CorrectShapeTypes().end());
            if (!needs.layout) continue;
            for (int count : task.TotalCounts()) {
                EXPECT_NE(CommonLayoutLoaderStatic::Load(count, *needs.layout, needs.excluded), nullptr) << "task " << task.TaskId() << ": no layout of " << count;
            }
        }
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;

        const std::vector<std::string> cases = row.Kind().titleVariants.empty() ? std::vector<std::string>{""} : row.Kind().titleVariants;
        for (const std::string& titleCase : cases)
            for (ShapeType shape : asked) {
                const ChieShapeMaster* master = ShapeTypeExtensionMethods::GetMaster(shape);
                const WorkTitle title = shipped.Title({{"shape", master->Name(), master->VoiceFileName()}}, titleCase);
                std::string heard;
                for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
                EXPECT_EQ(heard, Shown(title.text)) << titleCase << " title asking " << master->Name();
            }
    }
}


// The works that show pictures of things (naming a thing's shape, tapping every thing of a shape, a thing to
// its panel, a thing to its shape by a line) fall back to the plain shape only where the picture table holds
// no thing of it: a star matched to a star asks nothing. Each shape they ask or offer has two things, so
// two tasks in a row of one shape need not show the same one.
TEST(SelectShapeContent, EveryShapeTheThingWorksShowHasTwoThingsOfIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    for (const char* workId : {"select_shape_1", "select_shape_2", "select_shape_4", "select_shape_6"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        std::set<ShapeType> shown;
        const auto tasks = WorkSelectShape1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
        for (const WorkSelectShape1Master& task : *tasks) {
            shown.insert(task.CorrectShapeTypes().begin(), task.CorrectShapeTypes().end());
            shown.insert(task.IncorrectShapeTypes().begin(), task.IncorrectShapeTypes().end());
        }
        shown.erase(ShapeType::NONE);
        EXPECT_FALSE(shown.empty());
        for (ShapeType shape : shown) {
            std::set<std::string> things;
            for (const ShapeSpriteMaster& picture : ShapeSpriteMasterTable::All())
                if (picture.GetShapeType() == shape && picture.HasName()) things.insert(picture.SpritePath());
            EXPECT_GE(things.size(), 2u) << "things of the shape " << static_cast<int>(shape);
        }
    }
}

}  // namespace
}  // namespace MyProject::SelectShape
