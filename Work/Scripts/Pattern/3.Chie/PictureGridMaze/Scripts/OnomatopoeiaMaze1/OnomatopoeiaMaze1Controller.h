#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkVoicePlayer;

namespace OnomatopoeiaMaze1 {

// What a cell shows and says: a word, its voice and its picture.
struct MazeCellData {
    std::string Text;
    std::string VoiceFileName;
    std::shared_ptr<Platform::Sprite> Sprite;
    bool operator==(const MazeCellData&) const = default;
};

// A picture with its word under it; on the cursor's entry the picture hops and the word turns red and
// jumps while it is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data);
    const std::string& Text() const { return m_text; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_voiceFileName;
    std::string m_text;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace OnomatopoeiaMaze1

// The road reads sound and manner words (わんわん, きらきら) under their pictures, one pattern per road
// cell; every other cell shows a catalogue picture under its name.
class OnomatopoeiaMaze1Controller final
    : public GridMazeWorkFrame::FrameController<OnomatopoeiaMaze1Controller, WorkOnomatopoeia1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<OnomatopoeiaMaze1Controller, WorkOnomatopoeia1PatternMaster>;


    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The catalogue pictures the other cells may show: one per group, of a category, with a name of 2 to 6 kana.
    static std::vector<const CommonSpriteMaster*> OffRoadPictures();
    // As the frame's, and a task with fewer different patterns than the longest road of its size, or a
    // size whose grids leave more other cells than there are catalogue pictures to fill them.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<OnomatopoeiaMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(OnomatopoeiaMaze1Controller, Base, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
