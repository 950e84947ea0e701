#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkCharacterNameFindMaze1Master;
class WorkGridMaze1PatternMasterTableObject;
class WorkVoicePlayer;

namespace CharacterNameFindMaze1 {

// A cell of the name-find maze: one kana that hops, turns red and is spoken when the cursor enters.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const std::string& character, std::optional<std::string> voiceFileName);
    const std::string& Character() const { return m_character; }

    Platform::Ref<Platform::TextMesh> m_characterText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_character;
    std::optional<std::string> m_voiceFileName;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_characterText)
};

}  // namespace CharacterNameFindMaze1

// A sample picture beside the maze; the road spells its name kana by kana, the other cells show kana
// the name does not hold, each once.
class CharacterNameFindMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterNameFindMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures the sample is drawn from: names of `length` kana in the script without a small kana
    // or "ー".
    static std::vector<const CommonSpriteMaster*> Samples(int length, bool isKatakana);
    // One kana per cell: the name in order on the road, kana outside the name elsewhere, none twice.
    static std::vector<std::string> CellCharacters(const WorkGridMaze1PatternMaster& grid, const std::string& name, bool isKatakana);
    // The stored grids of the row's size whose road is as long as the name.
    static std::vector<const WorkGridMaze1PatternMaster*> Grids(const WorkGridMaze1PatternMasterTableObject& grids,
                                                                const WorkCharacterNameFindMaze1Master& row);
    std::optional<float> ScaleFor(int column, int row) const;
    // InvalidOperationException naming the table and the first task without a grid of its size and
    // name length, or without a sample picture.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<CharacterNameFindMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<ButtonEvent> m_sampleSpriteButton;
    Platform::Ref<Platform::TextMesh> m_sampleNameText;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_sample = nullptr;

public:
    PLATFORM_FIELDS(CharacterNameFindMaze1Controller, m_coreController, m_mazeCellSource, m_sampleSpriteRenderer, m_sampleSpriteButton,
                    m_sampleNameText, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
