// The shipped fit works: their rows pass the check when read against the screen's trays, every task of the
// ten missions of five has its row, and every catalogue picture a task may cut has its outline listed in the
// picture manifest (the pictures are the catalogue's drawn outlines).
#include <fstream>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleRows.h"

namespace MyProject {
namespace {

std::set<std::string> OutlinedPictures() {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Pictures" / "manifest.json");
    std::set<std::string> paths;
    const nlohmann::json manifest = nlohmann::json::parse(in);
    for (const auto& entry : manifest["pictures"])
        if (entry.contains("outline") && !entry["outline"].get<std::string>().empty()) paths.insert(entry["path"].get<std::string>());
    return paths;
}

TEST(FitPuzzleContent, EveryShippedTaskPassesItsCheckAndCutsOnlyOutlinedPictures) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    Platform::Node* screen = Platform::Instantiate(*library->GetTemplate("Work/Common/FitPuzzle/FitPuzzle"), nullptr);
    const auto* controller = screen->GetComponent<FitPuzzle::FitPuzzleController>();
    ASSERT_NE(controller, nullptr);
    std::vector<glm::ivec2> trays;
    for (const auto& tray : controller->m_layoutDatas) trays.emplace_back(tray.Width, tray.Height);
    const std::set<std::string> outlined = OutlinedPictures();

    for (const char* workId : {"fit_sprite_1"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        const FitPuzzle::Rules rules{.EveryCellAHole = false, .FromCatalogue = row.Is("picture", "catalogue")};
        const auto tasks = WorkFitPuzzleMaster::LoadTableObject(row.TablePath("tasks"));
        const auto patterns = WorkFitPuzzlePatternMaster::LoadTableObject(row.TablePath("patterns"));
        EXPECT_NO_THROW(FitPuzzle::Validate(*tasks, row.TablePath("tasks"), *patterns, trays, rules));
        std::set<int> taskIds;
        for (const WorkFitPuzzleMaster& task : *tasks) taskIds.insert(task.TaskId());
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.count(id)) << "no task row " << id;
        if (!rules.FromCatalogue) continue;
        for (const WorkFitPuzzleMaster& task : *tasks)
            for (int patternId : task.PatternIds())
                for (const WorkFitPuzzlePatternMaster& pattern : *patterns) {
                    if (pattern.PatternId() != patternId) continue;
                    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
                    ASSERT_NE(picture, nullptr) << pattern.CommonSpriteId();
                    const std::string path = picture->SpritePath().substr(0, picture->SpritePath().size() - 4);
                    EXPECT_TRUE(outlined.count(path)) << "task " << task.TaskId() << " may cut " << path << ", which has no outline";
                }
    }
    Platform::DestroyImmediate(screen);
}

}  // namespace
}  // namespace MyProject
