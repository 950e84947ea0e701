#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IHasColumnRow;
class WorkGridMaze1PatternMasterTableObject;
class WorkPictureWordMaze1PatternMaster;
class WorkVoicePlayer;

namespace PictureWordMaze1 {

// A picture with a word under it: its own word on the road, one that does not fit it elsewhere.
// On the cursor's first entry the word turns red, the picture hops and the fitting word is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkPictureWordMaze1PatternMaster& pattern,
               std::shared_ptr<Platform::Sprite> sprite);
    // The row whose picture the cell shows.
    const WorkPictureWordMaze1PatternMaster* Pattern() const { return m_patternMaster; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkPictureWordMaze1PatternMaster* m_patternMaster = nullptr;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace PictureWordMaze1

// The picture-word maze: every cell a picture with a word; on the road the word fits its picture, off
// the road it is one of the picture's own words that do not: verbs for action pictures.
class PictureWordMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkGridMazeMaster>;
    using PatternTable = MasterTableObject<WorkPictureWordMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::optional<float> ScaleFor(const IHasColumnRow& size) const;
    // InvalidOperationException naming the table and the first task without a stored grid of its size
    // or with more cells than the pattern table has pictures (every cell shows a different one), or
    // naming a pattern with no word that does not fit or listing the fitting word among those.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<PictureWordMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

public:
    PLATFORM_FIELDS(PictureWordMaze1Controller, m_coreController, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
