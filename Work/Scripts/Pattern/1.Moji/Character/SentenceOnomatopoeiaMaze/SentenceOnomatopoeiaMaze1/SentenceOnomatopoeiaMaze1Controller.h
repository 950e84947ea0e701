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
class WorkOnomatopoeia1PatternMaster;
class WorkSentenceOnomatopoeiaMaze1PatternMaster;
class WorkVoicePlayer;

namespace SentenceOnomatopoeiaMaze1 {

// A sound word's picture with a word under it: the picture's own word on the road, one of the row's words
// that do not fit it elsewhere. On the cursor's first entry the word turns red, the picture hops and the
// fitting word's short voice is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkSentenceOnomatopoeiaMaze1PatternMaster& pattern,
               const WorkOnomatopoeia1PatternMaster& onomatopoeia, std::shared_ptr<Platform::Sprite> sprite);
    // The rows whose picture the cell shows.
    const WorkSentenceOnomatopoeiaMaze1PatternMaster* Pattern() const { return m_patternMaster; }
    const WorkOnomatopoeia1PatternMaster* Onomatopoeia() const { return m_onomatopoeiaPatternMaster; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkSentenceOnomatopoeiaMaze1PatternMaster* m_patternMaster = nullptr;
    const WorkOnomatopoeia1PatternMaster* m_onomatopoeiaPatternMaster = nullptr;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace SentenceOnomatopoeiaMaze1

// The manner-word maze: every cell a sound word's picture with a word. The task row lists the rows it may
// show; the road takes rows not drawn before in the work scene, in draw order from start to goal, and
// every other cell a different one of the rest.
class SentenceOnomatopoeiaMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskMazeMaster>;
    using PatternTable = MasterTableObject<WorkSentenceOnomatopoeiaMaze1PatternMaster>;
    using SoundTable = MasterTableObject<WorkOnomatopoeia1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::optional<float> ScaleFor(const IHasColumnRow& size) const;
    // InvalidOperationException naming the table and the first task without a stored grid of its size, with
    // fewer different rows than cells (every cell shows a different picture), an id without a row, or a row
    // whose sound word is missing, that has no word that does not fit or that lists the fitting word among those.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const SoundTable& sounds,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<SentenceOnomatopoeiaMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

public:
    PLATFORM_FIELDS(SentenceOnomatopoeiaMaze1Controller, m_coreController, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
