#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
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

class CommonSpriteMaster;
class IHasColumnRow;
class WorkGridMaze1PatternMasterTableObject;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

namespace VerbMaze1 {

// What a cell shows and says: an action with its word, or a thing with its name.
struct MazeCellData {
    std::string Text;
    std::string VoiceFileName;
    std::shared_ptr<Platform::Sprite> Sprite;

    static MazeCellData Of(const WorkVerbPatternMaster& action, std::shared_ptr<Platform::Sprite> sprite);
    static MazeCellData Of(const CommonSpriteMaster& thing, std::shared_ptr<Platform::Sprite> sprite);
    bool operator==(const MazeCellData&) const = default;
};

// A picture with its word under it; on the cursor's first entry the picture hops, the word turns red
// and its kana jump while it is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data);
    const std::string& VoiceFileName() const { return m_voiceFileName; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_voiceFileName;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace VerbMaze1

// The action-word maze: the road runs through pictures of actions with their action words, every
// other cell shows a thing with its name.
class VerbMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskMazeMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    // Names a cell holds on one line.
    static constexpr int kMinThingName = 2;
    static constexpr int kMaxThingName = 6;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The catalogue pictures that may stand off the road: of a category, named in 2 to 6 characters.
    static Pictures ThingCandidates(const Pictures& pictures);
    std::optional<float> ScaleFor(const IHasColumnRow& size) const;
    // InvalidOperationException naming the table and the first task without a stored grid of its size,
    // without an action word, with an id that has no action word, with fewer different action words than
    // its longest road, or with fewer things than the cells of its grid.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids, const Pictures& things);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<VerbMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

public:
    PLATFORM_FIELDS(VerbMaze1Controller, m_coreController, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
