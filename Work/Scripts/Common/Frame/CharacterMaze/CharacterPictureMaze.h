#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class CommonSpriteMaster;
class IHasColumnRow;
class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
struct WorkTitle;
struct WorkTitleValue;

// What the picture mazes share: a cell with a picture and its label, the split of the catalogue into
// pictures for the road and for the other cells, and the building of the cells for the core.
namespace CharacterPictureMaze {

using Pictures = std::vector<const CommonSpriteMaster*>;
using Grids = std::vector<const WorkGridMaze1PatternMaster*>;

// A picture with its name under it. On the cursor's first entry the picture hops, the label shows the
// right name (when the cell was given one), turns red and its kana jump while the name is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
               std::shared_ptr<Platform::Sprite> sprite, const std::string& name, std::string correctName = {});
    const CommonSpriteMaster* Picture() const { return m_commonSpriteMaster; }
    const std::string& Name() const { return m_name; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::string m_name;
    std::string m_correctName;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

// The pictures a task may put on the road and on the other cells; a picture may be in both lists, as
// a picture drawn for the road is never placed again.
struct Pools {
    Pictures road;
    Pictures other;
};

// The catalogue's pictures of one group each whose name in the script has 2 to 6 kana.
Pictures OfNameLength(bool isKatakana);
// Those of them that belong to a category.
Pictures Named(bool isKatakana);
// The template fields every picture maze has; its work row names the tables ("tasks", "grids" and
// for some "characters") and its title.
class ControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

protected:
    // The row's stored grids.
    static const WorkGridMaze1PatternMasterTableObject& GridPatterns(const WorkMixPatternSetupData& setupData);

public:
    PLATFORM_FIELDS(ControllerBase, m_coreController, m_mazeCellSource, m_overrideScale)
};

// The row's stored grids ("grids"), for the mazes that have no ControllerBase.
const WorkGridMaze1PatternMasterTableObject& RowGrids(const WorkMixPatternSetupData& setupData);
// The row's title (of titleCase when its titles go by case) with the values filled in.
WorkTitle RowTitle(const WorkMixPatternSetupData& setupData, std::string_view titleCase, const std::vector<WorkTitleValue>& values);

// Pools of the cells: with a road of MaxNumber pictures and the rest filled from `other` without
// repeats, every cell of the grid gets a picture.
bool Fills(const Pools& pools, const WorkGridMaze1PatternMaster& grid);
// InvalidOperationException "<where>no stored grid ..." for no grid, "<where>... cannot fill ..." for the
// first grid the pools do not fill.
void CheckFills(const Pools& pools, const Grids& grids, const std::string& where);
// The grids of exactly the row's size, none when the table has no such size.
Grids ExactGrids(const WorkGridMaze1PatternMasterTableObject& grids, const IHasColumnRow& size);
// One picture per cell in cell order: MaxNumber road pictures not used lately on the road, a random
// other picture placed once on every other cell.
Pictures CellPictures(const WorkGridMaze1PatternMaster& grid, const Pools& pools);
// `name` with its kana at index replaced by the hole mark; the name as it is for an index outside it.
std::string HoleAt(const std::string& name, int index);
// The override scale for a 3 by 2 grid, else none (the core's scale for the row count).
std::optional<float> ScaleFor32(const WorkGridMaze1PatternMaster& grid, float overrideScale);

struct Labels {
    // The label of a cell's picture, told whether the cell is on the road.
    std::function<std::string(const CommonSpriteMaster&, bool isRoad)> shown;
    // The name shown once the cursor enters; empty keeps the label.
    std::function<std::string(const CommonSpriteMaster&, bool isRoad)> correct;
};

// Clones a cell per grid place in the grid's columns, loads every picture at once, sets the cells up with their labels, pops
// them in, sets the title and awaits the core. The arguments are the caller's and outlive the await.
Platform::Task<> BuildAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                            GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core, MazeCell* cellSource,
                            const WorkGridMaze1PatternMaster& grid, const Pictures& pictures, const Labels& labels,
                            const std::shared_ptr<WorkVoicePlayer>& workVoicePlayer, const WorkTitle& title, std::optional<float> scale);

}  // namespace CharacterPictureMaze

}  // namespace MyProject
