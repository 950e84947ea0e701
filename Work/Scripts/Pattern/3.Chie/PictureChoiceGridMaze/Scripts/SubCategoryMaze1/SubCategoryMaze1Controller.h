#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/Common/ChoicePools.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkVoicePlayer;

namespace SubCategoryMaze1 {

// A catalogue picture that says its name when the cursor reaches it.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    // Shown at the renderer's own scale.
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
               const std::shared_ptr<Platform::Sprite>& sprite);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer)
};

}  // namespace SubCategoryMaze1

// One sub-category of the task is named: the road runs through different catalogue pictures of it,
// every other cell shows a picture of one of the sub-categories listed as wrong for it.
class SubCategoryMaze1Controller final : public GridMazeWorkFrame::FrameController<SubCategoryMaze1Controller, CommonSpriteSubCategoryMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SubCategoryMaze1Controller, CommonSpriteSubCategoryMaster>;

    // A name this long no longer fits on one line with the rest.
    static constexpr int WRAP_LENGTH = 8;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a sub-category whose pictures, or those of its wrong sub-categories, could
    // not fill the road or the other cells of the task's grids.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);
    // The catalogue pictures of the sub-category, and those of its wrong sub-categories that are not
    // also of it: no right picture may lie beside the road.
    static PictureChoiceGridMaze::Pools<CommonSpriteMaster> PoolsOf(const CommonSpriteSubCategoryMaster& subCategory);
    // The row's title naming the sub-category ("{category}"): its case "long", on two lines, for a
    // name of WRAP_LENGTH characters or more, else "short".
    static WorkTitle Title(const WorkRow& row, const CommonSpriteSubCategoryMaster& subCategory);

    Platform::Ref<SubCategoryMaze1::MazeCell> m_mazeCellSource;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;

public:
    PLATFORM_FIELDS_BASE(SubCategoryMaze1Controller, Base, m_mazeCellSource)
};

}  // namespace MyProject
