// The shipped fit works: their rows pass the check when read against the screen's trays, every task of the
// ten missions of five has its row, and every picture a task may cut is drawn by the picture manifest: a
// catalogue picture with its outline (the catalogue draws the pictures it outlines), a row's own picture by
// its path; and no two pieces the child could be asked to tell apart are both bare.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Image.h"
#include "Platform/Resources/Resources.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleRows.h"

namespace MyProject {
namespace {

// The manifest's pictures by path, and whether each has an outline.
std::map<std::string, bool> DrawnPictures() {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Pictures" / "manifest.json");
    std::map<std::string, bool> paths;
    const nlohmann::json manifest = nlohmann::json::parse(in);
    for (const auto& entry : manifest["pictures"])
        paths[entry["path"].get<std::string>()] = entry.contains("outline") && !entry["outline"].get<std::string>().empty();
    return paths;
}

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The cells of a width x height cut (row-major from the top left) where fewer than one pixel in twenty is opaque.
std::vector<int> BareCells(const Platform::Image& image, int width, int height) {
    std::vector<int> bare;
    for (int cell = 0; cell < width * height; ++cell) {
        const int x0 = cell % width * image.width / width, x1 = (cell % width + 1) * image.width / width;
        const int y0 = cell / width * image.height / height, y1 = (cell / width + 1) * image.height / height;
        int opaque = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) opaque += image.GetPixel(x, image.height - 1 - y).a >= 128;  // rows kept bottom first
        if (opaque * 20 < (x1 - x0) * (y1 - y0)) bare.push_back(cell);
    }
    return bare;
}

TEST(FitPuzzleContent, EveryShippedTaskPassesItsCheckAndCutsOnlyDrawnPictures) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    const std::map<std::string, bool> drawn = DrawnPictures();

    for (const char* workId : {"fit_puzzle_2", "fit_sprite_1", "fit_wired_sprite_1"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        const FitPuzzle::Rules rules = FitPuzzle::RulesOf(row);
        Platform::Node* screen = Platform::Instantiate(*library->GetTemplate(WorkPatternTemplate::PathOf(row)), nullptr);
        const auto* controller = screen->GetComponent<FitPuzzle::FitPuzzleController>();
        ASSERT_NE(controller, nullptr);
        std::vector<glm::ivec2> trays;
        for (const auto& tray : controller->m_layoutDatas) trays.emplace_back(tray.Width, tray.Height);
        Platform::DestroyImmediate(screen);
        const auto tasks = WorkFitPuzzleMaster::LoadTableObject(row.TablePath("tasks"));
        const auto patterns = WorkFitPuzzlePatternMaster::LoadTableObject(row.TablePath("patterns"));
        EXPECT_NO_THROW(FitPuzzle::Validate(*tasks, row.TablePath("tasks"), *patterns, trays, rules));
        std::set<int> taskIds;
        for (const WorkFitPuzzleMaster& task : *tasks) taskIds.insert(task.TaskId());
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.count(id)) << "no task row " << id;
        for (const WorkFitPuzzleMaster& task : *tasks)
            for (int patternId : task.PatternIds())
                for (const WorkFitPuzzlePatternMaster& pattern : *patterns) {
                    if (pattern.PatternId() != patternId) continue;
                    if (!rules.FromCatalogue) {
                        EXPECT_TRUE(drawn.count(WithoutExtension(pattern.SpritePath())))
                            << "task " << task.TaskId() << " cuts " << pattern.SpritePath() << ", which no picture draws";
                        continue;
                    }
                    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
                    ASSERT_NE(picture, nullptr) << pattern.CommonSpriteId();
                    const auto found = drawn.find(WithoutExtension(picture->SpritePath()));
                    EXPECT_TRUE(found != drawn.end() && found->second)
                        << "task " << task.TaskId() << " may cut " << picture->SpritePath() << ", which has no outline";
                }
    }
}

// A bare piece on the tray fits any bare cell by its look, yet only its own cell takes it: with a bare cell that
// can be a hole and another bare cell (a hole or a decoy), the child could be told wrong for a right-looking move.
TEST(FitPuzzleContent, NoTwoBarePiecesWhereOneCanBeAHole) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    const std::string built = Platform::Resources::DefaultGeneratedRoot();
    for (const char* workId : {"fit_puzzle_2", "fit_sprite_1", "fit_wired_sprite_1"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        const FitPuzzle::Rules rules = FitPuzzle::RulesOf(row);
        const auto patterns = WorkFitPuzzlePatternMaster::LoadTableObject(row.TablePath("patterns"));
        for (const WorkFitPuzzlePatternMaster& pattern : *patterns) {
            std::string path = pattern.SpritePath();
            if (rules.FromCatalogue) {
                const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
                ASSERT_NE(picture, nullptr) << pattern.CommonSpriteId();
                path = picture->SpritePath();
            }
            const Platform::Image image = Platform::Image::Load(built + "/" + path);
            ASSERT_GT(image.width, 0) << path;
            const std::vector<int> bare = BareCells(image, pattern.Width(), pattern.Height());
            const std::vector<int> free = FitPieces::FreeCells(pattern.Width(), pattern.Height(), pattern.CorrectIndexes());
            const bool bareHole = std::any_of(bare.begin(), bare.end(), [&](int c) { return std::find(free.begin(), free.end(), c) != free.end(); });
            EXPECT_FALSE(bareHole && bare.size() >= 2) << "picture row " << pattern.PatternId() << " (" << path << ", " << pattern.Width() << " by "
                                                       << pattern.Height() << ") has " << bare.size() << " bare pieces, one of which can be a hole";
        }
    }
}

}  // namespace
}  // namespace MyProject
